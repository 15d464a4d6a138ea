// A private window folder of the running test, named in $ZOQ_WINDOW_DIR, removed afterwards. It lies
// under /tmp because a socket's path must stay within the 107 characters of a socket address.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace zoq::display_window::testing {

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
