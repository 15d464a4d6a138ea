/*
 * Runs a default pair for five steps and fails on any message.
 */
#include <gtest/gtest.h>
#include "pair_fixture.h"
namespace {
using namespace pair_test;
TEST(Smoke, Runs) {
  zoq::testkit::Harness h(0, 100, 1);
  addPair(h, 1, Deck{});
  ASSERT_TRUE(h.initialize());
  h.run(5);
  // Failures here are non-fatal, so the outputs still get printed.
  for (const auto& m : h.messages()) ADD_FAILURE() << m.text;
  for (double v : h.outputs(1)) printf("%g ", v);
  printf("\n");
}
}
