#include "horizontal_ghx/ghx_model.h"

#include <array>
#include <string>
#include <string_view>

#include "horizontal_ghx/initial_state.h"
#include "horizontal_ghx/soil_file.h"
#include "zoq_kernel.h"
#include "zoqrt/units.h"

namespace soilcomp::ghx {

GhxStatics& ghxStatics() {
  static GhxStatics statics;
  return statics;
}

void KernelStore::getRun(int first, std::span<double> values) const { frame::readStoredRun(first, values); }

void KernelStore::setRun(int first, std::span<const double> values) { frame::writeStoredRun(first, values); }

namespace {

constexpr std::array<std::string_view, kInputCount> kInputCodes = {
    "TE1", "MF1", "TE1", "HT1", "TE1", "IR1", "TE1", "TE1", "HT1", "TE1", "IR1", "TE1", "VE1", "VE1"};
constexpr std::array<std::string_view, kOutputCount> kOutputCodes = {
    "TE1", "MF1", "DM1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1", "PC1",
    "PC1", "TE1", "TE1", "TE1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1"};

double deckParameter(int index) { return frame::parameter(index); }

// Reports every fault of a group; true when the kernel has an error and the call must end.
bool reportGroup(const std::vector<ParameterFault>& faults) {
  for (const ParameterFault& fault : faults) frame::reportBadParameter(fault.index, fault.message);
  return frame::errorFound();
}

// A Fatal message of the unit: blank-padded to the kernel's message length or with its own length.
void sendFatal(const frame::CallContext& call, std::string_view text, bool padded) {
  if (padded) {
    frame::reportMessage(call, frame::kFatal, text);
    return;
  }
  const zoq_int code = -1, unit = call.unit, type = call.type;
  MESSAGES(&code, text.data(), frame::kFatal.data(), &unit, &type, static_cast<zoq_strlen>(text.size()),
           static_cast<zoq_strlen>(frame::kFatal.size()));
}

void declare(void (*routine)(const zoq_int*), int value) {
  const zoq_int n = value;
  routine(&n);
}

// Opens the soil temperature file on LU_OUT, under the name the kernel gives that unit. A unit of
// 0 or below names no file and writes none. False when the file cannot be opened.
bool openSoilFile(const frame::CallContext& call, int LU_OUT, GhxStatics& statics) {
  if (LU_OUT <= 0) return true;
  std::array<char, ZOQ_KERNEL_TEXT_LENGTH> name;
  const zoq_int lu = LU_OUT;
  ZOQMIXFUNCTIONS_mp_GETLUFILENAME(name.data(), ZOQ_KERNEL_TEXT_LENGTH, &lu);
  const std::string_view padded(name.data(), name.size());
  const auto end = padded.find_last_not_of(' ');
  if (end == std::string_view::npos) return true;  // the kernel has reported the missing file
  auto& units = zoq::rt::LogicalUnits::instance();
  units.assign(LU_OUT, std::string(padded.substr(0, end + 1)));
  std::string error;
  if (!units.open(LU_OUT, zoq::rt::Access::Write, zoq::rt::OpenStatus::Unknown, &error)) {
    sendFatal(call, "The output file for the soil temperatures could not be opened: " + error + ".", false);
    return false;
  }
  statics.unitsWithSoilFile.insert(call.unit);
  return true;
}

// The counts of the calling unit's own parameters; the statics may hold another unit's.
ParameterCounts unitCounts() { return readCounts(deckParameter); }

}  // namespace

void GhxModel::firstCall(const frame::CallContext& call) {
  GhxStatics& statics = ghxStatics();
  statics.startedUnits.erase(call.unit);
  statics.unitsWithSoilFile.erase(call.unit);
  statics.knownBlocks.forget(call.unit);

  const ParameterCounts counts = readFirstCallCounts(deckParameter);
  for (const ParameterFault& fault : firstCallFaults(counts)) frame::reportBadParameter(fault.index, fault.message);
  // The sizes follow the counts as read, even when a check failed.
  declare(SETNUMBEROFPARAMETERS, parameterCount(counts));
  declare(SETNUMBEROFINPUTS, kInputCount);
  declare(SETNUMBEROFDERIVATIVES, 0);
  declare(SETNUMBEROFOUTPUTS, kOutputCount);
  declare(SETITERATIONMODE, 1);
  frame::declareUnitCodes(kInputCodes, kOutputCodes);
}

bool GhxModel::startTime(const frame::CallContext& call) {
  GhxStatics& statics = ghxStatics();
  statics.startedUnits.erase(call.unit);
  statics.unitsWithSoilFile.erase(call.unit);
  statics.knownBlocks.forget(call.unit);
  GhxParameters& p = statics.parameters;

  p = GhxParameters{};
  static_cast<ParameterCounts&>(p) = unitCounts();
  if (reportGroup(countFaults(p))) return false;

  readMainEntries(deckParameter, p);
  // The file is opened as soon as its logical unit has passed, so that a failure to open it is
  // reported before the faults of the entries after LU_OUT.
  const int outputUnit = outputUnitIndex(p);
  const std::vector<ParameterFault> mainFaults = mainEntryFaults(p);
  for (const ParameterFault& fault : mainFaults) {
    if (fault.index <= outputUnit) frame::reportBadParameter(fault.index, fault.message);
  }
  if (outputUnitAccepted(p.LU_OUT)) openSoilFile(call, p.LU_OUT, statics);
  for (const ParameterFault& fault : mainFaults) {
    if (fault.index > outputUnit) frame::reportBadParameter(fault.index, fault.message);
  }
  if (frame::errorFound()) return false;

  readPipeEntries(deckParameter, p);
  if (reportGroup(pipeEntryFaults(p))) return false;

  statics.circuits = planCircuits(p.INLET, p.NPT);
  if (!statics.circuits.accepted) {
    sendFatal(call, kIllegalLayoutMessage, true);
    return false;
  }

  GridResult built = buildSoilGrid(p);
  if (const GridError* error = std::get_if<GridError>(&built)) {
    sendFatal(call, gridErrorMessage(*error), gridErrorIsPadded(*error));
    return false;
  }
  statics.grid = std::get<SoilGrid>(built);

  const StoreLayout layout = storeLayout(p, statics.grid);
  const zoq_int stored = layout.NSTORED(), dynamic = 0;
  SETNUMBERSTOREDVARIABLES(&stored, &dynamic);
  markCells(p, statics.grid, statics.flags);
  KernelStore store;
  writeInitialState(p, statics.grid, call.time, store);
  const auto outputs = initialOutputs(p, call.time);
  for (int o = 1; o <= kOutputCount; ++o) frame::setOutput(o, outputs[o - 1]);
  statics.startedUnits.insert(call.unit);
  return true;
}

bool GhxModel::rereadParameters(const frame::CallContext&) {
  GhxStatics& statics = ghxStatics();
  statics.parameters = readAllParameters(deckParameter);
  statics.circuits = planCircuits(statics.parameters.INLET, statics.parameters.NPT);
  return true;
}

void GhxModel::iterate(const frame::CallContext& call) { ordinaryCall(call, ghxStatics()); }

void GhxModel::endOfStep(const frame::CallContext& call) {
  GhxStatics& statics = ghxStatics();
  // A unit whose start time stopped has no store to copy.
  if (!statics.startedUnits.contains(call.unit)) return;
  // The unit's counts are asked before the grid counts are read from the store.
  const auto counts = unitCounts();
  KernelStore store;
  const StoreLayout layout = storeLayout(counts, readGridCounts(store));
  auto& known = statics.knownBlocks.of(call.unit);
  if (known.final && known.final->fits(layout)) {
    writeInitialTemperatures(layout, *known.final, store);
    known.initial = known.final;
  } else {
    copyFinalOntoInitial(layout, store);
    known.initial.reset();
  }
}

void GhxModel::lastCall(const frame::CallContext& call) {
  // Only a unit whose start time filled its store and opened its file writes one.
  GhxStatics& statics = ghxStatics();
  statics.knownBlocks.forget(call.unit);
  if (!statics.startedUnits.contains(call.unit) || !statics.unitsWithSoilFile.contains(call.unit)) return;
  const ParameterCounts counts = unitCounts();
  const int LU_OUT = roundToInteger(deckParameter(outputUnitIndex(counts)));
  KernelStore store;
  const SoilGrid grid = readGrid(counts, store);
  const std::vector<double> cells = readFinalSoil(storeLayout(counts, grid), store);
  if (!writeSoilFile(LU_OUT, soilFileLines(grid, cells))) sendFatal(call, kSoilFileWriteMessage, true);
}

}  // namespace soilcomp::ghx
