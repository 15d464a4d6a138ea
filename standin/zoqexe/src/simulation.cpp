/*
 * Steps the units through simulated time and repeats each step until their inputs settle.
 * Simulation::run goes through set-up, start time, time steps and last calls, and stops early on a
 * kernel error or a stop request. Units are called in list order, and each takes its inputs just
 * before its call, so it sees the new outputs of the units ahead of it. The flag outputsChanged_
 * links calls and expressions: a call sets it, and the next input that depends on outputs triggers
 * one new evaluation.
 */
#include "simulation.h"

#include <algorithm>
#include <cmath>

#include "stop_request.h"

namespace zoq::zoqexe {

using kernel::CallKind;
using kernel::Kernel;
using kernel::Unit;

namespace {

double outputOf(const Unit& unit, int output) {
  return output >= 1 && static_cast<std::size_t>(output) <= unit.outputs.size() ? unit.outputs[output - 1] : 0.0;
}

// The tolerance is relative to the larger value: with 0.001, 1000 and 1000.5 agree, as 0.5 is
// below 1.0005. The first test lets two zeros or equal infinities pass.
bool withinTolerance(double a, double b, double tolerance) {
  if (a == b) return true;
  return std::fabs(a - b) <= tolerance * std::max(std::fabs(a), std::fabs(b));
}

// Drops trailing zeros, then a bare point: 2.5 goes from 2.500000 to 2.5, and 3 from 3.000000 to
// 3.
std::string numberText(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

int stepCount(const SimulationSettings& settings) {
  // The small addend offsets rounding in the division: 0.3 / 0.1 comes out just below 3 and would
  // lose the last step. A partial step at the end is dropped.
  return static_cast<int>(std::floor((settings.stop - settings.start) / settings.step + 1e-9));
}

Simulation::Simulation(std::vector<SimulationUnit> units, Expressions& expressions,
                       const std::vector<OutputReference>& references, SimulationSettings settings)
    : units_(std::move(units)), expressions_(expressions), references_(references), settings_(settings) {
  for (const auto& u : units_) unitByNumber_[u.unit->number] = u.unit;
  // The reader keeps this, so the object must stay where it is, and the expressions must not read
  // outputs after it is gone. An unknown unit reads as 0.
  expressions_.setOutputReader([this](int unitNumber, int output) {
    auto it = unitByNumber_.find(unitNumber);
    return it == unitByNumber_.end() ? 0.0 : outputOf(*it->second, output);
  });
}

bool Simulation::call(SimulationUnit& u, CallKind kind, double time, int iteration) {
  Kernel::instance().call(*u.unit, kind, time, iteration);
  outputsChanged_ = true;
  outcome_.lastTime = time;
  // The kernel's error state is global, so false can also stem from an earlier call.
  return !Kernel::instance().errorFound();
}

void Simulation::gatherInputs(SimulationUnit& u, std::vector<double>& into) {
  into.resize(u.sources.size());
  for (std::size_t i = 0; i < u.sources.size(); ++i) {
    const ResolvedSource& s = u.sources[i];
    switch (s.kind) {
      case InputSource::Kind::Unconnected:
        into[i] = s.initial;
        break;
      case InputSource::Kind::Output: {
        // At the start time a unit not yet called has no output to offer, so the deck's initial
        // value stands in. With units A then B, A gets its initial value for B's output, but B
        // gets A's real one.
        const bool known = !atStart_ || std::find(started_.begin(), started_.end(), s.unit) != started_.end();
        into[i] = known ? outputOf(*s.unit, s.output) : s.initial;
        break;
      }
      case InputSource::Kind::Name:
        if (s.readsOutputs && outputsChanged_) {
          expressions_.evaluateOutputDependent();
          outputsChanged_ = false;
        }
        into[i] = *s.value;
        break;
    }
  }
}

bool Simulation::inputsSettled(SimulationUnit& u) {
  // Gathers into scratch_, so that the inputs of the unit's last call stay intact for the
  // comparison.
  gatherInputs(u, scratch_);
  for (std::size_t i = 0; i < scratch_.size(); ++i) {
    if (!withinTolerance(scratch_[i], u.unit->inputs[i], settings_.tolerance)) return false;
  }
  return true;
}

bool Simulation::checkConnections() {
  Kernel& k = Kernel::instance();
  bool ok = true;
  auto declaredOutputs = [](const Unit& unit) { return std::max(0, unit.declaredOutputs); };
  for (auto& u : units_) {
    if (!k.checkDeclarations(*u.unit)) ok = false;
    for (std::size_t i = 0; i < u.sources.size(); ++i) {
      const ResolvedSource& s = u.sources[i];
      if (s.kind != InputSource::Kind::Output || s.output <= declaredOutputs(*s.unit)) continue;
      kernel::Message m;
      m.time = settings_.start;
      m.unit = u.unit->number;
      m.type = u.unit->type;
      m.severityWord = "Fatal";
      m.severity = kernel::Severity::Error;
      m.subject = kernel::Message::Subject::Input;
      // Message indexes count from 1; deckLineNote takes the 1 off again to find the deck line.
      m.index = static_cast<int>(i) + 1;
      m.text = "It is connected to output " + std::to_string(s.output) + " of unit " + std::to_string(s.unit->number) +
               ", which has " + std::to_string(declaredOutputs(*s.unit)) + " outputs.";
      k.report(std::move(m));
      ok = false;
    }
  }
  for (const auto& ref : references_) {
    const Unit* source = k.findUnit(ref.unit);
    if (source && ref.output <= declaredOutputs(*source)) continue;
    // No unit fits an equation, so unit and type are -1 and the text gives the line itself.
    k.reportFatal(-1, -1,
                  "An equation reads output " + std::to_string(ref.output) + " of unit " + std::to_string(ref.unit) +
                      ", which has " + std::to_string(source ? declaredOutputs(*source) : 0) + " outputs (line " +
                      std::to_string(ref.line) + ").");
    ok = false;
  }
  return ok;
}

bool Simulation::setUp() {
  // Results are ignored here so that every unit is called and one run shows all set-up errors;
  // setUp checks the error state at its end.
  for (auto& u : units_) call(u, CallKind::VersionSigning, settings_.start);
  for (auto& u : units_) call(u, CallKind::FirstCall, settings_.start);
  const bool checked = checkConnections();
  return checked && !Kernel::instance().errorFound();
}

bool Simulation::startTime() {
  expressions_.setTime(settings_.start);
  expressions_.evaluate();
  outputsChanged_ = false;
  atStart_ = true;
  for (auto& u : units_) {
    gatherInputs(u, u.unit->inputs);
    if (!call(u, CallKind::StartTime, settings_.start)) return false;
    started_.push_back(u.unit);
  }
  atStart_ = false;
  return true;
}

bool Simulation::timeStep(int n) {
  // By multiplication, so that a long run does not gather rounding errors.
  const double time = settings_.start + n * settings_.step;
  expressions_.setTime(time);
  // Equations see the new time but still the outputs of the previous step, until the first call
  // marks them as changed.
  expressions_.evaluate();
  outputsChanged_ = false;
  bool converged = false;
  for (int pass = 0; pass < settings_.maxPasses && !converged; ++pass) {
    for (auto& u : units_) {
      gatherInputs(u, u.unit->inputs);
      if (!call(u, CallKind::Iteration, time, pass)) return false;
    }
    ++outcome_.passes;
    converged = true;
    // Checked only after the full pass, since a later unit may have changed what an earlier one
    // reads.
    for (auto& u : units_) {
      if (!inputsSettled(u)) {
        converged = false;
        break;
      }
    }
    if (!converged && pass + 1 == settings_.maxPasses) {
      ++outcome_.unconvergedSteps;
      Kernel::instance().reportWarning(-1, -1,
                                       "The iterations did not converge within " + std::to_string(settings_.maxPasses) +
                                           " passes at time " + numberText(time) +
                                           "; the step goes on with the last pass.");
    }
  }
  for (auto& u : units_) {
    if (!call(u, CallKind::EndOfStep, time, 0)) return false;
  }
  ++outcome_.stepsDone;
  return true;
}

void Simulation::lastCalls(double time) {
  phase_ = Phase::LastCalls;
  // Goes straight to the kernel, so that lastTime keeps the time reached and an error does not
  // keep the other units from their last call.
  for (auto& u : units_) Kernel::instance().call(*u.unit, CallKind::LastCall, time);
}

SimulationOutcome Simulation::run() {
  phase_ = Phase::SetUp;
  outcome_ = {};
  outcome_.lastTime = settings_.start;
  bool ok = setUp() && startTime();
  phase_ = Phase::TimeSteps;
  const int steps = stepCount(settings_);
  int n = 1;
  for (; ok && n <= steps && !stopRequested(); ++n) ok = timeStep(n);
  outcome_.stoppedByError = !ok;
  // The loop leaves n one past the last step tried: of 10 steps, a stop after step 4 leaves 5, a
  // full run 11. A request that arrives during the last step therefore does not count as a stop.
  outcome_.stoppedOnRequest = ok && n <= steps;
  // The last calls come at the time reached, so components close their files on a stop as well.
  lastCalls(ok && !outcome_.stoppedOnRequest ? settings_.start + steps * settings_.step : outcome_.lastTime);
  return outcome_;
}

}  // namespace zoq::zoqexe
