// The example deck run by ZOQEXE: the printed columns of both units against the reference.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "daily_window_reference.h"
#include "deck_run.h"

namespace ZOQ_UNITY_ID {

using namespace examples;
using storecomp::reference::DailyWindowUnit;

// TOUT of the deck.
double outsideTemperature(double time) { return 10 + 8 * std::sin(2 * M_PI * (time - 9) / 24) + 0.2 * time / 24; }

// Steps two reference units beside the printed results of the deck, one with a window inside the
// day and one that runs past midnight. The first printed line holds the names, followed by 169
// rows for the hours 0 to 168.
TEST(DailyWindowMeanDeck, PrintsTheMeansOfBothWindows) {
  const fs::path folder = freshRunFolder("daily_window_mean", {"daily_window_mean.dck"});
  ASSERT_EQ(runDeck(folder / "daily_window_mean.dck"), 0) << "see " << (folder / "daily_window_mean.LST");
  EXPECT_TRUE(fs::exists(folder / "daily_window_mean.LST"));
  EXPECT_TRUE(fs::exists(folder / "daily_window_mean.log"));

  const auto rows = readColumnWords(folder / "daily_window_mean.out");
  ASSERT_EQ(rows.size(), 1u + 169u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"TIME", "Tout", "DayMean", "DayHeld", "DayWeek", "NightMean",
                                               "NightHeld", "NightWeek"}));

  const double step = 0.5;
  DailyWindowUnit day({8, 17, 10}, step), night({20, 6, 10}, step);
  day.start(0, outsideTemperature(0));
  night.start(0, outsideTemperature(0));
  auto expectRow = [&](const std::vector<std::string>& row, const std::vector<double>& expected) {
    SCOPED_TRACE("row of time " + row[0]);
    // A failed assertion leaves only this lambda, so the other rows are still compared, and no
    // index runs past a short row.
    ASSERT_EQ(row.size(), expected.size());
    for (std::size_t k = 0; k < row.size(); ++k) {
      // Close to an absolute 1e-9 for values near zero and a relative one for large values.
      EXPECT_NEAR(std::stod(row[k]), expected[k], 1e-9 * (1 + std::fabs(expected[k]))) << "column " << k;
    }
  };
  // At the start time the printer, called after both units, shows their start-time outputs.
  auto rowOfReferences = [&](double time) {
    return std::vector<double>{time, outsideTemperature(time), day.running, day.held, day.weekly, night.running,
                               night.held, night.weekly};
  };
  expectRow(rows[1], rowOfReferences(0));
  // 336 half-hour steps make 7 days.
  for (int n = 1; n <= 336; ++n) {
    const double time = n * step;
    day.iterate(time, outsideTemperature(time), 0);
    night.iterate(time, outsideTemperature(time), 0);
    day.endStep();
    night.endStep();
    // Rows come once an hour, so only even steps have one: n = 2 is rows[2], n = 336 is rows[169].
    if (n % 2 == 0) expectRow(rows[1 + n / 2], rowOfReferences(time));
  }
  // Without these checks, columns that stayed at zero throughout could agree without testing
  // anything.
  EXPECT_NE(day.weekly, 0.0);
  EXPECT_NE(night.held, 0.0);
}

}  // namespace ZOQ_UNITY_ID
