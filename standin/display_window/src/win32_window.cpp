// FindWindowA and SendMessageA over the window sockets.
#include "display_window/win32_window.h"

#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <mutex>

#include "display_window/socket_window.h"
#include "socket_io.h"

// What a window handle points to: only a path, no open connection, so a handle still works after a
// receiver restarts under the same title.
struct zoq_window {
  std::filesystem::path socket;
};

namespace {

// One handle per socket, kept for the life of the process so that a handle never dangles.
zoq_window* handleOf(const std::filesystem::path& socket) {
  static std::mutex guard;
  // A deque keeps its elements in place when it grows at the end; a vector would move them and
  // break handles already given out.
  static std::deque<zoq_window> windows;
  std::lock_guard lock(guard);
  for (auto& w : windows)
    if (w.socket == socket) return &w;
  return &windows.emplace_back(zoq_window{socket});
}

}  // namespace

// Looks only for a socket file and does not connect, so a file left by a dead receiver still
// yields a handle.
extern "C" HWND FindWindowA(const char* /*className*/, const char* windowName) {
  using namespace zoq::display_window;
  if (!windowName) return nullptr;
  const auto folder = windowFolder();
  if (!folder) return nullptr;
  const auto socket = socketOfTitle(*folder, windowName);
  struct stat s {};
  if (!socket || lstat(socket->c_str(), &s) != 0 || !S_ISSOCK(s.st_mode)) return nullptr;
  return handleOf(*socket);
}

// Opens a new connection for each message. Failures return 0, which a caller cannot tell from a
// receiver answering 0.
extern "C" LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace zoq::display_window;
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  if (!window || message != WM_COPYDATA || !data || data->cbData > kLargestBlock) return 0;
  const auto deadline = Clock::now() + sendTimeout();
  const int s = connectTo(window->socket.c_str(), deadline);
  if (s < 0) return 0;
  const MessageHeader header{message, data->cbData, wParam, data->dwData};
  std::int64_t answer = 0;
  // The user check comes before the first byte is written, so a listener of another user gets
  // nothing.
  const bool done = peerIsSameUser(s) && writeAll(s, &header, sizeof header, deadline) &&
                    writeAll(s, data->lpData, data->cbData, deadline) &&
                    readAll(s, &answer, sizeof answer, deadline);
  close(s);
  return done ? static_cast<LRESULT>(answer) : 0;
}
