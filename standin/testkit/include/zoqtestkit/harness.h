// Test harness for type routines: drives units through the kernel's call sequence and reads back
// what they declared, computed, stored and reported.
//
//   zoq::testkit::Harness h(0.0, 48.0, 1.0);          // start, stop, step (hours)
//   h.addInfoUnit(1, 127, DOZE127, {8, 17, 10}, {5});  // number, type, routine, parameters, inputs
//   h.initialize();                                    // versions, first calls, checks, start time
//   h.setInput(1, 1, 7.5);
//   h.step();                                          // one time step: iteration 0, end of step
//   EXPECT_DOUBLE_EQ(h.output(1, 1), ...);
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "zoqkernel/kernel.h"

namespace zoq::testkit {

using kernel::CallFlags;
using kernel::CallKind;
using kernel::Message;
using kernel::Unit;

// An INFO array of one kind of call with every other element set to `marker`, so that a test sees
// which elements a routine wrote.
inline std::array<zoq_int, ZOQ_INFO_SIZE> markedInfo(zoq_int call, zoq_int marker = 7) {
  std::array<zoq_int, ZOQ_INFO_SIZE> info;
  info.fill(marker);
  info[ZOQ_INFO_CALL - 1] = call;
  return info;
}

class Harness {
 public:
  // Resets the kernel and the logical units, and sets the simulation times.
  Harness(double start, double stop, double step);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Unit& addQueryUnit(int number, int type, zoq_query_routine routine, std::vector<double> parameters,
                     std::vector<double> inputs = {}, std::vector<std::string> labels = {});
  Unit& addInfoUnit(int number, int type, zoq_info_routine routine, std::vector<double> parameters,
                    std::vector<double> inputs = {}, std::vector<std::string> labels = {});

  void setParameters(int unit, std::vector<double> values);
  void setInputs(int unit, std::vector<double> values);
  void setInput(int unit, int index, double value);  // index from 1
  // Names the file of a logical unit, as a deck's ASSIGN does.
  void assign(int lu, const std::filesystem::path& file);

  // The start of a run, every unit in the order added: version signing, first calls, the deck's
  // checks of the declarations, the start-time call at the start time. Returns false when any of it
  // reported an error.
  bool initialize();
  void signVersions();
  void firstCalls();
  bool checkDeclarations();
  void startTime();

  // One time step: TIME advances by one step (start + n * step), then `passes` iterations of every
  // unit in turn (iterations 0 .. passes - 1), then one end-of-step call per unit.
  void step(int passes = 1);
  // Runs `count` steps of one pass each.
  void run(int count);

  // Single calls of one unit at the current time.
  void iterate(int unit, int iteration = 0);
  void endOfStep(int unit);
  void call(int unit, CallKind kind, int iteration = 0);
  void callWithFlags(int unit, const CallFlags& flags);
  // An INFO-array call with INFO exactly as given; returns the routine's result, INFO as it left it.
  zoq_int callInfo(int unit, std::array<zoq_int, ZOQ_INFO_SIZE>& info);
  // The last call of every unit.
  void lastCall();

  // The simulation time of the current step.
  double time() const { return time_; }
  void setTime(double time) { time_ = time; }
  int stepsDone() const { return steps_; }

  Unit& unit(int number);
  double output(int unit, int index);  // index from 1
  const std::vector<double>& outputs(int unit);
  double stored(int unit, int index);  // static store, index from 1
  const std::vector<double>& storage(int unit);

  const std::vector<Message>& messages() const;
  bool errorFound() const;
  // Messages whose text contains `part`.
  std::vector<Message> messagesContaining(const std::string& part) const;

 private:
  kernel::Kernel& kernel_;
  std::vector<int> order_;
  double time_;
  int steps_ = 0;
};

}  // namespace zoq::testkit
