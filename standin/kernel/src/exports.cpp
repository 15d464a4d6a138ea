// The kernel routines that component libraries import, over the state of zoq::kernel::Kernel.
//
// Every index a component passes is checked: an index out of range is a Fatal message and nothing is
// written. Texts come blank-padded with their lengths; texts given back are blank-padded to the
// caller's buffer.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "current_static_store.h"
#include "data_files.h"
#include "psychrometrics.h"
#include "zoq_kernel.h"
#include "zoqkernel/kernel.h"
#include "zoqrt/units.h"

using zoq::kernel::currentStaticStore;
using zoq::kernel::Kernel;
using zoq::kernel::Message;
using zoq::kernel::Unit;

namespace {

Kernel& kernel() { return Kernel::instance(); }

// Drops blanks and NULs at the end only; leading blanks stay. The set is built with an explicit
// length of 2, because a plain C string would end before its NUL. A text of nothing but padding
// gives an empty string.
std::string trimmed(const char* text, zoq_strlen length) {
  if (!text || length <= 0) return {};
  std::string_view view(text, static_cast<std::size_t>(length));
  const auto end = view.find_last_not_of(std::string_view(" \0", 2));
  return end == std::string_view::npos ? std::string{} : std::string(view.substr(0, end + 1));
}

// Fills a text result; false when the text does not fit (the buffer then holds what fits).
bool fillText(char* buffer, zoq_strlen length, std::string_view text) {
  // Without a buffer nothing can be written, so only an empty text counts as fitting.
  if (!buffer || length <= 0) return text.empty();
  const std::size_t room = static_cast<std::size_t>(length);
  const std::size_t n = std::min(room, text.size());
  std::memcpy(buffer, text.data(), n);
  std::memset(buffer + n, ' ', room - n);
  return text.size() <= room;
}

// Outside a call there is no unit, and -1 stands in its place in messages.
int currentUnitNumber() {
  Unit* unit = kernel().currentUnit();
  return unit ? unit->number : -1;
}
int currentTypeNumber() {
  Unit* unit = kernel().currentUnit();
  return unit ? unit->type : -1;
}

// Charges the message to the unit being called, even when the text is about another unit. Routines
// that get unit and type from their caller use reportFatal directly.
void fatal(std::string text) { kernel().reportFatal(currentUnitNumber(), currentTypeNumber(), std::move(text)); }

// The unit being called, or a Fatal message naming the routine when there is none.
Unit* callingUnit(const char* routine) {
  Unit* unit = kernel().currentUnit();
  if (!unit) kernel().reportFatal(-1, -1, std::string(routine) + " was called outside a call of a type routine.");
  return unit;
}

// The unit that INFO(1) names, or a Fatal message.
Unit* infoUnit(const zoq_int* info, const char* routine) {
  // The unit is looked up by number among all units, so it need not be the one being called. With
  // a null info the message carries -1 for unit and type.
  Unit* unit = info ? kernel().findUnit(info[ZOQ_INFO_UNIT - 1]) : nullptr;
  if (!unit) {
    kernel().reportFatal(info ? info[ZOQ_INFO_UNIT - 1] : -1, info ? info[ZOQ_INFO_TYPE - 1] : -1,
                         std::string(routine) + ": INFO(1) names no unit of the deck.");
  }
  return unit;
}

bool indexInRange(const char* routine, const char* what, zoq_int index, std::size_t count) {
  // The sign is tested before the cast, which would turn a negative index into a huge one. An
  // empty list refuses every index and reports the range as 1..0.
  if (index >= 1 && static_cast<std::size_t>(index) <= count) return true;
  fatal(std::string(routine) + ": " + what + " index " + std::to_string(index) + " is outside 1.." +
        std::to_string(count) + ".");
  return false;
}

// Why a stored value could not be reached: no unit is calling, or the index is outside its store.
// Kept out of the stored-value routines, whose common path is then one test and a load or store.
[[gnu::noinline, gnu::cold]] void reportStoredValueFault(const char* routine, zoq_int index) {
  // Outside a call the current store is empty, so both faults arrive here by the same failed test.
  // callingUnit reports the first; otherwise indexInRange repeats the test on the unit's own store
  // and words the message.
  if (Unit* unit = callingUnit(routine)) indexInRange(routine, "stored value", index, unit->staticStore.size());
}

// The member pointer selects which count to set, so the one-line setters below share the test for
// a calling unit. The value is stored as it comes; Kernel::checkDeclarations compares parameters
// and inputs with the deck later and takes a negative count as not declared.
void declare(int Unit::*field, const zoq_int* n) {
  if (Unit* unit = callingUnit("SETNUMBEROF...")) unit->*field = *n;
}

void setUnitCode(std::vector<std::string> Unit::*codes, const char* routine, const zoq_int* index,
                 const char* code, zoq_strlen length) {
  Unit* unit = callingUnit(routine);
  if (!unit) return;
  // The upper bound keeps a wild index from growing the list without limit.
  if (*index < 1 || *index > 100000) {
    fatal(std::string(routine) + ": index " + std::to_string(*index) + " is out of range.");
    return;
  }
  auto& list = unit->*codes;
  // Codes may come in any order. Setting index 3 in an empty list leaves entries 1 and 2 as empty
  // strings, which checkConnectionCodes passes over.
  if (list.size() < static_cast<std::size_t>(*index)) list.resize(*index);
  list[*index - 1] = trimmed(code, length);
}

// The severity word is kept as written and also classified: "Fatal" in any case of letters counts
// as an error, an unknown word as a notice. Outside a call the message still goes out, with unit
// and type -1.
void reportBad(Message::Subject subject, const zoq_int* index, const char* severity, const char* message,
               zoq_strlen severityLength, zoq_strlen messageLength) {
  Message m;
  m.time = kernel().currentTime();
  m.unit = currentUnitNumber();
  m.type = currentTypeNumber();
  m.severityWord = trimmed(severity, severityLength);
  m.severity = zoq::kernel::classifySeverity(m.severityWord);
  m.text = trimmed(message, messageLength);
  m.subject = subject;
  m.index = *index;
  kernel().report(std::move(m));
}

// The grid of the data file on logical unit lu, or a Fatal message.
const zoq::kernel::GridData* dataGrid(const char* routine, int lu, int nind, const zoq_int* nx, int ny, int unit,
                                      int type) {
  // The logical unit serves only to find the file name; the grid itself comes from loadGrid and
  // its cache, so repeated calls with the same shape do not read the file again.
  auto file = zoq::rt::LogicalUnits::instance().fileName(lu);
  if (!file) {
    kernel().reportFatal(unit, type,
                         std::string(routine) + ": no data file is assigned to logical unit " + std::to_string(lu) + ".");
    return nullptr;
  }
  // Interpolation visits 2^nind grid corners; no data file of a component has more than a few variables.
  constexpr int kMostIndependents = 10;
  // Must stand before the vector is built from nx, whose length is nind. At the limit of 10
  // variables a call visits 1024 corners. The counts inside nx are checked by parseGrid.
  if (nind < 1 || nind > kMostIndependents || ny < 1) {
    kernel().reportFatal(unit, type, std::string(routine) + ": the call asks for " + std::to_string(nind) +
                                         " independent and " + std::to_string(ny) + " dependent values.");
    return nullptr;
  }
  // Read by name, not through the unit: noted so that no printer writes over it during the run.
  zoq::rt::LogicalUnits::instance().noteRead(lu);
  std::string error;
  // The grid belongs to the cache and lives until Kernel::reset clears it; callers use it at once
  // and do not keep it.
  const auto* grid = zoq::kernel::loadGrid(*file, std::vector<int>(nx, nx + nind), ny, error);
  if (!grid) kernel().reportFatal(unit, type, std::string(routine) + ": " + error);
  return grid;
}

}  // namespace

extern "C" {

void SETTYPEVERSION(const zoq_int* version) { declare(&Unit::typeVersion, version); }
void SETNUMBEROFPARAMETERS(const zoq_int* n) { declare(&Unit::declaredParameters, n); }
void SETNUMBEROFINPUTS(const zoq_int* n) { declare(&Unit::declaredInputs, n); }
void SETNUMBEROFDERIVATIVES(const zoq_int* n) { declare(&Unit::declaredDerivatives, n); }
void SETITERATIONMODE(const zoq_int* mode) { declare(&Unit::iterationMode, mode); }
void SETNUMBEROFDISCRETECONTROLS(const zoq_int* n) { declare(&Unit::declaredDiscreteControls, n); }

void SETNUMBEROFOUTPUTS(const zoq_int* n) {
  Unit* unit = callingUnit("SETNUMBEROFOUTPUTS");
  if (!unit) return;
  if (*n < 0) {
    fatal("SETNUMBEROFOUTPUTS: a negative number of outputs.");
    return;
  }
  unit->declaredOutputs = *n;
  // Sets the range that SETOUTPUTVALUE accepts. Values already present below the new size are
  // kept, new ones start at 0.
  unit->outputs.resize(static_cast<std::size_t>(*n), 0.0);
}

void SETNUMBERSTOREDVARIABLES(const zoq_int* nStatic, const zoq_int* nDynamic) {
  Unit* unit = callingUnit("SETNUMBERSTOREDVARIABLES");
  if (!unit) return;
  if (*nStatic < 0 || *nDynamic < 0) {
    fatal("SETNUMBERSTOREDVARIABLES: a negative number of stored values.");
    return;
  }
  // The resize may move the values to other memory. The current store must follow at once, or the
  // stored-value routines would go on using the old address and size. Values already stored below
  // the new size are kept.
  unit->staticStore.resize(static_cast<std::size_t>(*nStatic), 0.0);
  currentStaticStore.follow(*unit);
  unit->declaredDynamic = *nDynamic;
}

void SETINPUTUNITS(const zoq_int* index, const char* code, zoq_strlen length) {
  setUnitCode(&Unit::inputUnits, "SETINPUTUNITS", index, code, length);
}
void SETOUTPUTUNITS(const zoq_int* index, const char* code, zoq_strlen length) {
  setUnitCode(&Unit::outputUnits, "SETOUTPUTUNITS", index, code, length);
}

void SETOUTPUTVALUE(const zoq_int* index, const double* value) {
  Unit* unit = kernel().currentUnit();
  // The valid case is settled without building any text. Only a failed test goes on to find out
  // why.
  if (unit && *index >= 1 && static_cast<std::size_t>(*index) <= unit->outputs.size()) {
    unit->outputs[*index - 1] = *value;
    return;
  }
  // callingUnit has reported a missing unit when it returns null, so unit is used here only when
  // it is set.
  if (callingUnit("SETOUTPUTVALUE")) indexInRange("SETOUTPUTVALUE", "output", *index, unit->outputs.size());
}

void SETSTATICARRAYVALUE(const zoq_int* index, const double* value) {
  // One compare covers both ends: index 0 wraps to the largest unsigned value and a negative index
  // to one close to it, and neither is below the size.
  if (currentStaticStore.holds(*index)) {
    currentStaticStore.values[*index - 1] = *value;
    return;
  }
  reportStoredValueFault("SETSTATICARRAYVALUE", *index);
}

void FOUNDBADPARAMETER(const zoq_int* index, const char* severity, const char* message, zoq_strlen severityLength,
                       zoq_strlen messageLength) {
  reportBad(Message::Subject::Parameter, index, severity, message, severityLength, messageLength);
}

void FOUNDBADINPUT(const zoq_int* index, const char* severity, const char* message, zoq_strlen severityLength,
                   zoq_strlen messageLength) {
  reportBad(Message::Subject::Input, index, severity, message, severityLength, messageLength);
}

// Here the message comes before the severity, the reverse of FOUNDBADPARAMETER and FOUNDBADINPUT,
// and the two lengths follow the same order. Unit and type are the caller's own words, not those
// of the unit being called.
void MESSAGES(const zoq_int* /*code*/, const char* message, const char* severity, const zoq_int* unit,
              const zoq_int* type, zoq_strlen messageLength, zoq_strlen severityLength) {
  Message m;
  m.time = kernel().currentTime();
  m.unit = *unit;
  m.type = *type;
  m.severityWord = trimmed(severity, severityLength);
  m.severity = zoq::kernel::classifySeverity(m.severityWord);
  m.text = trimmed(message, messageLength);
  kernel().report(std::move(m));
}

void TYPECK(const zoq_int* code, zoq_int* info, const zoq_int* a, const zoq_int* b, const zoq_int* c) {
  // Some callers may pass no INFO array; the message is then charged to the unit being called.
  // Code 1 does need the array, and infoUnit reports its absence.
  const int unitNumber = info ? info[ZOQ_INFO_UNIT - 1] : currentUnitNumber();
  const int type = info ? info[ZOQ_INFO_TYPE - 1] : currentTypeNumber();
  auto say = [&](std::string text) { kernel().reportFatal(unitNumber, type, std::move(text)); };
  switch (*code) {
    case 1: {
      Unit* unit = infoUnit(info, "TYPECK");
      if (!unit) return;
      // A difference is reported but does not end the check, so one call can give up to three
      // messages.
      auto compare = [&](const char* what, int expected, std::size_t given) {
        if (static_cast<std::size_t>(expected) != given) {
          say("The type takes " + std::to_string(expected) + " " + what + " but the deck gives " +
              std::to_string(given) + ".");
        }
      };
      // Kept for RCHECK, which must know how many inputs the type's code list covers. A negative
      // count is stored as -1, which sets no limit there.
      unit->checkedInputs = *a >= 0 ? *a : -1;
      // A count of -1 skips the comparison, so the deck may give any number of inputs.
      if (*a != -1) compare("inputs", *a, unit->inputs.size());
      compare("parameters", *b, unit->parameters.size());
      compare("derivatives", *c, static_cast<std::size_t>(unit->deckDerivatives));
      return;
    }
    // The message is built by hand because reportFatal sets neither subject nor index, which tie
    // it to the parameter in b. Without a positive b it names no parameter.
    case -4: {
      Message m;
      m.time = kernel().currentTime();
      m.unit = unitNumber;
      m.type = type;
      m.severityWord = "Fatal";
      m.severity = zoq::kernel::Severity::Error;
      m.text = *b > 0 ? "Parameter " + std::to_string(*b) + " is out of its range." : "A parameter is out of its range.";
      if (*b > 0) {
        m.subject = Message::Subject::Parameter;
        m.index = *b;
      }
      kernel().report(std::move(m));
      return;
    }
    case -6: say("Only one unit of this type may stand in a deck."); return;
    case -2: say("A model limit was reached or an input is bad; the lines before this tell more."); return;
    default: say("The type check reported code " + std::to_string(*code) + "."); return;
  }
}

void RCHECK(zoq_int* info, const char* inputCodes, const char* outputCodes, zoq_strlen inputCodeLength,
            zoq_strlen outputCodeLength) {
  Unit* unit = infoUnit(info, "RCHECK");
  if (!unit) return;
  // The codes lie end to end in fields of equal width, without separators: with a width of 3, the
  // second code takes characters 3 to 5. A null list or a width of 0 gives no codes, and the
  // connection check then has nothing to compare.
  auto read = [](const char* codes, zoq_strlen length, int count) {
    std::vector<std::string> list;
    for (int i = 0; codes && length > 0 && i < count; ++i) list.push_back(trimmed(codes + i * length, length));
    return list;
  };
  // The type's code list holds the inputs it takes: a deck that gives more (which TYPECK reported)
  // must not make the kernel read past the list.
  int inputs = info[ZOQ_INFO_NIN - 1];
  // INFO holds the number of inputs in the deck. If the deck gives 8 and the type told TYPECK 6,
  // only 6 codes are read. This works only when TYPECK has run before RCHECK.
  if (unit->checkedInputs >= 0) inputs = std::min(inputs, unit->checkedInputs);
  unit->inputUnits = read(inputCodes, inputCodeLength, inputs);
  // The kernel does not fill this entry before a call, so the routine must have set its number of
  // outputs by now.
  unit->outputUnits = read(outputCodes, outputCodeLength, info[ZOQ_INFO_NOUT - 1]);
}

void LINKCK(const char* routine, const char* callee, const zoq_int* /*one*/, const zoq_int* type,
            zoq_strlen routineLength, zoq_strlen calleeLength) {
  kernel().reportFatal(currentUnitNumber(), *type,
                       "Routine " + trimmed(routine, routineLength) + " could not call " +
                           trimmed(callee, calleeLength) + ".");
}

void INTERPOLATEDATA(const zoq_int* lu, const zoq_int* nind, const zoq_int* nx, const zoq_int* ny, const double* x,
                     double* y) {
  const auto* grid = dataGrid("INTERPOLATEDATA", *lu, *nind, nx, *ny, currentUnitNumber(), currentTypeNumber());
  if (!grid) {
    // After a failure the results read as 0 rather than as whatever the caller's array held. A
    // negative count fills nothing.
    std::fill(y, y + std::max<zoq_int>(0, *ny), 0.0);
    return;
  }
  zoq::kernel::interpolate(*grid, x, y);
}

zoq_int DYNAMICDATA(const zoq_int* lu, const zoq_int* nind, const zoq_int* nx, const zoq_int* ny, const float* x,
                    float* y, zoq_int* info) {
  const int unit = info ? info[ZOQ_INFO_UNIT - 1] : currentUnitNumber();
  const int type = info ? info[ZOQ_INFO_TYPE - 1] : currentTypeNumber();
  const auto* grid = dataGrid("DYNAMICDATA", *lu, *nind, nx, *ny, unit, type);
  // Unlike INTERPOLATEDATA, a failure leaves y as it was; the result of 0 is what tells the
  // caller.
  if (!grid) return 0;
  // The caller works in single precision and interpolate in double, so both arrays pass through
  // copies. dataGrid has already made sure that nind and ny are at least 1.
  std::vector<double> xd(x, x + *nind), yd(static_cast<std::size_t>(*ny));
  zoq::kernel::interpolate(*grid, xd.data(), yd.data());
  for (int i = 0; i < *ny; ++i) y[i] = static_cast<float>(yd[i]);
  return 1;
}

void MOISTAIRPROPERTIES(const zoq_int* unit, const zoq_int* type, const zoq_int* /*units*/, const zoq_int* mode,
                        const zoq_int* /*option*/, double* psy, const zoq_int* /*option2*/, zoq_int* status) {
  // The negated comparison also catches a NaN, which a plain "<= 0" would let through; infinity
  // needs the second test.
  if (!(psy[0] > 0) || !std::isfinite(psy[0])) {
    kernel().reportFatal(*unit, *type, "MOISTAIRPROPERTIES: the pressure of " + std::to_string(psy[0]) +
                                           " atm is not above 0.");
    if (status) *status = 2;
    return;
  }
  // Only five of the nine places are read: pressure, dry bulb, relative humidity, humidity ratio
  // and enthalpy. Wet bulb, dew point, specific volume and density are results only.
  zoq::kernel::MoistAir air;
  air.pressureAtm = psy[0];
  air.dryBulb = psy[1];
  air.relativeHumidity = psy[3];
  air.humidityRatio = psy[5];
  air.enthalpy = psy[6];
  const auto result = zoq::kernel::completeMoistAir(*mode, air);
  // Leaves psy untouched, as the pressure test above does.
  if (result == zoq::kernel::MoistAirResult::BadMode) {
    kernel().reportFatal(*unit, *type, "MOISTAIRPROPERTIES: mode " + std::to_string(*mode) + " is not known.");
    if (status) *status = 2;
    return;
  }
  const double values[9] = {air.pressureAtm,   air.dryBulb,  air.wetBulb,        air.relativeHumidity, air.dewPoint,
                            air.humidityRatio, air.enthalpy, air.specificVolume, air.density};
  // Writes all nine places, so psy must have room for them and the given values are overwritten
  // with those of the completed state.
  std::copy(values, values + 9, psy);
  // Status is 0 for a normal result, 1 when the state was saturated and 2 for the failures above.
  // The caller may pass null to do without it.
  if (status) *status = result == zoq::kernel::MoistAirResult::Saturated ? 1 : 0;
}

void SETSTORAGESIZE(const zoq_int* n, zoq_int* info) {
  Unit* unit = infoUnit(info, "SETSTORAGESIZE");
  if (!unit) return;
  if (*n < 0) {
    kernel().reportFatal(unit->number, unit->type, "SETSTORAGESIZE: a negative storage size.");
    return;
  }
  // Uses assign, not resize: a repeated call sets every stored value back to 0, whereas
  // SETNUMBERSTOREDVARIABLES keeps what is there.
  unit->storage.assign(static_cast<std::size_t>(*n), 0.0);
}

void SETSTORAGEVARS(const double* values, const zoq_int* n, zoq_int* info) {
  Unit* unit = infoUnit(info, "SETSTORAGEVARS");
  if (!unit) return;
  // The negative case must come first, since the cast would hide it. Fewer values than the storage
  // holds are accepted; they go to its start and the rest stays as it was.
  if (*n < 0 || static_cast<std::size_t>(*n) > unit->storage.size()) {
    kernel().reportFatal(unit->number, unit->type,
                         "SETSTORAGEVARS: " + std::to_string(*n) + " values do not fit the " +
                             std::to_string(unit->storage.size()) + " stored values of the unit.");
    return;
  }
  std::copy(values, values + *n, unit->storage.begin());
}

void GETSTORAGEVARS(double* values, const zoq_int* n, zoq_int* info) {
  Unit* unit = infoUnit(info, "GETSTORAGEVARS");
  if (!unit) return;
  // On failure the caller's array is not written.
  if (*n < 0 || static_cast<std::size_t>(*n) > unit->storage.size()) {
    kernel().reportFatal(unit->number, unit->type,
                         "GETSTORAGEVARS: " + std::to_string(*n) + " values asked of the " +
                             std::to_string(unit->storage.size()) + " stored values of the unit.");
    return;
  }
  std::copy(unit->storage.begin(), unit->storage.begin() + *n, values);
}

double ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIME(void) { return kernel().currentTime(); }
double ZOQMIXFUNCTIONS_mp_GETSIMULATIONSTARTTIME(void) { return kernel().startTime(); }
double ZOQMIXFUNCTIONS_mp_GETSIMULATIONSTOPTIME(void) { return kernel().stopTime(); }
double ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIMESTEP(void) { return kernel().timeStep(); }
zoq_int ZOQMIXFUNCTIONS_mp_GETCURRENTUNIT(void) { return currentUnitNumber(); }
zoq_int ZOQMIXFUNCTIONS_mp_GETCURRENTTYPE(void) { return currentTypeNumber(); }
// The flags are set at the start of each call and stay after it ends, so outside a call this and
// the yes-or-no answers below still describe the last one.
zoq_int ZOQMIXFUNCTIONS_mp_GETTIMESTEPITERATION(void) { return kernel().currentFlags().iteration; }
zoq_int ZOQMIXFUNCTIONS_mp_GETLISTINGFILELOGICALUNIT(void) { return Kernel::kListingUnit; }

zoq_logical ZOQMIXFUNCTIONS_mp_GETISVERSIONSIGNINGTIME(void) { return kernel().currentFlags().versionSigning; }
zoq_logical ZOQMIXFUNCTIONS_mp_GETISFIRSTCALLOFSIMULATION(void) { return kernel().currentFlags().firstCall; }
zoq_logical ZOQMIXFUNCTIONS_mp_GETISSTARTTIME(void) { return kernel().currentFlags().startTime; }
zoq_logical ZOQMIXFUNCTIONS_mp_GETISREREADPARAMETERS(void) { return kernel().currentFlags().reReadParameters; }
zoq_logical ZOQMIXFUNCTIONS_mp_GETISENDOFTIMESTEP(void) { return kernel().currentFlags().endOfStep; }
zoq_logical ZOQMIXFUNCTIONS_mp_GETISLASTCALLOFSIMULATION(void) { return kernel().currentFlags().lastCall; }
zoq_logical ZOQMIXFUNCTIONS_mp_ERRORFOUND(void) { return kernel().errorFound(); }

double ZOQMIXFUNCTIONS_mp_GETPARAMETERVALUE(const zoq_int* index) {
  Unit* unit = callingUnit("GETPARAMETERVALUE");
  // The unit is tested first, so the index is looked at only when there is a list to check it
  // against. Either failure has been reported by the time 0 is returned.
  if (!unit || !indexInRange("GETPARAMETERVALUE", "parameter", *index, unit->parameters.size())) return 0;
  return unit->parameters[*index - 1];
}

double ZOQMIXFUNCTIONS_mp_GETINPUTVALUE(const zoq_int* index) {
  Unit* unit = callingUnit("GETINPUTVALUE");
  if (!unit || !indexInRange("GETINPUTVALUE", "input", *index, unit->inputs.size())) return 0;
  return unit->inputs[*index - 1];
}

double ZOQMIXFUNCTIONS_mp_GETOUTPUTVALUE(const zoq_int* index) {
  Unit* unit = callingUnit("GETOUTPUTVALUE");
  if (!unit || !indexInRange("GETOUTPUTVALUE", "output", *index, unit->outputs.size())) return 0;
  return unit->outputs[*index - 1];
}

double ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(const zoq_int* index) {
  // The ground models ask this about a million times a step: the common path is one test.
  if (currentStaticStore.holds(*index)) return currentStaticStore.values[*index - 1];
  // The result is 0 whether no unit is calling or the index is out of range; only the message
  // tells them apart.
  reportStoredValueFault("GETSTATICARRAYVALUE", *index);
  return 0;
}

// A Fortran function with a text result receives the caller's buffer and its length ahead of its
// own arguments. The result is set to blanks before a missing file is reported; a name that is too
// long leaves its first characters in the buffer.
void ZOQMIXFUNCTIONS_mp_GETLUFILENAME(char* result, zoq_strlen resultLength, const zoq_int* lu) {
  auto file = zoq::rt::LogicalUnits::instance().fileName(*lu);
  if (!file) {
    fillText(result, resultLength, "");
    fatal("GETLUFILENAME: no file is assigned to logical unit " + std::to_string(*lu) + ".");
    return;
  }
  if (!fillText(result, resultLength, file->string())) {
    fatal("GETLUFILENAME: the file name of logical unit " + std::to_string(*lu) + " is longer than " +
          std::to_string(resultLength) + " characters.");
  }
}

void ZOQMIXFUNCTIONS_mp_GETLABEL(char* result, zoq_strlen resultLength, const zoq_int* unitNumber, const zoq_int* n) {
  // Blanked first, so the early returns below leave a defined result. The labels may be those of
  // any unit in the deck, while a message is charged to the unit that asks.
  fillText(result, resultLength, "");
  Unit* unit = kernel().findUnit(*unitNumber);
  if (!unit) {
    fatal("GETLABEL: there is no unit " + std::to_string(*unitNumber) + ".");
    return;
  }
  if (*n < 1 || static_cast<std::size_t>(*n) > unit->labels.size()) {
    fatal("GETLABEL: unit " + std::to_string(*unitNumber) + " has no label " + std::to_string(*n) + ".");
    return;
  }
  if (!fillText(result, resultLength, unit->labels[*n - 1])) {
    fatal("GETLABEL: label " + std::to_string(*n) + " of unit " + std::to_string(*unitNumber) + " is too long.");
  }
}

namespace {
// Folders are given without a trailing separator: the components append one, then the file name.
void fillFolder(char* result, zoq_strlen resultLength, const std::filesystem::path& folder, const char* routine) {
  // "/data/run//" becomes "/data/run". The last character is never removed, so the root folder
  // stays "/".
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  if (!fillText(result, resultLength, text)) fatal(std::string(routine) + ": the folder name is too long.");
}
}  // namespace

void ZOQMIXFUNCTIONS_mp_GETZOQMIXROOTDIR(char* result, zoq_strlen resultLength) {
  fillFolder(result, resultLength, kernel().rootFolder(), "GETZOQMIXROOTDIR");
}

void ZOQMIXFUNCTIONS_mp_GETZOQMIXINPUTFILEDIR(char* result, zoq_strlen resultLength) {
  fillFolder(result, resultLength, kernel().inputFileFolder(), "GETZOQMIXINPUTFILEDIR");
}

}  // extern "C"
