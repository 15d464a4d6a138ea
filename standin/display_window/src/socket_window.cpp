/*
 * Carries messages between processes of one user over Unix stream sockets, each a file in a
 * per-user folder and named by its window title. The folder is checked on every lookup, the title
 * becomes a path inside it, and the receiver binds and listens there. One connection carries one
 * exchange: a fixed header, then cbData bytes, then a 64-bit answer going back. Sender and
 * receiver meet only if their environment leads both to the same folder.
 */
#include "display_window/socket_window.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "socket_io.h"

namespace zoq::display_window {

namespace fs = std::filesystem;

namespace {

// An empty variable counts as unset, so an empty ZOQ_WINDOW_DIR falls through to XDG_RUNTIME_DIR.
const char* nonEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

bool refuse(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

// Only a folder of our own that nobody else can write to keeps others from planting or replacing a window.
bool isPrivateFolder(const fs::path& folder, std::string* why) {
  struct stat s {};
  // lstat judges a symbolic link itself, so a link fails the next check even when it points to a
  // private folder.
  if (lstat(folder.c_str(), &s) != 0) return refuse(why, folder.string() + ": " + std::strerror(errno));
  if (!S_ISDIR(s.st_mode)) return refuse(why, folder.string() + " is not a folder");
  if (s.st_uid != geteuid()) return refuse(why, folder.string() + " belongs to another user");
  // Only the write bits matter: 0711 passes, 0770 does not.
  if (s.st_mode & (S_IWGRP | S_IWOTH)) return refuse(why, folder.string() + " is writable by other users");
  return true;
}

}  // namespace

std::optional<fs::path> windowFolder(std::string* why) {
  fs::path folder;
  if (const char* dir = nonEmpty("ZOQ_WINDOW_DIR"))
    folder = dir;
  else if (const char* runtime = nonEmpty("XDG_RUNTIME_DIR"))
    folder = fs::path(runtime) / "zoq-windows";
  else
    folder = "/tmp/zoq-windows-" + std::to_string(geteuid());
  // An existing folder is accepted here because the check below judges it, whoever made it. Only
  // the last level is created, so a missing parent is a refusal.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    refuse(why, folder.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  if (!isPrivateFolder(folder, why)) return std::nullopt;
  return folder;
}

std::optional<fs::path> socketOfTitle(const fs::path& folder, const std::string& title) {
  // The title must be one file name directly in the folder. A slash or a dot name could lead out
  // of it, and a NUL would cut the path short at c_str().
  if (title.empty() || title == "." || title == ".." || title.find('/') != std::string::npos ||
      title.find('\0') != std::string::npos)
    return std::nullopt;
  fs::path socket = folder / title;
  // The >= keeps room for the terminating NUL; the constructor's strcpy relies on it.
  if (socket.native().size() >= sizeof(sockaddr_un::sun_path)) return std::nullopt;
  return socket;
}

std::chrono::milliseconds sendTimeout() {
  if (const char* text = nonEmpty("ZOQ_WINDOW_TIMEOUT_MS")) {
    char* end = nullptr;
    const long ms = std::strtol(text, &end, 10);
    // The whole text must be a positive number: "300" gives 300 ms, while "300ms", "0" and "-5"
    // give the default.
    if (*end == '\0' && ms > 0) return std::chrono::milliseconds(ms);
  }
  return std::chrono::seconds(5);
}

bool peerIsSameUser(int socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
         peer.uid == geteuid();
}

WindowReceiver::WindowReceiver(const std::string& title) {
  std::string why;
  const auto folder = windowFolder(&why);
  if (!folder) throw std::runtime_error("the window folder is refused: " + why);
  const auto socketPath = socketOfTitle(*folder, title);
  if (!socketPath) throw std::runtime_error("\"" + title + "\" cannot be a window title here");
  path_ = *socketPath;

  struct stat s {};
  if (lstat(path_.c_str(), &s) == 0) {
    if (!S_ISSOCK(s.st_mode)) throw std::runtime_error(path_.string() + " exists and is not a window");
    // A connection succeeds as soon as it is queued, so a receiver that is not accepting just now
    // still counts as live. That receiver sees a peer closing before any header, and its handler
    // is not called.
    const int live = connectTo(path_.c_str(), Clock::now() + std::chrono::milliseconds(200));
    if (live >= 0) {
      close(live);
      throw std::runtime_error("a window titled \"" + title + "\" is already open");
    }
    unlink(path_.c_str());  // left behind by a receiver that died
  }

  listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path_.c_str());
  if (listener_ < 0 || bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 16) != 0) {
    // Copied first because close() may change errno. The close is done by hand since a throwing
    // constructor runs no destructor.
    const std::string error = std::strerror(errno);
    if (listener_ >= 0) close(listener_);
    throw std::runtime_error("cannot open the window " + path_.string() + ": " + error);
  }
}

WindowReceiver::~WindowReceiver() {
  close(listener_);
  unlink(path_.c_str());
}

// Serves at most one connection. True means the answer was written in full; after false the
// handler may still have run, if only the answer failed to go out.
bool WindowReceiver::receiveOne(std::chrono::milliseconds wait,
                                const std::function<std::int64_t(const ReceivedMessage&)>& handle) {
  pollfd p{listener_, POLLIN, 0};
  int ready = 0;
  do ready = poll(&p, 1, static_cast<int>(wait.count()));
  while (ready < 0 && errno == EINTR);
  if (ready <= 0) return false;
  const int peer = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (peer < 0) return false;
  // One deadline spans header, block and answer, so a peer sending byte by byte cannot extend it.
  const auto deadline = Clock::now() + sendTimeout();
  ReceivedMessage m{};
  bool answered = false;
  // The order matters: nothing is read from another user, and the size is checked before it
  // decides an allocation.
  if (peerIsSameUser(peer) && readAll(peer, &m.header, sizeof m.header, deadline) &&
      m.header.cbData <= kLargestBlock) {
    m.block.resize(m.header.cbData);
    if (readAll(peer, m.block.data(), m.block.size(), deadline)) {
      const std::int64_t answer = handle(m);
      answered = writeAll(peer, &answer, sizeof answer, deadline);
    }
  }
  close(peer);
  return answered;
}

}  // namespace zoq::display_window
