// The engine calls over an octave-cli process: requests on its standard input (a socket, so that a
// write to an engine that has gone fails instead of raising SIGPIPE), answers on a pipe of its own,
// because the m-files' output goes to the process's standard output, which is our standard error.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine_server.h"
#include "matlab_engine/engine.h"
#include "mx_array.h"

extern char** environ;

struct zoq_engine {
  pid_t pid = -1;
  int requests = -1;  // our end of the engine's standard input
  int answers = -1;   // read end of the reply pipe
  bool gone = false;  // ended or crashed: every later call fails
};

namespace {

namespace fs = std::filesystem;
using namespace zoq::matlab_engine;
using Clock = std::chrono::steady_clock;

// Octave may take a while to start on a loaded machine.
constexpr auto kStartLimit = std::chrono::seconds(60);
constexpr auto kEndLimit = std::chrono::seconds(10);

std::string quotedForOctave(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

bool sendAll(int socket, const std::vector<unsigned char>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = send(socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// True once the engine process has ended; it is then reaped.
bool engineEnded(Engine* e) {
  if (e->pid <= 0) return true;
  if (waitpid(e->pid, nullptr, WNOHANG) != e->pid) return false;
  e->pid = -1;
  return true;
}

// Reads an answer of the engine. The end of the reply pipe does not tell that the engine has gone
// when a process the m-file started keeps the pipe open, so the wait also watches the engine itself.
bool readAnswer(Engine* e, void* data, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(data);
  while (size > 0) {
    pollfd p{e->answers, POLLIN, 0};
    const int ready = poll(&p, 1, 100);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return false;
    if (ready == 0) {
      if (engineEnded(e)) return false;
      continue;
    }
    const ssize_t n = read(e->answers, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void appendBytes(std::vector<unsigned char>& out, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

std::vector<unsigned char> request(Request op, const std::string& text) {
  std::vector<unsigned char> out{op};
  const auto length = static_cast<std::uint32_t>(text.size());
  appendBytes(out, &length, sizeof length);
  appendBytes(out, text.data(), text.size());
  return out;
}

// Sends a request and reads the first byte of its answer; a failure means the engine has gone.
bool exchange(Engine* e, const std::vector<unsigned char>& bytes, unsigned char& answer) {
  if (!e || e->gone) return false;
  if (sendAll(e->requests, bytes) && readAnswer(e, &answer, 1)) return true;
  e->gone = true;
  return false;
}

bool endsWithin(pid_t pid, Clock::duration limit) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid || (r < 0 && errno == ECHILD)) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void endProcess(pid_t pid) {
  if (pid <= 0 || endsWithin(pid, kEndLimit)) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

void freeEngine(Engine* e) {
  if (e->requests >= 0) close(e->requests);
  if (e->answers >= 0) close(e->answers);
  endProcess(e->pid);
  delete e;
}

// Waits for the server's ready byte while watching that the process has not ended.
bool serverReady(Engine* e) {
  const auto deadline = Clock::now() + kStartLimit;
  while (Clock::now() < deadline) {
    if (engineEnded(e)) return false;
    pollfd p{e->answers, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0 || !(p.revents & POLLIN)) continue;
    unsigned char ready = 0;
    const ssize_t n = read(e->answers, &ready, 1);
    if (n == 1) return ready == kReady;
  }
  return false;
}

// A private folder holding the server function and the reply pipe, until the server has opened both.
struct StartFolder {
  fs::path path;
  StartFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zoq-octave-XXXXXX";
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~StartFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

pid_t startOctave(const StartFolder& folder, int standardInput) {
  const char* program = std::getenv("ZOQ_OCTAVE");
  const std::string octave = program && *program ? program : "octave-cli";
  const std::string start = "addpath(" + quotedForOctave(folder.path.string()) + "); zoq_engine_server(" +
                            quotedForOctave((folder.path / "answers").string()) + ");";
  std::vector<std::string> arguments = {octave,          "--norc",          "--no-history",       "--no-gui",
                                        "--no-window-system", "--no-line-editing", "--quiet", "--eval", start};
  std::vector<char*> argv;
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, standardInput, 0);
  posix_spawn_file_actions_adddup2(&actions, 2, 1);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, octave.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

}  // namespace

extern "C" {

Engine* engOpen(const char* /*startCommand*/) {
  StartFolder folder;
  if (folder.path.empty()) return nullptr;
  {
    std::ofstream server(folder.path / "zoq_engine_server.m", std::ios::binary);
    server << kServerFunction;
    if (!server) return nullptr;
  }
  const fs::path answers = folder.path / "answers";
  if (mkfifo(answers.c_str(), 0600) != 0) return nullptr;
  auto* e = new zoq_engine;
  // Opened before the server opens it for writing, so that neither side waits for the other.
  e->answers = open(answers.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  int pair[2];
  if (e->answers < 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
    freeEngine(e);
    return nullptr;
  }
  e->requests = pair[0];
  e->pid = startOctave(folder, pair[1]);
  close(pair[1]);
  if (e->pid < 0 || !serverReady(e)) {
    if (e->pid > 0) kill(e->pid, SIGKILL);
    freeEngine(e);
    return nullptr;
  }
  fcntl(e->answers, F_SETFL, fcntl(e->answers, F_GETFL) & ~O_NONBLOCK);
  return e;
}

int engEvalString(Engine* e, const char* statement) {
  unsigned char answer = 0;
  return statement && exchange(e, request(kEval, statement), answer) ? 0 : 1;
}

int engPutVariable(Engine* e, const char* name, const mxArray* value) {
  if (!name || !value || value->kind != zoq_mx_array::Kind::RealDoubles) return 1;
  if (value->m > UINT32_MAX || value->n > UINT32_MAX) return 1;
  auto bytes = request(kPut, name);
  const std::uint32_t dims[2] = {static_cast<std::uint32_t>(value->m), static_cast<std::uint32_t>(value->n)};
  appendBytes(bytes, dims, sizeof dims);
  appendBytes(bytes, value->values.data(), value->values.size() * sizeof(double));
  unsigned char answer = 1;
  return exchange(e, bytes, answer) && answer == 0 ? 0 : 1;
}

mxArray* engGetVariable(Engine* e, const char* name) {
  unsigned char kind = kMissing;
  if (!name || !exchange(e, request(kGet, name), kind) || kind == kMissing) return nullptr;
  std::uint32_t dims[2] = {0, 0};
  if (!readAnswer(e, dims, sizeof dims)) {
    e->gone = true;
    return nullptr;
  }
  auto* array = new zoq_mx_array{zoq_mx_array::Kind::OtherClass, dims[0], dims[1], {}};
  if (kind == kComplexDoubles) array->kind = zoq_mx_array::Kind::ComplexDoubles;
  if (kind == kRealDoubles) {
    array->kind = zoq_mx_array::Kind::RealDoubles;
    array->values.resize(array->m * array->n);
    if (!readAnswer(e, array->values.data(), array->values.size() * sizeof(double))) {
      e->gone = true;
      delete array;
      return nullptr;
    }
  }
  return array;
}

int engClose(Engine* e) {
  if (!e) return 1;
  const bool wasRunning = !e->gone && sendAll(e->requests, {kQuit});
  freeEngine(e);
  return wasRunning ? 0 : 1;
}

int zoqEnginePing(Engine* e) {
  unsigned char answer = 1;
  return exchange(e, {kPing}, answer) && answer == 0 ? 0 : 1;
}

}  // extern "C"
