#include "runner.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include "column_printer.h"
#include "deck_checker.h"
#include "deck_reader.h"
#include "expressions.h"
#include "library_loader.h"
#include "listing.h"
#include "routine_table.h"
#include "simulation.h"
#include "zoqkernel/kernel.h"
#include "zoqrt/units.h"

namespace zoq::zoqexe {

using kernel::Kernel;

namespace {

bool isOption(const std::string& arg, char letter) {
  return arg.size() == 2 && arg[0] == '/' && std::toupper(static_cast<unsigned char>(arg[1])) == letter;
}

std::string quotedCommandLine(const std::vector<std::string>& arguments) {
  std::string text = "ZOQEXE";
  for (const auto& a : arguments) text += isOption(a, 'N') || isOption(a, 'H') ? " " + a : " \"" + a + "\"";
  return text;
}

// Goes back to the folder it was made in when the run ends.
class FolderGuard {
 public:
  FolderGuard() {
    std::error_code ec;
    saved_ = std::filesystem::current_path(ec);
  }
  ~FolderGuard() {
    std::error_code ec;
    if (!saved_.empty()) std::filesystem::current_path(saved_, ec);
  }

 private:
  std::filesystem::path saved_;
};

struct Run {
  const CommandLine& command;
  const RunnerEnvironment& environment;
  std::filesystem::path deckFile;
  Listing& listing;
  Log& log;

  int deckFailed(const std::vector<DeckError>& errors) {
    listing.heading("Errors:");
    for (const auto& e : errors) listing.error(e);
    listing.heading("The deck cannot be run: " + std::to_string(errors.size()) +
                    (errors.size() == 1 ? " error." : " errors."));
    log.line("Deck errors: " + std::to_string(errors.size()));
    if (environment.console) {
      for (const auto& e : errors) *environment.console << formatDeckError(e) << '\n';
    }
    return kDeckFailed;
  }
};

std::string conventionName(kernel::Convention c) {
  return c == kernel::Convention::Info ? "INFO-array, interface 16" : "query, interface 17";
}

// The note that points a set-up message at the deck line it concerns.
std::string deckLineNote(const kernel::Message& m, const std::vector<SimulationUnit>& units) {
  for (const auto& u : units) {
    if (u.unit->number != m.unit) continue;
    int line = u.deck->line;
    if (m.subject == kernel::Message::Subject::Parameter && m.index >= 1 &&
        static_cast<std::size_t>(m.index) <= u.deck->parameters.size()) {
      line = u.deck->parameters[m.index - 1].line;
    } else if (m.subject == kernel::Message::Subject::Input && m.index >= 1 &&
               static_cast<std::size_t>(m.index) <= u.deck->inputs.size()) {
      line = u.deck->inputs[m.index - 1].line;
    }
    return " (deck line " + std::to_string(line) + ")";
  }
  return {};
}

int simulate(Run& run, const Deck& deck, Expressions& expressions, const RunPlan& plan) {
  Kernel& k = Kernel::instance();
  const auto& settings = plan.settings;

  // Types to routines, before any unit is called.
  LibraryLoader loader(run.environment.libraryFolders);
  std::vector<kernel::Routine> routines;
  std::vector<DeckError> unresolved;
  std::vector<std::string> resolvedLines;
  for (const auto& planned : plan.units) {
    const DeckUnit& du = *planned.deck;
    kernel::Routine routine;
    if (du.type == kColumnPrinterType) {
      routine = kernel::Routine{"column printer", kernel::Convention::Query, reinterpret_cast<void*>(&columnPrinterRoutine)};
    } else {
      std::string error;
      auto resolved = loader.resolve(*findRoutine(du.type), error);
      if (!resolved) {
        unresolved.push_back(DeckError{du.line, error, deck.lines[du.line - 1]});
        continue;
      }
      routine = kernel::Routine{std::string(resolved->entry.routine), resolved->entry.convention, resolved->address};
      resolvedLines.push_back("  unit " + std::to_string(du.number) + ", type " + std::to_string(du.type) + ": " +
                              routine.name + " (" + conventionName(routine.convention) + ") from " +
                              resolved->libraryFile.string());
    }
    routines.push_back(std::move(routine));
  }
  run.log.line("Library folders:");
  for (const auto& f : loader.folders()) run.log.line("  " + f.string());
  run.log.line("Routines resolved:");
  for (const auto& l : resolvedLines) run.log.line(l);
  if (!unresolved.empty()) return run.deckFailed(unresolved);

  k.setSimulation(settings.start, settings.stop, settings.step);
  k.setRootFolder(run.environment.executable.parent_path());
  k.setInputFileFolder(run.deckFile.parent_path());
  for (const auto& a : plan.assignments) rt::LogicalUnits::instance().assign(a.logicalUnit, a.file);

  std::vector<SimulationUnit> units;
  for (std::size_t i = 0; i < plan.units.size(); ++i) {
    const PlannedUnit& planned = plan.units[i];
    kernel::Unit& unit = k.addUnit(planned.deck->number, planned.deck->type, routines[i]);
    unit.parameters = planned.parameters;
    unit.inputs = planned.initialValues;
    unit.labels = planned.deck->labels;
    unit.deckDerivatives = planned.deck->derivatives;
    units.push_back(SimulationUnit{&unit, planned.deck, {}});
  }
  for (std::size_t i = 0; i < units.size(); ++i) {
    const DeckUnit& du = *units[i].deck;
    for (std::size_t j = 0; j < du.inputs.size(); ++j) {
      const InputSource& src = du.inputs[j];
      ResolvedSource rs;
      rs.kind = src.kind;
      rs.initial = plan.units[i].initialValues[j];
      if (src.kind == InputSource::Kind::Output) {
        rs.unit = k.findUnit(src.unit);
        rs.output = src.output;
      } else if (src.kind == InputSource::Kind::Name) {
        rs.value = expressions.find(src.name);
        rs.readsOutputs = expressions.dependsOnOutputs(src.name);
      }
      units[i].sources.push_back(rs);
    }
  }

  run.listing.heading("Units:");
  run.listing.line("  unit  type  routine");
  char row[160];
  for (const auto& u : units) {
    std::snprintf(row, sizeof row, "%6d %5d  %-14s %zu parameters, %zu inputs, line %d%s%s", u.unit->number,
                  u.unit->type, u.unit->routine.name.c_str(), u.unit->parameters.size(), u.unit->inputs.size(),
                  u.deck->line, u.deck->label.empty() ? "" : ": ", u.deck->label.c_str());
    run.listing.line(row);
  }
  char times[160];
  std::snprintf(times, sizeof times, "Simulation from %s to %s h, time step %s h; tolerance %s, at most %d passes per step.",
                exactNumber(settings.start).c_str(), exactNumber(settings.stop).c_str(),
                exactNumber(settings.step).c_str(), exactNumber(settings.tolerance).c_str(), settings.maxPasses);
  run.listing.heading(times);
  run.listing.heading("Run:");

  Simulation simulation(std::move(units), expressions, expressions.outputReferences(), settings);
  // Set-up messages concern the deck: they say which line. (The sink keeps its own copy of the units.)
  std::vector<SimulationUnit> sinkUnits;
  for (std::size_t i = 0; i < plan.units.size(); ++i) sinkUnits.push_back(SimulationUnit{k.findUnit(plan.units[i].deck->number), plan.units[i].deck, {}});
  k.setMessageSink([&](const kernel::Message& m) {
    std::string text = formatMessage(m);
    if (simulation.phase() == Phase::SetUp) text += deckLineNote(m, sinkUnits);
    run.listing.line(text);
  });
  const SimulationOutcome outcome = simulation.run();
  k.setMessageSink(nullptr);

  run.listing.heading("Summary:");
  const int steps = stepCount(settings);
  run.listing.line("  " + std::to_string(outcome.stepsDone) + " of " + std::to_string(steps) + " time steps, " +
                   std::to_string(outcome.passes) + " passes; " + std::to_string(outcome.unconvergedSteps) +
                   " steps at the pass limit.");
  run.listing.line("  " + std::to_string(k.errorCount()) + " errors, " + std::to_string(k.warningCount()) + " warnings.");
  run.listing.line(outcome.stoppedByError ? "  The run stopped after a Fatal message at time " + exactNumber(outcome.lastTime) + "."
                                          : "  The run ended at time " + exactNumber(outcome.lastTime) + ".");
  run.log.line("Messages: " + std::to_string(k.errorCount()) + " errors, " + std::to_string(k.warningCount()) + " warnings");
  if (run.environment.console && k.errorCount() > 0) {
    *run.environment.console << "ZOQEXE: " << k.errorCount() << " errors; see " << run.listing.file().string() << '\n';
  }
  return k.errorCount() > 0 ? kSimulationErrors : kSuccess;
}

int runDeck(Run& run) {
  run.log.line("Deck: " + run.deckFile.string());
  std::ifstream in(run.deckFile, std::ios::binary);
  if (!in) return run.deckFailed({DeckError{1, "the deck file \"" + run.deckFile.string() + "\" cannot be read.", ""}});
  std::stringstream text;
  text << in.rdbuf();

  DeckReadResult read = readDeck(text.str());
  run.listing.deckEcho(read.deck.lines);
  run.listing.ignoredStatements(read.deck);
  if (read.error) return run.deckFailed({*read.error});
  try {
    Expressions expressions(read.deck);
    CheckResult checked = checkDeck(read.deck, expressions, run.deckFile);
    if (!checked.errors.empty()) return run.deckFailed(checked.errors);
    return simulate(run, read.deck, expressions, checked.plan);
  } catch (const DeckFault& fault) {
    DeckError e = fault.error;
    if (e.text.empty() && e.line >= 1 && e.line <= static_cast<int>(read.deck.lines.size())) e.text = read.deck.lines[e.line - 1];
    return run.deckFailed({e});
  }
}

}  // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
  CommandLine command;
  bool haveDeck = false;
  for (const auto& arg : arguments) {
    if (isOption(arg, 'N')) command.noPause = true;
    else if (isOption(arg, 'H')) command.hidden = true;
    else if (!haveDeck) {
      command.deck = arg;
      haveDeck = true;
    } else {
      error = "unexpected argument \"" + arg + "\"";
      return std::nullopt;
    }
  }
  if (!haveDeck || command.deck.empty()) {
    error = "no deck given";
    return std::nullopt;
  }
  return command;
}

int runZoqexe(const std::vector<std::string>& arguments, const RunnerEnvironment& environment) {
  std::string error;
  const auto command = parseCommandLine(arguments, error);
  if (!command) {
    if (environment.console) *environment.console << "ZOQEXE: " << error << "\nusage: ZOQEXE \"<deck>\" [/N] [/H]\n";
    return kDeckFailed;
  }
  FolderGuard folderGuard;
  std::error_code ec;
  const std::filesystem::path deckFile = std::filesystem::absolute(command->deck, ec).lexically_normal();
  const std::filesystem::path base = deckFile.parent_path() / deckFile.stem();

  Kernel::instance().reset();
  Listing listing(base.string() + ".LST");
  Log log(base.string() + ".log");
  log.line("Command line: " + quotedCommandLine(arguments));
  listing.line("ZOQEXE stand-in runner, listing of " + deckFile.string());
  std::filesystem::current_path(deckFile.parent_path(), ec);

  Run run{*command, environment, deckFile, listing, log};
  const int status = runDeck(run);

  rt::LogicalUnits::instance().closeAll();
  log.line("Exit status: " + std::to_string(status));
  if (!log.write() && environment.console) *environment.console << "ZOQEXE: cannot write " << log.file().string() << '\n';
  if (!listing.ok() && environment.console) *environment.console << "ZOQEXE: cannot write " << listing.file().string() << '\n';
  return status;
}

}  // namespace zoq::zoqexe
