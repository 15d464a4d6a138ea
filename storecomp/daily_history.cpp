/*
 * Keeps seven daily values newest first in an array the caller owns, and reduces them to one mean
 * in which older days count less.
 */
#include "daily_history.h"

#include "window_counts.h"

namespace storecomp {

namespace {
// The weights and their sum are single-precision constants widened to double.
constexpr double kWeight2 = static_cast<double>(0.8f);
constexpr double kWeight3 = static_cast<double>(0.6f);
constexpr double kWeight4 = 0.5;
constexpr double kWeight5 = static_cast<double>(0.4f);
constexpr double kWeight6 = static_cast<double>(0.3f);
constexpr double kWeight7 = static_cast<double>(0.2f);
constexpr double kWeightSum = static_cast<double>(3.8f);
}  // namespace

void enterDailyValue(double* history, double value, bool newDay) {
  if (newDay) {
    // Runs from the old end so that each value is read before it is overwritten; history[6] drops
    // out.
    for (int k = kHistoryDays - 1; k >= 1; --k) history[k] = history[k - 1];
  }
  history[0] = value;
}

double weightedWeekMean(const double* history) {
  const double* h = history;
  return (h[0] + kWeight2 * h[1] + kWeight3 * h[2] + kWeight4 * h[3] + kWeight5 * h[4] + kWeight6 * h[5] +
          kWeight7 * h[6]) /
         kWeightSum;
}

}  // namespace storecomp
