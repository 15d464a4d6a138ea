/*
 * Replays the daily-window rules with plain queues, so that results can be compared with the
 * component's. The constructor fixes the sample count, start() fills both queues and makes the
 * first pass, and after that iterate() and endStep() alternate, with one endStep() per time step
 * however many passes it had.
 */
#include "daily_window_reference.h"

#include <cmath>
#include <numeric>

namespace storecomp::reference {

DailyWindowUnit::DailyWindowUnit(WindowParameters parameters, double timeStep) : p_(parameters) {
  const double span = p_.startHour == p_.endHour ? 24.0 : p_.endHour - p_.startHour;
  rawCount_ = static_cast<int>(span / timeStep);
  // From 20 to 6 at a step of 1 the span is -14, so the count comes from 24 - 20 + 6 = 10 samples.
  sampleCount_ = rawCount_ >= 0 ? rawCount_ : static_cast<int>((24.0 - p_.startHour + p_.endHour) / timeStep);
}

void DailyWindowUnit::start(double time, double input) {
  samples_.assign(static_cast<std::size_t>(sampleCount_), p_.initial);
  days_.assign(7, p_.initial);
  running = held = weekly = 0;
  // Pass 0 at midnight already enters a day: if the window is closed then, running is still 0 and
  // six initial values of 10 give weekly = 28 / 3.8, about 7.37.
  iterate(time, input, 0);
}

void DailyWindowUnit::iterate(double time, double input, int pass) {
  const double hour = time - 24.0 * std::trunc(time / 24.0);
  const bool withinDay = rawCount_ > 0;
  const bool inWindow = withinDay ? (p_.startHour == p_.endHour || (p_.startHour <= hour && hour <= p_.endHour))
                                  : (hour >= p_.startHour || hour <= p_.endHour);
  if (inWindow) {
    samples_.front() = input;
    running = std::accumulate(samples_.begin(), samples_.end(), 0.0) / sampleCount_;
  }
  const bool midnight = std::fabs(hour) < 1.0e-6;
  if (withinDay) {
    if (std::fabs(p_.endHour - hour) < 1.0e-6 || (midnight && std::fabs(p_.endHour - 24.0) < 1.0e-6)) held = running;
  } else if (inWindow && p_.endHour == hour) {
    held = running;
  }
  if (midnight) {
    if (pass == 0) {
      days_.push_front(running);
      days_.pop_back();
    } else {
      days_.front() = running;
    }
    const auto& d = days_;
    weekly = (d[0] + 0.8f * d[1] + 0.6f * d[2] + 0.5 * d[3] + 0.4f * d[4] + 0.3f * d[5] + 0.2f * d[6]) / 3.8f;
  }
}

void DailyWindowUnit::endStep() {
  // Doubling the newest sample frees the front for the next step's input without losing this one.
  samples_.push_front(samples_.front());
  samples_.pop_back();
}

}  // namespace storecomp::reference
