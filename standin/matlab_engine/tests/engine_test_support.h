// A folder of the running test's own, with HOME and TMPDIR in it: the engine must leave both as it
// found them. Removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace zoq::matlab_engine::testing {

class PrivateHomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zoqeng-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    base_ = pattern;
    std::filesystem::create_directories(base_ / "home");
    std::filesystem::create_directories(base_ / "tmp");
    setenv("HOME", (base_ / "home").c_str(), 1);
    setenv("TMPDIR", (base_ / "tmp").c_str(), 1);
    unsetenv("ZOQ_OCTAVE");
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(base_, ec);
  }

  std::filesystem::path base_;
};

}  // namespace zoq::matlab_engine::testing
