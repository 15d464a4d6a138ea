// A folder of the running test's own, so that cases which CTest runs side by side never share files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zoq::testkit {

// base/<suite>.<case>, with the '/' of parameterised names made '_'.
inline std::filesystem::path folderOfThisTest(const std::filesystem::path& base) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return base / name;
}

}  // namespace zoq::testkit
