// The driving side of the stand-in kernel: what a runner (ZOQEXE) or the test kit uses to set up
// units and call their type routines. Components never include this; they see only the routines of
// kernel_interface/zoq_kernel.h.
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "zoq_component.h"

namespace zoq::kernel {

enum class Convention { Query, Info };

// A type routine as the kernel calls it.
struct Routine {
  std::string name;  // export name, e.g. "TYPE997"
  Convention convention = Convention::Query;
  void* address = nullptr;  // a zoq_query_routine or a zoq_info_routine
};

enum class CallKind { VersionSigning, FirstCall, StartTime, Iteration, EndOfStep, LastCall };

// Answers of the call-kind questions for one call; `Kernel::call` derives them from a CallKind,
// the test kit may set them freely.
struct CallFlags {
  bool versionSigning = false;
  bool firstCall = false;
  bool startTime = false;
  bool reReadParameters = false;
  bool endOfStep = false;
  bool lastCall = false;
  int iteration = 0;  // GETTIMESTEPITERATION, INFO(7) of ordinary calls
};

enum class Severity { Error, Warning, Notice };

struct Message {
  enum class Subject { None, Parameter, Input };
  double time = 0;
  int unit = -1;
  int type = -1;
  std::string severityWord;  // as given, without trailing blanks ("Fatal", "FATAL", "Warning", ...)
  Severity severity = Severity::Notice;
  std::string text;  // without trailing blanks
  Subject subject = Subject::None;
  int index = 0;  // parameter or input index for those subjects
};

// Where an input of the deck takes its value from: output `output` of unit `unit`, or nothing (0, 0).
struct InputSource {
  int unit = 0;
  int output = 0;
};

// One unit of the deck and everything the kernel keeps of it between calls.
struct Unit {
  int number = 0;
  int type = 0;
  Routine routine;

  // As the deck gives them.
  std::vector<double> parameters;
  std::vector<double> inputs;
  std::vector<InputSource> inputSources;  // one per input where the runner knows them; RCHECK compares codes
  std::vector<std::string> labels;  // label 1 first
  int deckDerivatives = 0;

  // Kept between calls.
  std::vector<double> outputs;
  std::vector<double> staticStore;  // SETNUMBERSTOREDVARIABLES / SET- and GETSTATICARRAYVALUE
  std::vector<double> storage;      // SETSTORAGESIZE / SET- and GETSTORAGEVARS
  std::array<zoq_int, ZOQ_INFO_SIZE> info{};
  // What an INFO-array routine is handed: the parameters and inputs with zeros beyond them, kept from
  // call to call so that only the values themselves are copied each time.
  std::vector<double> paddedParameters, paddedInputs;

  // What the unit declared (-1: not declared).
  int typeVersion = -1;
  int declaredParameters = -1;
  int declaredInputs = -1;
  int declaredOutputs = -1;
  int declaredDerivatives = -1;
  int iterationMode = -1;
  int declaredDiscreteControls = -1;
  int declaredDynamic = 0;
  int checkedInputs = -1;  // the inputs the type takes, as its TYPECK code 1 said (-1: any, or not said)
  std::vector<std::string> inputUnits;   // unit codes, "" where not declared
  std::vector<std::string> outputUnits;
};

class Kernel {
 public:
  // The one kernel of the process (the components' routines reach it through globals). A plain
  // object rather than a function's static: every stored-value call asks for it, and needs no guard.
  static Kernel& instance() { return instance_; }

  // Forgets every unit, message and error; closes and forgets the logical units.
  void reset();

  void setSimulation(double start, double stop, double step);
  double startTime() const { return start_; }
  double stopTime() const { return stop_; }
  double timeStep() const { return step_; }

  void setRootFolder(const std::filesystem::path& folder) { rootFolder_ = folder; }
  void setInputFileFolder(const std::filesystem::path& folder) { inputFolder_ = folder; }
  const std::filesystem::path& rootFolder() const { return rootFolder_; }
  const std::filesystem::path& inputFileFolder() const { return inputFolder_; }

  // The listing file's logical unit; the runner assigns and opens it.
  static constexpr int kListingUnit = 6;

  // Adds a unit (numbers are unique); the reference stays valid until reset.
  Unit& addUnit(int number, int type, Routine routine);
  Unit* findUnit(int number);
  std::deque<Unit>& units() { return units_; }

  // Calls the unit's routine for one kind of call at `time`. An iteration call carries the re-read
  // flag when another unit of the same routine was called since this unit's last call.
  void call(Unit& unit, CallKind kind, double time, int iteration = 0);
  // Calls with the call-kind answers as given. For an INFO-array routine, INFO(7), INFO(8) and
  // INFO(13) follow the flags unless `keepInfo` is set, in which case unit.info is passed as it is.
  void callWithFlags(Unit& unit, const CallFlags& flags, double time, bool keepInfo = false);
  // The value the INFO-array routine returned at its last call.
  zoq_int lastInfoResult() const { return lastInfoResult_; }

  // The checks of the deck against the unit's first-call declarations: counts, version,
  // derivatives. Each failure is a Fatal message. Returns true when all passed.
  bool checkDeclarations(Unit& unit);
  // Compares the unit code each input declared with the code of the output it is connected to
  // (where both are declared): a mismatch is a Warning. checkDeclarations runs it.
  void checkConnectionCodes(Unit& unit);

  // Messages, in the order they came. The sink, when set, sees each as it comes.
  void report(Message message);
  void reportFatal(int unit, int type, std::string text);
  void reportWarning(int unit, int type, std::string text);
  const std::vector<Message>& messages() const { return messages_; }
  void setMessageSink(std::function<void(const Message&)> sink) { sink_ = std::move(sink); }
  bool errorFound() const { return errorFound_; }
  int errorCount() const { return errors_; }
  int warningCount() const { return warnings_; }

  // State of the call in progress (for the module functions).
  Unit* currentUnit() { return current_; }
  const CallFlags& currentFlags() const { return flags_; }
  double currentTime() const { return time_; }

 private:
  Kernel() = default;
  static Kernel instance_;

  double start_ = 0, stop_ = 0, step_ = 1;
  std::filesystem::path rootFolder_, inputFolder_;
  std::deque<Unit> units_;
  std::vector<std::pair<void*, int>> lastUnitOfRoutine_;  // routine address -> last unit number called
  std::vector<Message> messages_;
  std::function<void(const Message&)> sink_;
  bool errorFound_ = false;
  int errors_ = 0, warnings_ = 0;

  Unit* current_ = nullptr;
  CallFlags flags_;
  double time_ = 0;
  zoq_int lastInfoResult_ = 0;
  static double* paddedCopy(std::vector<double>& padded, const std::vector<double>& values);

  friend struct KernelAccess;
};

// Classifies a severity word: "Fatal" in any case is an error, "Warning" in any case a warning.
Severity classifySeverity(std::string_view word);

}  // namespace zoq::kernel
