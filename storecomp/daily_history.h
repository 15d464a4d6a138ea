// The seven daily values of a unit and their weighted mean.
#pragma once

namespace storecomp {

// Enters the day's value as history[0], the newest. A new day moves the older values one place on
// first; a repeated call within the same time step only replaces the newest, so that the history
// moves once per day however often the step is iterated.
void enterDailyValue(double* history, double value, bool newDay);

// (H1 + 0.8 H2 + 0.6 H3 + 0.5 H4 + 0.4 H5 + 0.3 H6 + 0.2 H7) / 3.8 of history[0 .. 6].
double weightedWeekMean(const double* history);

}  // namespace storecomp
