/*
 * Turns the texts of a parsed deck into the numbers of a run plan and gathers the faults it meets
 * on the way, instead of stopping at the first. A Checker is handed through the check functions;
 * it evaluates values and collects errors, while the functions fill in the plan. A value that
 * cannot be evaluated becomes NaN, so checking can go on, and later tests must let NaN pass
 * without a second error. The plan is therefore filled even when there are faults and must not be
 * run unless the error list is empty. At the end the errors are sorted by line.
 */
#include "deck_checker.h"

#include <cmath>
#include <set>
#include <utility>

#include "deck_reader.h"
#include "routine_table.h"
#include "zoqkernel/kernel.h"

namespace zoq::zoqexe {

namespace {

// Holds references to the deck and the expressions, so both must outlive it. The errors stay in
// the order in which they were found until checkDeck() sorts them.
class Checker {
 public:
  Checker(const Deck& deck, const Expressions& expressions) : deck_(deck), expressions_(expressions) {}

  void error(int line, std::string message) { errors.push_back(DeckError{line, std::move(message), lineText(line)}); }

  // The value, or NaN after an error has been recorded.
  double value(const DeckValue& v) {
    // A fault in an expression is thrown; catching it here turns it into one entry of the list, at
    // the line the fault names, and lets the caller go on.
    try {
      return expressions_.constantValue(v);
    } catch (const DeckFault& fault) {
      error(fault.error.line, fault.error.message);
      return std::nan("");
    }
  }

  // The value of a parameter or an initial value: a number reads as NaN or infinity too, and no
  // component can work with those.
  double finiteValue(const DeckValue& v) {
    const std::size_t errorsBefore = errors.size();
    const double x = value(v);
    // The error count tells a NaN that stands for a recorded fault from a value that really is not
    // finite, so one bad value is not reported twice.
    if (errors.size() == errorsBefore && !std::isfinite(x)) error(v.line, "\"" + v.text + "\" is not a finite number.");
    return x;
  }

  std::string lineText(int line) const {
    // A line outside the deck gives an empty text, which formatDeckError() leaves out.
    return line >= 1 && line <= static_cast<int>(deck_.lines.size()) ? deck_.lines[line - 1] : std::string();
  }

  const Deck& deck_;
  const Expressions& expressions_;
  std::vector<DeckError> errors;
};

void checkSimulation(Checker& c, const Deck& deck, SimulationSettings& settings) {
  if (!deck.simulation) {
    c.error(deck.endLine, "the deck has no SIMULATION statement.");
    return;
  }
  const auto& v = *deck.simulation;
  const std::size_t errorsBefore = c.errors.size();
  // The reader takes exactly three values for SIMULATION, so these indexes exist whenever the
  // statement does.
  settings.start = c.value(v[0]);
  settings.stop = c.value(v[1]);
  settings.step = c.value(v[2]);
  // After a failed evaluation some times are NaN, and the tests below would only add errors that
  // follow from the first.
  if (c.errors.size() != errorsBefore) return;
  // A number may read as NaN or infinity; no simulation runs on such times.
  const double times[] = {settings.start, settings.stop, settings.step};
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(times[i])) {
      c.error(v[i].line, "\"" + v[i].text + "\" is not a finite number of hours.");
      return;
    }
  }
  if (!(settings.step > 0)) c.error(v[2].line, "the time step must be above 0.");
  if (settings.stop < settings.start)
    c.error(v[1].line, "the stop time lies before the start time.");
  else if (settings.step > 0 && (settings.stop - settings.start) / settings.step > 1e9) {
    c.error(v[2].line, "the simulation would take more than 10^9 time steps.");
  }
}

void checkTolerancesAndLimits(Checker& c, const Deck& deck, SimulationSettings& settings) {
  if (!deck.tolerances.empty()) {
    // A negative tolerance means a relative one, as does a positive; the runner tests relative changes.
    const double e1 = c.value(deck.tolerances[0]);
    if (e1 == 0)
      c.error(deck.tolerances[0].line, "the tolerance must not be 0.");
    else if (!std::isnan(e1))
      settings.tolerance = std::fabs(e1);
    // The further values are evaluated just to report their faults; the results are not used.
    for (std::size_t i = 1; i < deck.tolerances.size(); ++i) c.value(deck.tolerances[i]);
  }
  if (!deck.limits.empty()) {
    const double m = c.value(deck.limits[0]);
    if (!std::isnan(m)) {
      // The upper bound is tested before the cast, so m always fits an int; a whole number above
      // 1000000 gets the same error as 0 or 2.5.
      if (m < 1 || m != std::floor(m) || m > 1e6)
        c.error(deck.limits[0].line, "the pass limit must be a whole number from 1.");
      else
        settings.maxPasses = static_cast<int>(m);
    }
    for (std::size_t i = 1; i < deck.limits.size(); ++i) c.value(deck.limits[i]);
  }
}

// Fills one planned unit and checks what its inputs refer to. `planned` keeps a pointer to the
// deck's unit, so the deck must outlive the plan and its unit list must not change. A faulty value
// is still added, as NaN or infinity, so that positions keep matching the deck. For a connection
// only the unit is looked up here; the output number is not tested.
void checkUnit(Checker& c, const Deck& deck, const DeckUnit& unit, PlannedUnit& planned) {
  planned.deck = &unit;
  if (!isKnownType(unit.type)) {
    c.error(unit.line, "type " + std::to_string(unit.type) + " is not a type that this runner knows.");
  }
  for (const auto& p : unit.parameters) planned.parameters.push_back(c.finiteValue(p));
  for (const auto& v : unit.initialValues) planned.initialValues.push_back(c.finiteValue(v));
  for (const auto& source : unit.inputs) {
    if (source.kind == InputSource::Kind::Output) {
      bool found = false;
      for (const auto& other : deck.units) found = found || other.number == source.unit;
      if (!found)
        c.error(source.line,
                "an input is connected to unit " + std::to_string(source.unit) + ", which the deck does not have.");
    } else if (source.kind == InputSource::Kind::Name && !c.expressions_.find(source.name)) {
      c.error(source.line, "\"" + source.name + "\" is neither a constant nor an equation of the deck.");
    }
  }
}

}  // namespace

std::filesystem::path resolveAssignedFile(const std::string& file, const std::filesystem::path& deckFile) {
  std::string text = file;
  // The deck's own name: "***.out" lands beside the deck, "results/***.out" in its results folder.
  const std::string base = deckFile.stem().string();
  // The search resumes behind the inserted name, so a deck name that itself contains "***" cannot
  // make this loop endless. For the deck runs/house.dck, "results\***.out" becomes
  // runs/results/house.out.
  for (auto at = text.find("***"); at != std::string::npos; at = text.find("***", at + base.size())) {
    text.replace(at, 3, base);
  }
  for (char& ch : text) {
    if (ch == '\\') ch = '/';
  }
  std::filesystem::path path(text);
  // An absolute name is kept; a relative one is joined to the deck's folder, not to the current
  // one.
  if (path.is_relative()) path = deckFile.parent_path() / path;
  return path.lexically_normal();
}

std::filesystem::path existingCaseVariant(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) return file;
  const std::string wanted = toUpper(file.filename().string());
  // If the folder cannot be opened, the error code form gives an empty range instead of throwing,
  // and the path is returned as given. When several names differ only in case, the first one
  // listed wins.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    if (toUpper(entry.path().filename().string()) == wanted) return entry.path();
  }
  return file;
}

CheckResult checkDeck(const Deck& deck, const Expressions& expressions, const std::filesystem::path& deckFile) {
  Checker c(deck, expressions);
  CheckResult result;
  checkSimulation(c, deck, result.plan.settings);
  checkTolerancesAndLimits(c, deck, result.plan.settings);

  // A component may write any file it is given: none may be the deck or the run's own result files.
  const std::string base = (deckFile.parent_path() / deckFile.stem()).string();
  const std::pair<std::filesystem::path, const char*> runFiles[] = {
      {deckFile, "the deck itself"}, {base + ".LST", "the run's listing"}, {base + ".log", "the run's log"}};
  std::set<int> logicalUnits;
  // An assignment with a fault still goes through all tests and into the plan, so one ASSIGN line
  // can yield more than one error.
  for (const auto& a : deck.assignments) {
    const std::filesystem::path file = existingCaseVariant(resolveAssignedFile(a.file, deckFile));
    if (a.logicalUnit == kernel::Kernel::kListingUnit) {
      c.error(a.line, "logical unit " + std::to_string(a.logicalUnit) + " is the listing's; choose another.");
    } else if (!logicalUnits.insert(a.logicalUnit).second) {
      c.error(a.line, "logical unit " + std::to_string(a.logicalUnit) + " is assigned twice.");
    }
    for (const auto& [runFile, what] : runFiles) {
      std::error_code ec;
      // Equal paths are found even when the run's files do not exist yet; equivalent() adds files
      // that exist and are reached by another path, such as a link. With the error code it returns
      // false for missing files instead of throwing.
      if (file == runFile || std::filesystem::equivalent(file, runFile, ec)) {
        c.error(a.line, "the file \"" + a.file + "\" of logical unit " + std::to_string(a.logicalUnit) + " is " +
                            what + ".");
      }
    }
    result.plan.assignments.push_back(PlannedAssignment{a.logicalUnit, file, a.line});
  }
  for (const auto& unit : deck.units) checkUnit(c, deck, unit, result.plan.units.emplace_back());
  for (const auto& ref : expressions.outputReferences()) {
    bool found = false;
    for (const auto& unit : deck.units) found = found || unit.number == ref.unit;
    if (!found)
      c.error(ref.line, "an equation reads unit " + std::to_string(ref.unit) + ", which the deck does not have.");
  }
  result.errors = std::move(c.errors);
  // The checks run by subject, not by line, so their errors need sorting into deck order; the
  // stable sort keeps errors of one line in the order they were found.
  std::stable_sort(result.errors.begin(), result.errors.end(),
                   [](const DeckError& a, const DeckError& b) { return a.line < b.line; });
  return result;
}

}  // namespace zoq::zoqexe
