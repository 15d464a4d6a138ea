/*
 * Holds the state of a simulation and runs the type routines of its units. call turns a call kind
 * into flags, and callWithFlags makes the unit current, invokes its routine by one of two
 * conventions and clears the current unit again. In between, the routine reaches the kernel
 * through the exported functions, which rely on that current unit and on currentStaticStore.
 * checkDeclarations compares what the calls declared with the deck, so it belongs after them.
 * Problems found on the way are collected by report.
 */
#include "zoqkernel/kernel.h"

#include <algorithm>
#include <cctype>

#include "current_static_store.h"
#include "data_files.h"
#include "zoqrt/units.h"

namespace zoq::kernel {

Kernel Kernel::instance_;
CurrentStaticStore currentStaticStore;

// Drops the message sink too, so it must be set again for the next run. Clearing the data file
// cache ends every grid pointer handed out before.
void Kernel::reset() {
  units_.clear();
  lastUnitOfRoutine_.clear();
  messages_.clear();
  sink_ = nullptr;
  errorFound_ = false;
  errors_ = warnings_ = 0;
  current_ = nullptr;
  currentStaticStore.clear();
  flags_ = {};
  time_ = 0;
  lastInfoResult_ = 0;
  rootFolder_.clear();
  inputFolder_.clear();
  clearDataFileCache();
  rt::LogicalUnits::instance().reset();
}

void Kernel::setSimulation(double start, double stop, double step) {
  start_ = start;
  stop_ = stop;
  step_ = step;
}

Unit& Kernel::addUnit(int number, int type, Routine routine) {
  Unit& unit = units_.emplace_back();
  unit.number = number;
  unit.type = type;
  unit.routine = std::move(routine);
  return unit;
}

// Searches in the order of adding. Numbers are not checked for duplicates when added, so the first
// unit with a number wins. Number 0 means "not connected" in an input source.
Unit* Kernel::findUnit(int number) {
  for (Unit& unit : units_) {
    if (unit.number == number) return &unit;
  }
  return nullptr;
}

void Kernel::call(Unit& unit, CallKind kind, double time, int iteration) {
  CallFlags flags;
  flags.iteration = iteration;
  switch (kind) {
    case CallKind::VersionSigning: flags.versionSigning = true; break;
    case CallKind::FirstCall: flags.firstCall = true; break;
    case CallKind::StartTime: flags.startTime = true; break;
    case CallKind::EndOfStep: flags.endOfStep = true; break;
    case CallKind::LastCall: flags.lastCall = true; break;
    case CallKind::Iteration: {
      // A routine shared by several units must read its parameters again when it last ran for
      // another one. With units 3 and 5 on one routine, the iterations 3, 5, 5 after a call of 5
      // give true, true, false. This has to be worked out before callWithFlags records the new
      // unit.
      auto it = std::find_if(lastUnitOfRoutine_.begin(), lastUnitOfRoutine_.end(),
                             [&](const auto& entry) { return entry.first == unit.routine.address; });
      flags.reReadParameters = it != lastUnitOfRoutine_.end() && it->second != unit.number;
      break;
    }
  }
  callWithFlags(unit, flags, time);
}

namespace {

// INFO(7), INFO(8) and INFO(13) of an INFO-array call, from the call-kind answers.
void setInfoCallState(std::array<zoq_int, ZOQ_INFO_SIZE>& info, const CallFlags& flags) {
  zoq_int& call = info[ZOQ_INFO_CALL - 1];
  // Version signing and the first call have codes of their own; every other kind, the last call
  // and the end of a step included, shows the iteration number here and is told apart by the two
  // entries below.
  if (flags.versionSigning) call = ZOQ_CALL_VERSION;
  else if (flags.firstCall) call = ZOQ_CALL_FIRST;
  else call = flags.iteration;
  info[ZOQ_INFO_LAST - 1] = flags.lastCall ? ZOQ_LAST_CALL : 0;
  info[ZOQ_INFO_ENDSTEP - 1] = flags.endOfStep ? 1 : 0;
}

}  // namespace

// The routine gets this copy, so what it writes into its arguments does not reach the unit's own
// values. Ten values get a room of 256, three hundred get 300.
double* Kernel::paddedCopy(std::vector<double>& padded, const std::vector<double>& values) {
  // The routine reads its parameters and inputs by position, before it can know that the deck gave
  // fewer than it takes: what lies beyond the deck's values reads as 0.
  constexpr std::size_t kArgumentRoom = 256;
  const std::size_t room = std::max(kArgumentRoom, values.size());
  if (padded.size() != room) padded.assign(room, 0.0);
  // Filled with zeros once; from then on only the values are copied in, as the kernel's own arrays
  // would be updated in place.
  std::copy(values.begin(), values.end(), padded.begin());
  return padded.data();
}

// With keepInfo the INFO array is passed as the caller left it, so that caller must have filled
// it. The current unit and its store have to be set before the routine runs, since the exported
// functions look them up.
void Kernel::callWithFlags(Unit& unit, const CallFlags& flags, double time, bool keepInfo) {
  current_ = &unit;
  currentStaticStore.follow(unit);
  flags_ = flags;
  time_ = time;

  // Recorded by routine address, not by type number, because units share saved state through the
  // routine. call reads it at the next iteration.
  auto last = std::find_if(lastUnitOfRoutine_.begin(), lastUnitOfRoutine_.end(),
                           [&](const auto& entry) { return entry.first == unit.routine.address; });
  if (last == lastUnitOfRoutine_.end()) lastUnitOfRoutine_.emplace_back(unit.routine.address, unit.number);
  else last->second = unit.number;

  if (unit.routine.convention == Convention::Query) {
    reinterpret_cast<zoq_query_routine>(unit.routine.address)();
  } else {
    auto& info = unit.info;
    if (!keepInfo) {
      info[ZOQ_INFO_UNIT - 1] = unit.number;
      info[ZOQ_INFO_TYPE - 1] = unit.type;
      info[ZOQ_INFO_NIN - 1] = static_cast<zoq_int>(unit.inputs.size());
      info[ZOQ_INFO_NPAR - 1] = static_cast<zoq_int>(unit.parameters.size());
      info[ZOQ_INFO_NDERIV - 1] = unit.deckDerivatives;
      setInfoCallState(info, flags);
    }
    // The routine writes its outputs in place; give it room for what it may declare at its first
    // call, and keep the values between calls.
    constexpr std::size_t kOutputRoom = 2000;
    // For this convention the size of outputs is therefore room, not the number of outputs;
    // declaredOutputs holds that number after the first call.
    if (unit.outputs.size() < kOutputRoom) unit.outputs.resize(kOutputRoom, 0.0);
    // A copy, so the routine cannot change the kernel's time through the pointer.
    double t = time;
    double unused[2] = {0, 0};
    lastInfoResult_ = reinterpret_cast<zoq_info_routine>(unit.routine.address)(
        &t, paddedCopy(unit.paddedInputs, unit.inputs), unit.outputs.data(), &unused[0], &unused[1],
        paddedCopy(unit.paddedParameters, unit.parameters), info.data());
    if (flags.firstCall) {
      unit.declaredOutputs = info[ZOQ_INFO_NOUT - 1];
      // Room for every declared output from the next call on.
      if (unit.declaredOutputs > static_cast<int>(unit.outputs.size())) unit.outputs.resize(unit.declaredOutputs, 0.0);
    }
  }
  // From here on the exported functions report a missing unit instead of reaching into the one
  // just called.
  current_ = nullptr;
  currentStaticStore.clear();
}

bool Kernel::checkDeclarations(Unit& unit) {
  // Checks do not stop at the first problem; the result is whether the error count has grown.
  // Warnings about connection codes therefore do not fail the unit.
  const int errorsBefore = errors_;
  auto mismatch = [&](const char* what, int declared, std::size_t given) {
    if (declared >= 0 && static_cast<std::size_t>(declared) != given) {
      reportFatal(unit.number, unit.type,
                  "The type declares " + std::to_string(declared) + " " + what + " but the deck gives " +
                      std::to_string(given) + ".");
    }
  };
  if (unit.routine.convention == Convention::Query) {
    if (unit.typeVersion < 0) {
      reportFatal(unit.number, unit.type, "The type did not sign its interface version.");
    }
    mismatch("parameters", unit.declaredParameters, unit.parameters.size());
    mismatch("inputs", unit.declaredInputs, unit.inputs.size());
    if (unit.declaredOutputs < 0) reportFatal(unit.number, unit.type, "The type did not declare its outputs.");
    if (unit.declaredDerivatives > 0) {
      reportFatal(unit.number, unit.type, "The type declares derivatives; no type of this kernel has any.");
    }
  } else if (unit.info[ZOQ_INFO_VERSION - 1] != ZOQ_INFO_INTERFACE_VERSION) {
    reportFatal(unit.number, unit.type, "The type did not sign interface version 16.");
  }
  if (unit.deckDerivatives != 0) {
    reportFatal(unit.number, unit.type, "DERIVATIVES must be 0 for this type.");
  }
  checkConnectionCodes(unit);
  return errors_ == errorsBefore;
}

// Compares the codes as exact text. It needs the codes of the source units as well, so those must
// have declared theirs first: a source without codes is passed over silently.
void Kernel::checkConnectionCodes(Unit& unit) {
  const std::size_t n = std::min(unit.inputUnits.size(), unit.inputSources.size());
  for (std::size_t i = 0; i < n; ++i) {
    const InputSource& source = unit.inputSources[i];
    const Unit* from = source.unit != 0 ? findUnit(source.unit) : nullptr;
    // Skips inputs that are not connected, name an unknown unit or point at an output for which no
    // code was given.
    if (!from || source.output < 1 || static_cast<std::size_t>(source.output) > from->outputUnits.size()) continue;
    const std::string& inputCode = unit.inputUnits[i];
    const std::string& outputCode = from->outputUnits[static_cast<std::size_t>(source.output) - 1];
    if (inputCode.empty() || outputCode.empty() || inputCode == outputCode) continue;
    reportWarning(unit.number, unit.type,
                  "Input " + std::to_string(i + 1) + " (" + inputCode + ") is connected to output " +
                      std::to_string(source.output) + " of unit " + std::to_string(source.unit) + " (" + outputCode +
                      ").");
  }
}

Severity classifySeverity(std::string_view word) {
  std::string upper;
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char c : word) upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  if (upper == "FATAL") return Severity::Error;
  if (upper == "WARNING") return Severity::Warning;
  return Severity::Notice;
}

// errorFound_ stays set until reset. The counts and the list are updated before the sink is
// called, so a sink that asks the kernel sees this message included.
void Kernel::report(Message message) {
  if (message.severity == Severity::Error) {
    errorFound_ = true;
    ++errors_;
  } else if (message.severity == Severity::Warning) {
    ++warnings_;
  }
  messages_.push_back(std::move(message));
  // Passes on the stored message, as the argument has been moved from.
  if (sink_) sink_(messages_.back());
}

void Kernel::reportFatal(int unit, int type, std::string text) {
  Message m;
  m.time = time_;
  m.unit = unit;
  m.type = type;
  m.severityWord = "Fatal";
  m.severity = Severity::Error;
  m.text = std::move(text);
  report(std::move(m));
}

void Kernel::reportWarning(int unit, int type, std::string text) {
  Message m;
  m.time = time_;
  m.unit = unit;
  m.type = type;
  m.severityWord = "Warning";
  m.severity = Severity::Warning;
  m.text = std::move(text);
  report(std::move(m));
}

}  // namespace zoq::kernel
