/*
 * Takes one run from the command line to the exit status. runZoqexe settles all paths and reads
 * the deck before it creates the result files, then runDeck parses and checks the deck and
 * simulate binds routines, fills the kernel's units and steps through time. The functions share a
 * Run, which refers to the listing, the log and the environment, and the process-wide Kernel,
 * which is reset for each run. A deck error at any stage goes through Run::deckFailed. Once the
 * result files are open, the status that runDeck returns passes through finishResultFiles, which
 * can still turn a success into an error.
 */
#include "runner.h"

#include <algorithm>
#include <cctype>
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

// The letter must be given in upper case, as only the argument is converted: "/n" and "/N" both
// match 'N', "/NN" matches nothing. The cast is needed because toupper is undefined for negative
// char values.
bool isOption(const std::string& arg, char letter) {
  return arg.size() == 2 && arg[0] == '/' && std::toupper(static_cast<unsigned char>(arg[1])) == letter;
}

std::string quotedCommandLine(const std::vector<std::string>& arguments) {
  std::string text = "ZOQEXE";
  // The || binds tighter than ?:, so either option goes in bare and anything else in quotes: a.dck
  // and /n give ZOQEXE "a.dck" /n.
  for (const auto& a : arguments) text += isOption(a, 'N') || isOption(a, 'H') ? " " + a : " \"" + a + "\"";
  return text;
}

// Goes back to the folder it was made in when the run ends.
class FolderGuard {
 public:
  FolderGuard() {
    std::error_code ec;
    // If the folder cannot be determined, saved_ stays empty and the destructor leaves the current
    // folder alone.
    saved_ = std::filesystem::current_path(ec);
  }
  ~FolderGuard() {
    // The error code keeps a failed change of folder from throwing out of a destructor.
    std::error_code ec;
    if (!saved_.empty()) std::filesystem::current_path(saved_, ec);
  }

 private:
  std::filesystem::path saved_;
};

// Holds references only, so the environment, listing and log in runZoqexe must outlive it.
struct Run {
  const RunnerEnvironment& environment;
  std::filesystem::path deckFile;
  Listing& listing;
  Log& log;

  // Puts the errors in the listing and on the console, but only their number in the log. It
  // returns the exit status so that a caller can report and leave in one statement.
  int deckFailed(const std::vector<DeckError>& errors) {
    listing.heading("Errors:");
    for (const auto& e : errors) listing.error(e);
    listing.heading("The deck cannot be run: " + countOf(errors.size(), "error") + ".");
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
    // The unit's own line is the fallback, used when the message names no parameter or input or
    // when its index is outside the deck's list. Indexes count from 1: parameter 2 takes its line
    // from parameters[1].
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
  // A message for a unit that is not in the list, such as one reported with unit -1, gets no note.
  return {};
}

// Types to routines, before any unit is called; false (with the errors listed) when one is missing.
bool resolveRoutines(Run& run, const Deck& deck, const RunPlan& plan, std::vector<kernel::Routine>& routines) {
  // The loader ends with this function while the addresses it found are called much later, so the
  // libraries have to stay loaded without it.
  LibraryLoader loader(run.environment.libraryFolders);
  std::vector<DeckError> unresolved;
  run.log.line("Library folders:");
  for (const auto& f : loader.folders()) run.log.line("  " + f.string());
  run.log.line("Routines resolved:");
  for (const auto& planned : plan.units) {
    const DeckUnit& du = *planned.deck;
    // The printer has no table row, so it must be taken out before the findRoutine result below is
    // dereferenced. That dereference relies on the deck holding known types only.
    if (du.type == kColumnPrinterType) {
      routines.push_back({"column printer", kernel::Convention::Query, reinterpret_cast<void*>(&columnPrinterRoutine)});
      continue;
    }
    std::string error;
    auto resolved = loader.resolve(*findRoutine(du.type), error);
    if (!resolved) {
      // The loop goes on after a failure so that one run lists every unit without a routine. Deck
      // lines count from 1, hence the - 1.
      unresolved.push_back(DeckError{du.line, error, deck.lines[du.line - 1]});
      continue;
    }
    // Each resolved unit adds one routine in plan order, and addUnits pairs them by index. After a
    // failure the list has gaps, so it must not be used when the result is false.
    routines.push_back({std::string(resolved->entry.routine), resolved->entry.convention, resolved->address});
    run.log.line("  unit " + std::to_string(du.number) + ", type " + std::to_string(du.type) + ": " +
                 routines.back().name + " (" + conventionName(resolved->entry.convention) + ") from " +
                 resolved->libraryFile.string());
  }
  if (unresolved.empty()) return true;
  run.deckFailed(unresolved);
  return false;
}

// The kernel's units with the deck's values, and where each input takes its value from.
std::vector<SimulationUnit> addUnits(const RunPlan& plan, const std::vector<kernel::Routine>& routines,
                                     const Expressions& expressions) {
  Kernel& k = Kernel::instance();
  std::vector<SimulationUnit> units;
  for (std::size_t i = 0; i < plan.units.size(); ++i) {
    const PlannedUnit& planned = plan.units[i];
    // routines[i] belongs to plan.units[i]; both lists must have the same length and order.
    kernel::Unit& unit = k.addUnit(planned.deck->number, planned.deck->type, routines[i]);
    unit.parameters = planned.parameters;
    unit.inputs = planned.initialValues;
    unit.labels = planned.deck->labels;
    unit.deckDerivatives = planned.deck->derivatives;
    // Keeps pointers to the kernel's unit and to the deck's unit, so both must stay in place until
    // the simulation is over.
    units.push_back(SimulationUnit{&unit, planned.deck, {}});
  }
  // A second loop, because an input may read a unit that comes later in the deck: findUnit can
  // only find it once all units have been added.
  for (std::size_t i = 0; i < units.size(); ++i) {
    const auto& inputs = units[i].deck->inputs;
    for (std::size_t j = 0; j < inputs.size(); ++j) {
      ResolvedSource rs;
      rs.kind = inputs[j].kind;
      rs.initial = plan.units[i].initialValues[j];
      // Stays at its default for inputs that are not connected to an output, but is still added
      // below, so that inputSources keeps one entry per input.
      kernel::InputSource code_source;  // what the kernel's unit-code check of connections compares
      if (rs.kind == InputSource::Kind::Output) {
        rs.unit = k.findUnit(inputs[j].unit);
        rs.output = inputs[j].output;
        code_source = {inputs[j].unit, inputs[j].output};
      } else if (rs.kind == InputSource::Kind::Name) {
        // A pointer to the value, not a copy: gatherInputs reads through it at each call and so
        // sees the latest evaluation. The expressions must therefore outlive the units' sources.
        rs.value = expressions.find(inputs[j].name);
        rs.readsOutputs = expressions.dependsOnOutputs(inputs[j].name);
      }
      units[i].sources.push_back(rs);
      units[i].unit->inputSources.push_back(code_source);
    }
  }
  return units;
}

void listUnits(Listing& listing, const std::vector<SimulationUnit>& units, const SimulationSettings& settings) {
  listing.heading("Units:");
  listing.line("  unit  type  routine");
  // snprintf cuts a row at 199 characters, so a long deck label is shortened rather than written
  // past the buffer.
  char row[200];
  for (const auto& u : units) {
    std::snprintf(row, sizeof row, "%6d %5d  %-14s %zu parameters, %zu inputs, line %d%s%s", u.unit->number,
                  u.unit->type, u.unit->routine.name.c_str(), u.unit->parameters.size(), u.unit->inputs.size(),
                  u.deck->line, u.deck->label.empty() ? "" : ": ", u.deck->label.c_str());
    listing.line(row);
  }
  listing.heading("Simulation from " + exactNumber(settings.start) + " to " + exactNumber(settings.stop) +
                  " h, time step " + exactNumber(settings.step) + " h; tolerance " + exactNumber(settings.tolerance) +
                  ", at most " + std::to_string(settings.maxPasses) + " passes per step.");
}

// Reads the error count after the last calls, so a Fatal message raised there still gives
// kSimulationErrors, although stoppedByError was settled earlier.
int summarize(Run& run, const SimulationOutcome& outcome, const SimulationSettings& settings) {
  const Kernel& k = Kernel::instance();
  run.listing.heading("Summary:");
  run.listing.line("  " + std::to_string(outcome.stepsDone) + " of " + std::to_string(stepCount(settings)) +
                   " time steps, " + std::to_string(outcome.passes) + " passes; " +
                   std::to_string(outcome.unconvergedSteps) + " steps at the pass limit.");
  const std::string messages = countOf(k.errorCount(), "error") + ", " + countOf(k.warningCount(), "warning");
  run.listing.line("  " + messages + ".");
  const std::string time = exactNumber(outcome.lastTime);
  if (outcome.stoppedByError)
    run.listing.line("  The run stopped after a Fatal message at time " + time + ".");
  else if (outcome.stoppedOnRequest)
    run.listing.line("  The run was stopped on request at time " + time + ".");
  else
    run.listing.line("  The run ended at time " + time + ".");
  run.log.line("Messages: " + messages);
  // A requested stop is decided first and returns its own status. Otherwise the errors alone
  // decide: 0 errors and 3 warnings is a success with nothing on the console.
  if (outcome.stoppedOnRequest) {
    run.log.line("Stopped on request at simulated time " + time);
    if (run.environment.console) *run.environment.console << "ZOQEXE: the run was stopped at time " << time << '\n';
    return kStopped;
  }
  if (run.environment.console && k.errorCount() > 0) {
    *run.environment.console << "ZOQEXE: " << countOf(k.errorCount(), "error") << "; see "
                             << run.listing.file().string() << '\n';
  }
  return k.errorCount() > 0 ? kSimulationErrors : kSuccess;
}

int simulate(Run& run, const Deck& deck, Expressions& expressions, const RunPlan& plan) {
  std::vector<kernel::Routine> routines;
  // Nothing has been added to the kernel yet; resolveRoutines has already listed the errors, so
  // only the status is left to return.
  if (!resolveRoutines(run, deck, plan, routines)) return kDeckFailed;

  Kernel& k = Kernel::instance();
  const auto& settings = plan.settings;
  k.setSimulation(settings.start, settings.stop, settings.step);
  k.setRootFolder(run.environment.executable.parent_path());
  k.setInputFileFolder(run.deckFile.parent_path());
  for (const auto& a : plan.assignments) rt::LogicalUnits::instance().assign(a.logicalUnit, a.file);

  // The units are built as an argument, so messages reported while they are added come before the
  // sink below is set.
  Simulation simulation(addUnits(plan, routines, expressions), expressions, expressions.outputReferences(), settings);
  listUnits(run.listing, simulation.units(), settings);
  run.listing.heading("Run:");
  // Set-up messages concern the deck: they say which line.
  k.setMessageSink([&](const kernel::Message& m) {
    std::string text = formatMessage(m);
    // The phase is read when a message arrives, not when the sink is made. SetUp also covers the
    // start-time calls, so their messages carry a deck line too.
    if (simulation.phase() == Phase::SetUp) text += deckLineNote(m, simulation.units());
    run.listing.line(text);
  });
  const SimulationOutcome outcome = simulation.run();
  // The sink refers to locals of this function and must be gone before they are.
  k.setMessageSink(nullptr);
  return summarize(run, outcome, settings);
}

// The deck's text, or why there is none. Only a regular file is a deck: a folder reads as nothing,
// a FIFO blocks for ever and a device may never end.
std::optional<std::string> readDeckFile(const std::filesystem::path& deckFile, std::string& text) {
  std::error_code ec;
  // status follows symbolic links, so a link to a regular file is accepted. With the error code it
  // does not throw; a file that cannot be examined ends up as not regular.
  const auto type = std::filesystem::status(deckFile, ec).type();
  const std::string name = "the deck \"" + deckFile.string() + "\"";
  if (type == std::filesystem::file_type::not_found) return name + " does not exist.";
  if (type != std::filesystem::file_type::regular) return name + " is not a regular file.";
  std::ifstream in(deckFile, std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  // Tests the file stream, not the string stream: an empty file sets the fail bit on the latter
  // only, and so counts as a readable deck with empty text.
  if (!in) return name + " cannot be read.";
  text = read.str();
  return std::nullopt;
}

int runDeck(Run& run, const std::string& text) {
  run.log.line("Deck: " + run.deckFile.string());
  DeckReadResult read = readDeck(text);
  // The echo comes before the test for a read error, so the listing shows the deck lines next to
  // the error.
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
    if (e.text.empty() && e.line >= 1 && e.line <= static_cast<int>(read.deck.lines.size()))
      e.text = read.deck.lines[e.line - 1];
    return run.deckFailed({e});
  }
}

// Closes every file of the run, the listing last so that it can name the files that are not whole;
// a run whose result files are not whole has not succeeded.
int finishResultFiles(int status, Listing& listing, Log& log, const RunnerEnvironment& environment) {
  auto& units = rt::LogicalUnits::instance();
  std::vector<std::filesystem::path> notWhole = units.closeAll(Kernel::kListingUnit);
  for (const auto& file : notWhole) listing.line("*** The file " + file.string() + " was not written whole.");
  // If the listing never opened, the || skips the close and the listing counts as not whole.
  if (!listing.ok() || !units.close(Kernel::kListingUnit)) notWhole.push_back(listing.file());
  // Only a success is lowered; a deck failure or a requested stop keeps its more telling status.
  if (!notWhole.empty() && status == kSuccess) status = kSimulationErrors;
  for (const auto& file : notWhole) log.line("Not written whole: " + file.string());
  log.line("Exit status: " + std::to_string(status));
  // The log already holds its exit status line here, so a failure to write it can only reach the
  // console and the returned status.
  if (!log.write()) {
    notWhole.push_back(log.file());
    if (status == kSuccess) status = kSimulationErrors;
  }
  if (environment.console) {
    for (const auto& file : notWhole) *environment.console << "ZOQEXE: cannot write " << file.string() << '\n';
  }
  return status;
}

// "/" and letters only: an option, never a deck, so that a mistyped option writes no result files at
// the root of the file system.
bool looksLikeOption(const std::string& arg) {
  // "/quiet" is taken for an option, while "/data/a.dck" is not, because of its second slash and
  // its dot. A lone "/" is too short and passes as a deck.
  return arg.size() >= 2 && arg[0] == '/' &&
         std::all_of(arg.begin() + 1, arg.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

}  // namespace

std::string countOf(std::size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
  CommandLine command;
  bool haveDeck = false;
  for (const auto& arg : arguments) {
    // The known options come first because looksLikeOption would match them as well. Repeating one
    // changes nothing.
    if (isOption(arg, 'N'))
      command.noPause = true;
    else if (isOption(arg, 'H'))
      command.hidden = true;
    else if (looksLikeOption(arg)) {
      error = "unknown option \"" + arg + "\"";
      return std::nullopt;
    } else if (!haveDeck) {
      command.deck = arg;
      haveDeck = true;
    } else {
      error = "unexpected argument \"" + arg + "\"";
      return std::nullopt;
    }
  }
  // An empty argument also sets haveDeck, so the name itself has to be tested too.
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
  // Made before the folder changes, so that each return below restores the caller's folder.
  FolderGuard folderGuard;
  std::error_code ec;
  const std::filesystem::path deckFile = std::filesystem::absolute(command->deck, ec).lexically_normal();
  // The program's and the library folders' paths are the caller's: a relative one means the folder
  // the run starts in, never one beside the deck, whose folder the run changes to.
  RunnerEnvironment runEnvironment = environment;
  runEnvironment.executable = std::filesystem::absolute(environment.executable, ec).lexically_normal();
  for (auto& folder : runEnvironment.libraryFolders) folder = std::filesystem::absolute(folder, ec).lexically_normal();
  // The endings are appended to the stem as text: a.v2.dck gives a.v2.LST, where replace_extension
  // on the stem would drop the .v2.
  const std::filesystem::path base = deckFile.parent_path() / deckFile.stem();
  const std::filesystem::path listingFile = base.string() + ".LST", logFile = base.string() + ".log";
  for (const auto& result : {listingFile, logFile}) {
    // Comparing paths works even for files that do not exist; equivalent finds the same file under
    // another name, such as a link, and gives false when it cannot compare.
    if (result == deckFile || std::filesystem::equivalent(result, deckFile, ec)) {
      // Writing the result would overwrite the deck itself.
      if (environment.console)
        *environment.console << "ZOQEXE: the deck " << deckFile.string() << " has the name of its own result file\n";
      return kDeckFailed;
    }
  }

  // A deck that cannot be read leaves no result files.
  std::string deckText;
  if (const auto fault = readDeckFile(deckFile, deckText)) {
    if (environment.console) *environment.console << "ZOQEXE: " << *fault << '\n';
    return kDeckFailed;
  }

  // Kernel state outlives a run in the same process, and the error count decides the exit status,
  // so the reset comes before any output or call.
  Kernel::instance().reset();
  Listing listing(listingFile);
  Log log(logFile);
  log.line("Command line: " + quotedCommandLine(arguments));
  listing.line("ZOQEXE stand-in runner, listing of " + deckFile.string());
  // Relative names opened during the run now start at the deck's folder. The deck and result paths
  // were made absolute above and are not affected.
  std::filesystem::current_path(deckFile.parent_path(), ec);

  Run run{runEnvironment, deckFile, listing, log};
  const int status = runDeck(run, deckText);

  return finishResultFiles(status, listing, log, environment);
}

}  // namespace zoq::zoqexe
