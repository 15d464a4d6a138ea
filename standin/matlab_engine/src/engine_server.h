#pragma once

namespace zoq::matlab_engine {

// The text of zoq_engine_server.m.
extern const char* const kServerFunction;

// Requests of the host to the server; each is answered on the reply pipe.
enum Request : unsigned char { kPing = 0, kEval = 1, kPut = 2, kGet = 3, kQuit = 4 };
// The first byte of the answer to kGet.
enum Fetched : unsigned char { kMissing = 0, kRealDoubles = 1, kComplexDoubles = 2, kOtherClass = 3 };
// The byte the server sends once it is ready.
constexpr unsigned char kReady = 7;

}  // namespace zoq::matlab_engine
