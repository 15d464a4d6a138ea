// ScopeWindow [-o FILE]: stands in for the outside display window of the scope feed. Opens the window
// "HiddenScopeDialog42#9" and writes every block it is sent as one line: the unit, the time, then the
// values. Runs until interrupted (SIGINT or SIGTERM).
#include <signal.h>

#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

#include "display_window/socket_window.h"
#include "display_window/win32_window.h"

namespace {

constexpr const char* kTitle = "HiddenScopeDialog42#9";
// The feed's block: 2000 values, the count, the unit, start, stop, step and time.
constexpr std::uint32_t kBlockSize = 16040;
constexpr int kMostValues = 2000;
constexpr std::size_t kCountAt = 16000, kUnitAt = 16004, kTimeAt = 16032;

volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }

template <class T>
T fieldAt(const std::vector<unsigned char>& block, std::size_t offset) {
  T value;
  std::memcpy(&value, block.data() + offset, sizeof value);
  return value;
}

// One line per block; a message that is not the feed's block is answered 0 and noted on stderr.
std::int64_t writeBlock(std::FILE* out, const zoq::display_window::ReceivedMessage& m) {
  if (m.header.message != WM_COPYDATA || m.header.dwData != 1 || m.header.cbData != kBlockSize) {
    std::fprintf(stderr, "ScopeWindow: ignored a message %" PRIu32 " with dwData %" PRIu64 " and %" PRIu32 " bytes\n",
                 m.header.message, m.header.dwData, m.header.cbData);
    return 0;
  }
  const auto count = fieldAt<std::int32_t>(m.block, kCountAt);
  const int values = count < 0 ? 0 : count > kMostValues ? kMostValues : count;
  std::fprintf(out, "%d %.17g", fieldAt<std::int32_t>(m.block, kUnitAt), fieldAt<double>(m.block, kTimeAt));
  for (int k = 0; k < values; ++k) std::fprintf(out, " %.17g", fieldAt<double>(m.block, 8 * k));
  std::fputc('\n', out);
  std::fflush(out);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::FILE* out = stdout;
  if (argc == 3 && std::strcmp(argv[1], "-o") == 0) {
    out = std::fopen(argv[2], "w");
    if (!out) {
      std::perror(argv[2]);
      return 2;
    }
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: ScopeWindow [-o FILE]\n");
    return 2;
  }
  struct sigaction stop {};
  stop.sa_handler = requestStop;
  sigaction(SIGINT, &stop, nullptr);
  sigaction(SIGTERM, &stop, nullptr);
  signal(SIGPIPE, SIG_IGN);
  try {
    zoq::display_window::WindowReceiver window(kTitle);
    std::fprintf(stderr, "ScopeWindow: window open at %s\n", window.socketPath().c_str());
    while (!stopRequested) {
      window.receiveOne(std::chrono::milliseconds(200),
                        [&](const zoq::display_window::ReceivedMessage& m) { return writeBlock(out, m); });
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ScopeWindow: %s\n", e.what());
    return 1;
  }
  if (out != stdout) std::fclose(out);
  return 0;
}
