// A type routine whose body each test sets, and a harness with one unit of it, so that a test can
// call the kernel's routines exactly as a component does: from inside a call of a unit.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zoq_component.h"
#include "zoq_kernel.h"
#include "zoqtestkit/harness.h"

namespace zoq::kernel::test {

inline std::function<void()>& queryBody() {
  static std::function<void()> body;
  return body;
}
inline std::function<void(zoq_int*)>& infoBody() {
  static std::function<void(zoq_int*)> body;
  return body;
}

inline void queryRoutine() {
  if (queryBody()) queryBody()();
}
inline zoq_int infoRoutine(double*, double*, double*, double*, double*, double*, zoq_int* info) {
  if (infoBody()) infoBody()(info);
  return 1;
}

// A blank-padded text field of a component, as it passes one.
inline std::string padded(const std::string& text, std::size_t length) {
  std::string field = text;
  field.resize(length, ' ');
  return field;
}

class KernelTest : public ::testing::Test {
 protected:
  testkit::Harness h{0.0, 10.0, 1.0};

  void SetUp() override { h.addQueryUnit(1, 901, queryRoutine, {1.5, 2.5}, {10.0, 20.0}); }
  void TearDown() override {
    queryBody() = nullptr;
    infoBody() = nullptr;
  }

  // Runs `body` inside an ordinary call of a query-style unit.
  void inCall(std::function<void()> body, int unit = 1) {
    queryBody() = std::move(body);
    h.iterate(unit);
    queryBody() = nullptr;
  }
  // Runs `body` inside a call of an INFO-array unit, with the INFO the kernel passes.
  void inInfoCall(std::function<void(zoq_int*)> body, int unit) {
    infoBody() = std::move(body);
    h.iterate(unit);
    infoBody() = nullptr;
  }

  int errorsContaining(const std::string& part) const {
    int n = 0;
    for (const Message& m : h.messagesContaining(part)) n += m.severity == Severity::Error;
    return n;
  }
};

}  // namespace zoq::kernel::test
