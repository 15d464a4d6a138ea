// The call sequence of a run, over units already set up in the kernel: version question and first
// call of every unit, the deck's checks, one start-time call per unit, then per time step the
// iterations by successive substitution in deck order and one end-of-step call per unit, and at the
// end the last call of every unit. After the first Fatal message the pass ends, every unit gets its
// last call, and the run stops.
#pragma once

#include <unordered_map>
#include <vector>

#include "deck.h"
#include "expressions.h"
#include "zoqkernel/kernel.h"

namespace zoq::zoqexe {

// Where a unit input takes its value from, once the deck is resolved.
struct ResolvedSource {
  InputSource::Kind kind = InputSource::Kind::Unconnected;
  kernel::Unit* unit = nullptr;   // Output: the unit that gives it
  int output = 0;                 // Output: counted from 1
  const double* value = nullptr;  // Name: the constant's or equation's value
  bool readsOutputs = false;      // Name: an equation that reads unit outputs
  double initial = 0;             // the deck's initial value
};

struct SimulationUnit {
  kernel::Unit* unit = nullptr;
  const DeckUnit* deck = nullptr;
  std::vector<ResolvedSource> sources;
};

struct SimulationSettings {
  double start = 0, stop = 0, step = 1;
  double tolerance = 1e-6;  // relative change of an input that counts as converged
  int maxPasses = 50;       // LIMITS m
};

// The number of time steps from start to stop (a last partial step is not run).
int stepCount(const SimulationSettings& settings);

enum class Phase { SetUp, TimeSteps, LastCalls };

struct SimulationOutcome {
  bool stoppedByError = false;
  bool stoppedOnRequest = false;  // a stop signal ended the run between two time steps
  double lastTime = 0;       // time of the last call made before the last calls
  int stepsDone = 0;         // time steps completed, end-of-step calls included
  long long passes = 0;      // iteration passes over all time steps
  int unconvergedSteps = 0;  // steps that reached the pass limit
};

class Simulation {
 public:
  Simulation(std::vector<SimulationUnit> units, Expressions& expressions,
             const std::vector<OutputReference>& references, SimulationSettings settings);

  SimulationOutcome run();
  Phase phase() const { return phase_; }
  const std::vector<SimulationUnit>& units() const { return units_; }

 private:
  bool setUp();
  bool checkConnections();
  bool startTime();
  bool timeStep(int n);
  void lastCalls(double time);

  // Fills the unit's inputs from their sources. At the start time a connection to a unit that has
  // not had its start-time call yet (one later in the deck) gives the deck's initial value.
  void gatherInputs(SimulationUnit& u, std::vector<double>& into);
  bool inputsSettled(SimulationUnit& u);
  bool call(SimulationUnit& u, kernel::CallKind kind, double time, int iteration = 0);

  std::vector<SimulationUnit> units_;
  std::unordered_map<int, const kernel::Unit*> unitByNumber_;
  Expressions& expressions_;
  const std::vector<OutputReference>& references_;
  SimulationSettings settings_;
  Phase phase_ = Phase::SetUp;
  bool outputsChanged_ = true;
  bool atStart_ = false;
  std::vector<const kernel::Unit*> started_;  // units past their start-time call, while atStart_  // a unit was called
                                              // since the equations that read outputs were evaluated
  std::vector<double> scratch_;
  SimulationOutcome outcome_;
};

}  // namespace zoq::zoqexe
