/*
 * Writes a unit's input values over time to a text file, as a routine that is called with
 * different flags. The first call declares the unit; the start-time call checks the parameters,
 * opens the file and writes the names line and the first row; end-of-step calls add the later
 * rows. Plain iteration calls fall through and write nothing. No state is kept here between calls:
 * unit, flags and time are fetched from the kernel each time, and the file is reached through its
 * logical unit number.
 */
#include "column_printer.h"

#include <charconv>
#include <cmath>

#include "zoqkernel/kernel.h"
#include "zoqrt/units.h"

namespace zoq::zoqexe {

namespace {

using kernel::Kernel;
using kernel::Message;
using kernel::Unit;

void reportBadParameter(Unit& unit, int index, std::string text) {
  Message m;
  m.time = Kernel::instance().currentTime();
  m.unit = unit.number;
  m.type = unit.type;
  m.severityWord = "Fatal";
  m.severity = kernel::Severity::Error;
  m.text = std::move(text);
  m.subject = Message::Subject::Parameter;
  m.index = index;
  Kernel::instance().report(std::move(m));
}

int logicalUnit(const Unit& unit) { return static_cast<int>(std::lround(unit.parameters[0])); }

// Compares the number of periods with the nearest whole number, because a time is rarely an exact
// multiple in binary: 0.3 / 0.1 gives 2.9999999999999996, which must count as 3. The tolerance
// grows with the number of periods, as the rounding error does; at 1000000 periods it is 0.001 of
// a period.
bool isPrintTime(double time, double interval) {
  const double periods = time / interval;
  return std::fabs(periods - std::round(periods)) <= 1e-9 * std::max(1.0, std::fabs(periods));
}

void writeRow(const Unit& unit, double time) {
  std::string row = exactNumber(time);
  for (double value : unit.inputs) row += " " + exactNumber(value);
  rt::LogicalUnits::instance().writeLine(logicalUnit(unit), row);
}

void declare(Unit& unit) {
  unit.declaredParameters = 2;
  // Declares as many inputs as the unit has, which is how any number of them is accepted.
  unit.declaredInputs = static_cast<int>(unit.inputs.size());
  unit.declaredOutputs = 0;
  unit.declaredDerivatives = 0;
  unit.iterationMode = 1;
}

void startPrinting(Unit& unit, double time) {
  if (unit.parameters.size() != 2) return;  // the deck check has reported it
  // Written as a negation so that NaN is refused along with 0 and negative intervals.
  if (!(unit.parameters[1] > 0)) {
    reportBadParameter(unit, 2, "The print interval must be above 0 hours.");
    return;
  }
  const int lu = logicalUnit(unit);
  if (lu == Kernel::kListingUnit) {
    reportBadParameter(unit, 1, "The column file cannot be written on logical unit 6, the listing's.");
    return;
  }
  std::string error;
  if (!rt::LogicalUnits::instance().open(lu, rt::Access::Write, rt::OpenStatus::Replace, &error)) {
    reportBadParameter(unit, 1, "The column file cannot be written: " + error + ".");
    return;
  }
  rt::LogicalUnits::instance().writeLine(lu, columnNamesLine(unit.labels, unit.inputs.size()));
  writeRow(unit, time);
}

}  // namespace

std::string exactNumber(double value) {
  // The longest shortest-form double, such as -1.7976931348623157e+308, takes 24 characters, so 32
  // are enough.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

std::string columnNamesLine(const std::vector<std::string>& labels, std::size_t inputs) {
  std::string line = "TIME";
  for (std::size_t i = 0; i < inputs; ++i) {
    std::string name = i < labels.size() ? labels[i] : std::string();
    const auto first = name.find_first_not_of(" \t");
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(" \t") - first + 1);
    // The default name is put in before blanks are replaced, so it appears as "Col_2" in the file.
    // With labels {" Room temp "} and 2 inputs the line is "TIME Room_temp Col_2".
    if (name.empty()) name = "Col " + std::to_string(i + 1);
    for (char& c : name) {
      if (c == ' ' || c == '\t' || c == ',') c = '_';
    }
    line += " " + name;
  }
  return line;
}

void columnPrinterRoutine() {
  Kernel& k = Kernel::instance();
  Unit* unit = k.currentUnit();
  if (!unit) return;
  const auto& flags = k.currentFlags();
  const double time = k.currentTime();
  if (flags.versionSigning) {
    unit->typeVersion = 17;
    return;
  }
  if (flags.lastCall) {
    if (unit->parameters.size() == 2) rt::LogicalUnits::instance().flush(logicalUnit(*unit));
    return;
  }
  if (flags.firstCall) {
    declare(*unit);
    return;
  }
  if (flags.startTime) {
    startPrinting(*unit, time);
    return;
  }
  // The size test must come before parameters[1] is read, and the test for a positive interval
  // before isPrintTime() divides by it.
  if (flags.endOfStep && unit->parameters.size() == 2 && unit->parameters[1] > 0 &&
      isPrintTime(time, unit->parameters[1])) {
    writeRow(*unit, time);
  }
}

}  // namespace zoq::zoqexe
