// TYPE952, the buried pipe: a straight pipe with optional insulation at a depth in soil whose
// surface follows a yearly cosine. This file answers the kernel's kinds of call; the parameters,
// the network, the solution and the stored state live in their own files.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "pipes_heatpumps/buried_pipe/buried_pipe_network.h"
#include "pipes_heatpumps/buried_pipe/buried_pipe_parameters.h"
#include "pipes_heatpumps/buried_pipe/buried_pipe_solution.h"
#include "pipes_heatpumps/buried_pipe/buried_pipe_state.h"
#include "pipes_heatpumps/common/query_frame.h"
#include "pipes_heatpumps/buried_pipe/type952.h"

namespace soilcomp::buried_pipe {

namespace {

constexpr int kInletTemperature = 1;
constexpr int kMassFlow = 2;

// One object serves every unit: the parameters, geometry and workspace belong to the unit set up
// last, and only known_ is kept by unit. iterate therefore relies on startTime or rereadParameters
// having run for the unit it is called for.
class BuriedPipe {
 public:
  void firstCall(const frame::CallContext& call) {
    known_.forget(call.unit);
    readCountParameters();
    const Counts read = countsFrom(values());
    frame::reportBadParameters(countChecks(read));
    const Counts counts = read.forDeclarations();
    frame::declareSizes({.parameters = counts.parameterCount(),
                         .inputs = kInputs,
                         .outputs = counts.outputCount(),
                         .storedStatic = counts.storedCount()});
    static constexpr std::array<std::string_view, kInputs> inputCodes{"TE1", "MF1"};
    // Nine fixed outputs, then NF node temperatures, the ring count and UA, in the order in which
    // iterate sets them: NF + 11 codes in all.
    std::vector<std::string_view> outputCodes{"TE1", "MF1", "TE1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1"};
    for (int i = 1; i <= counts.NF; ++i) outputCodes.push_back("TE1");
    outputCodes.push_back("DM1");
    outputCodes.push_back("HT1");
    // The list is cut if the declared output count is smaller, so no code goes beyond the declared
    // outputs.
    outputCodes.resize(std::min<std::size_t>(outputCodes.size(), counts.outputCount()));
    frame::declareUnitCodes(inputCodes, outputCodes);
  }

  // Each check returns before later steps use the values it covers, and the initial state is
  // written only once the rings are known to fit.
  bool startTime(const frame::CallContext& call) {
    known_.forget(call.unit);
    readAllParameters();
    p_ = parametersFrom(values());
    const Counts& c = p_.counts;
    if (frame::parameterGroupFails(valueChecks(p_))) return false;
    if (frame::parameterGroupFails(multipleCheck(c))) return false;
    if (!c.withinLimits()) return false;  // reported at the first call
    if (frame::parameterGroupFails(radialChecks(p_))) return false;
    if (!buildNetwork()) {
      frame::reportMessage(call, frame::kFatal, kRingsDoNotFit);
      return false;
    }
    setInitialState(call);
    return true;
  }

  // Rebuilds what depends on the parameters and leaves the stored temperatures and the unit's
  // record alone, so a running simulation continues from its own state.
  bool rereadParameters(const frame::CallContext&) {
    readAllParameters();
    p_ = parametersFrom(values());
    return p_.counts.withinLimits() && buildNetwork();
  }

  void iterate(const frame::CallContext& call) {
    const Counts& c = p_.counts;
    const StoreLayout layout = layoutInUse();
    KnownTemperatures::Known& known = known_.of(call.unit);
    // Each call restarts from the step's start level, so repeated iterations within one step do
    // not add up.
    loadStartState(layout, w_, known);
    const double inlet = frame::input(kInletTemperature);
    const double massFlow = frame::input(kMassFlow);
    // A negative flow leaves before the solution: outputs and saved end temperatures stay as the
    // previous call left them.
    if (frame::inputGroupFails({{massFlow < 0, kMassFlow, kNegativeFlow}})) return;

    const StepResult r = solveStep({p_, geometry_, soil_, NPA_}, {inlet, massFlow, call.timeStep, call.time}, w_);
    saveEndState(layout, w_, known);

    // The outlet temperature is the last node's mean over the step, not its value at the end.
    const double outputs[] = {w_.TAVE_FLUID[c.NF], massFlow, r.T_mean, r.Q_fluid, r.E_fluid,
                              r.Q_loss, r.Q_pipe, r.Q_far, r.E_soil};
    for (int i = 1; i <= 9; ++i) frame::setOutput(i, outputs[i - 1]);
    for (int i = 1; i <= c.NF; ++i) frame::setOutput(9 + i, w_.TAVE_FLUID[i]);
    frame::setOutput(c.NF + 10, geometry_.NR);
    frame::setOutput(c.NF + 11, r.UA);
  }

  // The counts are read again because p_ may hold another unit's values at this point.
  void endOfStep(const frame::CallContext& call) {
    readCountParameters();
    Counts c = countsFrom(values());
    if (!c.withinLimits()) return;
    // Under automatic sizing the ring count in use is only in the unit's own output.
    if (c.automaticRings()) c.NR = frame::wholeNumber(frame::output(c.NF + 10), frame::kRoundingOffset);
    if (c.NR < 0 || c.NR > kMaxRings) return;
    copyEndOntoStart({c.NF, c.NR * c.NA * c.NC}, known_.of(call.unit));
  }

  void lastCall(const frame::CallContext& call) { known_.forget(call.unit); }

 private:
  std::span<const double> values() const { return {values_.data(), static_cast<std::size_t>(valueCount_)}; }

  // Parameter i lies at values_[i - 1]; the cap keeps the loop inside the array.
  void readParameters(int count) {
    valueCount_ = std::min(count, kMaxParameters);
    for (int i = 1; i <= valueCount_; ++i) values_[i - 1] = frame::parameter(i);
  }

  // Only parameters 19 to 22: the first call and the end of a step need nothing else.
  void readCountParameters() {
    // The view from values() now spans 22 entries, but the first 18 keep whatever an earlier read
    // left there, so only the counts may be taken from it.
    valueCount_ = kSectorsIndex;
    for (int i = kFluidNodesIndex; i <= kSectorsIndex; ++i) values_[i - 1] = frame::parameter(i);
  }

  // Read in two passes, because the full number of parameters follows from counts that lie among
  // the first 22. With a ring count above the limit the second pass is left out.
  void readAllParameters() {
    readParameters(kSectorsIndex);
    const Counts counts = countsFrom(values());
    if (counts.NR <= kMaxRings) readParameters(counts.parameterCount());
  }

  bool buildNetwork() {
    const auto geometry = radialGeometry(p_);
    if (!geometry) return false;
    geometry_ = *geometry;
    soil_ = soilProperties(p_);
    // The division has to be even: with NF = 10 and NA = 4, NPA would be 2 and node 9 would fall
    // into a fifth segment.
    NPA_ = p_.counts.NF / p_.counts.NA;
    return true;
  }

  // Takes the ring count from the geometry, not from the parameters, since under automatic sizing
  // only the geometry has the count in use.
  StoreLayout layoutInUse() const { return {p_.counts.NF, geometry_.NR * p_.counts.NA * p_.counts.NC}; }

  void setInitialState(const frame::CallContext& call) {
    const Counts& c = p_.counts;
    const int NR = geometry_.NR;
    const double day = dayOfYear(call.time);
    for (int IR = 1; IR <= NR; ++IR) {
      for (int IC = 1; IC <= c.NC; ++IC) {
        // A positive cosine lies above the pipe axis: at depth 1 and radius 0.3, a cosine of 1
        // gives 0.7 and a cosine of -1 gives 1.3.
        const double depth = p_.depth - geometry_.RAD[IR] * sectorCosine(IC, c.NC);
        const double T0 = undisturbedGroundTemperature(p_, soil_.alpha, depth, day);
        for (int IA = 1; IA <= c.NA; ++IA) {
          // Sector runs fastest, then ring, then segment: NR = 3, NC = 4, IA = 2, IR = 1, IC = 3
          // gives k = (3 + 0) * 4 + 2 = 14.
          const int k = ((IA - 1) * NR + (IR - 1)) * c.NC + (IC - 1);
          w_.TI_SOIL[k] = w_.TF_SOIL[k] = T0;
        }
      }
    }
    const double T_fluid = p_.initialFluidTemperature;
    frame::setOutput(1, T_fluid);
    frame::setOutput(2, 0);
    frame::setOutput(3, T_fluid);
    for (int i = 4; i <= 9; ++i) frame::setOutput(i, 0);
    for (int i = 1; i <= c.NF; ++i) frame::setOutput(9 + i, T_fluid);
    frame::setOutput(c.NF + 10, NR);
    frame::setOutput(c.NF + 11, 0);
    // Has to follow the loops above, as both soil blocks are taken from the workspace.
    storeInitialState(layoutInUse(), T_fluid, w_, known_.of(call.unit));
  }

  std::array<double, kMaxParameters> values_{};
  int valueCount_ = 0;
  Parameters p_;
  RadialGeometry geometry_;
  SoilProperties soil_;
  int NPA_ = 1;
  Workspace w_;
  KnownTemperatures known_;  // by unit: what each one last stored, or read from its store
};

// Static storage shared by every unit of the type, as the kernel's one-unit-at-a-time calls allow.
BuriedPipe model;

}  // namespace

}  // namespace soilcomp::buried_pipe

void TYPE952(void) { soilcomp::frame::dispatchQueryCall(soilcomp::buried_pipe::model); }
