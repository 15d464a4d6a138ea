// A private window folder of the running test, named in $ZOQ_WINDOW_DIR, removed afterwards. It lies
// under /tmp because a socket's path must stay within the 107 characters of a socket address.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>

#include <filesystem>
#include <string>

#include "display_window/socket_window.h"

namespace zoq::display_window::testing {

// A socket bound by hand at a title's place in the window folder, for peers that misbehave; it
// listens when `backlog` is given.
inline int socketAt(const std::filesystem::path& socket, int backlog = -1) {
  EXPECT_TRUE(windowFolder());
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, socket.c_str());
  EXPECT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  if (backlog >= 0) {
    EXPECT_EQ(listen(s, backlog), 0);
  }
  return s;
}

class WindowFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zoqwin-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    base_ = pattern;
    folder_ = base_ / "windows";
    setenv("ZOQ_WINDOW_DIR", folder_.c_str(), 1);
    unsetenv("ZOQ_WINDOW_TIMEOUT_MS");
  }
  void TearDown() override {
    unsetenv("ZOQ_WINDOW_DIR");
    std::error_code ec;
    std::filesystem::remove_all(base_, ec);
  }

  std::filesystem::path base_, folder_;
};

}  // namespace zoq::display_window::testing
