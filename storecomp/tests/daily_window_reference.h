// What a daily-window-mean unit shows, worked out directly from the rules of the component, as the
// tests' reference: samples and daily values as queues, no storage and no mirror.
#pragma once

#include <deque>

namespace storecomp::reference {

struct WindowParameters {
  double startHour;
  double endHour;
  double initial;
};

class DailyWindowUnit {
 public:
  DailyWindowUnit(WindowParameters parameters, double timeStep);

  int sampleCount() const { return sampleCount_; }

  // The call at the start time: everything starts at the initial value, then the call samples.
  void start(double time, double input);
  // Iteration `pass` (0: the first of the step) at `time`.
  void iterate(double time, double input, int pass);
  // The end of the step moves the samples on.
  void endStep();

  double running = 0;  // OUTPUTS(1)
  double held = 0;     // OUTPUTS(2)
  double weekly = 0;   // OUTPUTS(3)
  const std::deque<double>& days() const { return days_; }

 private:
  WindowParameters p_;
  int rawCount_;
  int sampleCount_;
  std::deque<double> samples_;  // newest first
  std::deque<double> days_;     // newest first
};

}  // namespace storecomp::reference
