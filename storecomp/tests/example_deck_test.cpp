// The example deck run by ZOQEXE: the printed columns of both units against the reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "daily_window_reference.h"

namespace storecomp {
namespace {

namespace fs = std::filesystem;
using reference::DailyWindowUnit;

// TOUT of the deck.
double outsideTemperature(double time) { return 10 + 8 * std::sin(2 * M_PI * (time - 9) / 24) + 0.2 * time / 24; }

// Splits on white space, so the header becomes row 0 and a blank line an empty row. A file that
// cannot be opened gives no rows, which the caller's row count check catches.
std::vector<std::vector<std::string>> readColumns(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string word; words >> word;) row.push_back(word);
    rows.push_back(row);
  }
  return rows;
}

TEST(ExampleDeck, PrintsTheMeansOfBothWindows) {
  const fs::path folder = fs::path(ZOQ_BINARY_DIR) / "storecomp_example_deck";
  // Clears the results of an earlier run, so that the files checked below can only come from this
  // one.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path deck = folder / "daily_window_mean.dck";
  fs::copy_file(fs::path(ZOQ_SOURCE_DIR) / "examples" / "daily_window_mean.dck", deck);

  // The quotes keep paths with spaces in one piece. Console output is discarded, so a failure
  // points to the listing file instead.
  const std::string command = std::string("\"") + ZOQEXE_PATH + "\" \"" + deck.string() + "\" /N > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (folder / "daily_window_mean.LST");
  EXPECT_TRUE(fs::exists(folder / "daily_window_mean.LST"));
  EXPECT_TRUE(fs::exists(folder / "daily_window_mean.log"));

  const auto rows = readColumns(folder / "daily_window_mean.out");
  // One header and one row per hour from 0 to 168. This must be an ASSERT, because the rows are
  // indexed without a check below.
  ASSERT_EQ(rows.size(), 1u + 169u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"TIME", "Tout", "DayMean", "DayHeld", "DayWeek", "NightMean",
                                               "NightHeld", "NightWeek"}));

  const double step = 0.5;
  DailyWindowUnit day({8, 17, 10}, step), night({20, 6, 10}, step);
  day.start(0, outsideTemperature(0));
  night.start(0, outsideTemperature(0));
  auto expectRow = [&](const std::vector<std::string>& row, const std::vector<double>& expected) {
    SCOPED_TRACE("row of time " + row[0]);
    // Leaves only this lambda on a mismatch, before a short or long row could be indexed against
    // the wrong columns; the rows after it are still compared.
    ASSERT_EQ(row.size(), expected.size());
    for (std::size_t k = 0; k < row.size(); ++k) {
      // The tolerance is about 1e-9 near zero and grows with the value: 1.1e-8 for an expected 10.
      EXPECT_NEAR(std::stod(row[k]), expected[k], 1e-9 * (1 + std::fabs(expected[k]))) << "column " << k;
    }
  };
  // At the start time the printer, called after both units, shows their start-time outputs.
  auto rowOfReferences = [&](double time) {
    return std::vector<double>{time, outsideTemperature(time), day.running, day.held, day.weekly, night.running,
                               night.held, night.weekly};
  };
  expectRow(rows[1], rowOfReferences(0));
  // 336 half-hour steps make 168 hours. Only even steps have a printed row: n = 2 is hour 1 in
  // rows[2], and n = 336 is hour 168 in rows[169].
  for (int n = 1; n <= 336; ++n) {
    const double time = n * step;
    day.iterate(time, outsideTemperature(time), 0);
    night.iterate(time, outsideTemperature(time), 0);
    // Moves only the samples on; the three means stay as iterate() left them, so the row can be
    // compared afterwards.
    day.endStep();
    night.endStep();
    if (n % 2 == 0) expectRow(rows[1 + n / 2], rowOfReferences(time));
  }
  // Guards against a run in which both sides agree merely because the means stayed at 0.
  EXPECT_NE(day.weekly, 0.0);
  EXPECT_NE(night.held, 0.0);
}

}  // namespace
}  // namespace storecomp
