#include "socket_io.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace zoq::display_window {

namespace {

// Waits until the socket is ready for `events`; false at the deadline or on a hang-up with nothing to read.
bool waitFor(int socket, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{socket, events, 0};
    const int n = poll(&p, 1, static_cast<int>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    if (p.revents & events) return true;
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
  }
}

// Moves all bytes with `step` (one send or receive), waiting for `event` whenever the socket is not ready.
template <class Step>
bool transferAll(int socket, unsigned char* bytes, std::size_t size, short event, Clock::time_point deadline,
                 Step step) {
  while (size > 0) {
    const ssize_t n = step(bytes, size);
    if (n > 0) {
      bytes += n;
      size -= static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!waitFor(socket, event, deadline)) return false;
    } else {
      return false;  // the peer closed early, or an error
    }
  }
  return true;
}

}  // namespace

bool writeAll(int socket, const void* data, std::size_t size, Clock::time_point deadline) {
  auto* bytes = const_cast<unsigned char*>(static_cast<const unsigned char*>(data));
  return transferAll(socket, bytes, size, POLLOUT, deadline,
                     [&](unsigned char* at, std::size_t left) { return send(socket, at, left, MSG_NOSIGNAL); });
}

bool readAll(int socket, void* data, std::size_t size, Clock::time_point deadline) {
  return transferAll(socket, static_cast<unsigned char*>(data), size, POLLIN, deadline,
                     [&](unsigned char* at, std::size_t left) { return recv(socket, at, left, 0); });
}

int connectTo(const char* path, Clock::time_point deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (std::strlen(path) >= sizeof address.sun_path) return -1;
  std::strcpy(address.sun_path, path);
  const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (s < 0) return -1;
  for (;;) {
    if (connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return s;
    if (errno == EINTR) continue;
    // A full queue of a busy receiver: try again until the deadline.
    if (errno == EAGAIN && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    close(s);
    return -1;
  }
}

}  // namespace zoq::display_window
