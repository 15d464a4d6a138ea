// Whole reads and writes on a non-blocking socket within a deadline; never raises SIGPIPE.
#pragma once

#include <chrono>
#include <cstddef>

namespace zoq::display_window {

using Clock = std::chrono::steady_clock;

bool writeAll(int socket, const void* data, std::size_t size, Clock::time_point deadline);
bool readAll(int socket, void* data, std::size_t size, Clock::time_point deadline);

// A non-blocking, close-on-exec stream socket connected to `path`, or -1 (also when the deadline
// passes while the receiver's queue is full).
int connectTo(const char* path, Clock::time_point deadline);

}  // namespace zoq::display_window
