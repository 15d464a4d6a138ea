#include "common/progress_window.h"

#include "common/core/progress_throttle.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

class ProgressWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { CompilingTick = 0; }

  std::int64_t now = 10000;
  TCompiling window{nullptr, [this] { return now; }};
};

TEST_F(ProgressWindowTest, IsASmallBorderlessWindowOnTop) {
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(window.size(), QSize(219, 58));
  EXPECT_EQ(window.label1->text(), "Reading line ");
  EXPECT_EQ(window.LineL->text(), "0");
  EXPECT_TRUE(window.label1->font().bold());
}

TEST_F(ProgressWindowTest, ShowsTheRunOrLineAndRefreshesAtMostEvery101Ms) {
  window.Update(-3);
  EXPECT_EQ(window.label1->text(), "ZOQMIX Run ");
  EXPECT_EQ(window.LineL->text(), "3");
  EXPECT_FALSE(window.LineL->isHidden());

  now += 50;
  window.Update(0);
  EXPECT_EQ(window.label1->text(), "ZOQMIX Run ");  // too soon: nothing changes

  now += 51;
  window.Update(0);
  EXPECT_EQ(window.label1->text(), "Loading... ");
  EXPECT_TRUE(window.LineL->isHidden());

  now += 1;
  window.FormActivate();  // after activation the next call always refreshes
  window.Update(250);
  EXPECT_EQ(window.label1->text(), "Reading line ");
  EXPECT_EQ(window.LineL->text(), "250");
  EXPECT_FALSE(window.LineL->isHidden());
}

TEST_F(ProgressWindowTest, HidesWhenDeactivated) {
  window.show();
  window.FormDeactivate();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
