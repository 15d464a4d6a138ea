// Windows as Unix-domain sockets: a window's title names a socket in a private folder of the user.
//
// A send connects, writes a header (message, wParam, dwData, cbData) and the block, and waits for the
// receiver's 8-byte answer, all within one time limit; each side accepts only a peer of its own user.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zoq::display_window {

// $ZOQ_WINDOW_DIR, else $XDG_RUNTIME_DIR/zoq-windows, else /tmp/zoq-windows-<uid>; created with mode
// 0700 when missing. Refused (nullopt, with the reason) when it is not a directory of this user that
// only this user can write to.
std::optional<std::filesystem::path> windowFolder(std::string* why = nullptr);

// The socket of a title in the folder; nullopt for a title that cannot be a file name.
std::optional<std::filesystem::path> socketOfTitle(const std::filesystem::path& folder, const std::string& title);

// The time a send may take: $ZOQ_WINDOW_TIMEOUT_MS when set to a positive number, else 5 s.
std::chrono::milliseconds sendTimeout();

// What travels ahead of the block, in the machine's byte order.
struct MessageHeader {
  std::uint32_t message;
  std::uint32_t cbData;
  std::uint64_t wParam;
  std::uint64_t dwData;
};
static_assert(sizeof(MessageHeader) == 24);

// The largest block a receiver takes; a larger one closes the connection unanswered.
constexpr std::uint32_t kLargestBlock = 1u << 20;

struct ReceivedMessage {
  MessageHeader header;
  std::vector<unsigned char> block;
};

// A window that others find by its title: binds the socket, answers each message with what the
// handler returns, and removes the socket when destroyed.
class WindowReceiver {
 public:
  // Throws std::runtime_error when the folder is refused or a live window already has the title.
  explicit WindowReceiver(const std::string& title);
  ~WindowReceiver();
  WindowReceiver(const WindowReceiver&) = delete;
  WindowReceiver& operator=(const WindowReceiver&) = delete;

  // Waits up to `wait` for one message and answers it; false when none came in time. A peer of
  // another user, or a message that is cut short, is dropped unanswered (and also returns false).
  bool receiveOne(std::chrono::milliseconds wait, const std::function<std::int64_t(const ReceivedMessage&)>& handle);

  const std::filesystem::path& socketPath() const { return path_; }

 private:
  std::filesystem::path path_;
  int listener_ = -1;
};

// True when the socket's peer runs as this process's effective user.
bool peerIsSameUser(int socket);

}  // namespace zoq::display_window
