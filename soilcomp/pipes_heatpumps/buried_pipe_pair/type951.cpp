// TYPE951, two fluid pipes side by side in an insulated casing buried in soil whose surface follows
// a yearly cosine. This file answers the kernel's kinds of call; the parameters, the geometry and
// store, the network, the fluid passes, the soil sweeps and the outputs live in their own files.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "pipes_heatpumps/buried_pipe_pair/iteration_scheme.h"
#include "pipes_heatpumps/buried_pipe_pair/pair_outputs.h"
#include "pipes_heatpumps/buried_pipe_pair/type951.h"
#include "pipes_heatpumps/common/query_frame.h"
#include "pipes_heatpumps/common/undisturbed_ground.h"

namespace soilcomp::buried_pipe_pair {

namespace {

constexpr int kInlet1 = 1, kFlow1 = 2, kInlet2 = 3, kFlow2 = 4;

constexpr std::string_view kNoDirectCoupling =
    "The multipole conductance between the two pipes is not finite and positive; the pipes are not coupled "
    "directly while it is so.";

class BuriedPipePair {
 public:
  void firstCall(const frame::CallContext&) {
    readCountParameters();
    const Counts c = countsFrom(values());
    frame::reportBadParameters(countChecks(c));
    if (frame::errorFound()) return;
    frame::declareSizes(
        {.parameters = c.parameterCount(), .inputs = kInputs, .outputs = c.outputCount(), .storedStatic = c.storedCount()});
    static constexpr std::array<std::string_view, kInputs> inputCodes{"TE1", "MF1", "TE1", "MF1"};
    std::vector<std::string_view> outputCodes{"TE1", "MF1", "TE1", "MF1", "TE1", "TE1"};
    outputCodes.resize(kFixedOutputs, "PW1");
    outputCodes.resize(c.outputCount(), "TE1");
    frame::declareUnitCodes(inputCodes, outputCodes);
  }

  bool startTime(const frame::CallContext& call) {
    readAllParameters();
    p_ = parametersFrom(values());
    const Counts& c = p_.counts;
    if (frame::parameterGroupFails(valueChecks(p_))) return false;
    if (frame::parameterGroupFails(multipleCheck(c))) return false;
    if (!c.withinLimits()) return false;  // reported at the first call
    g_ = geometryFrom(p_);
    if (frame::parameterGroupFails(ringChecks(p_, g_.R_FAR))) return false;
    std::erase(warnedUnits_, call.unit);
    setInitialState(call.time);
    return true;
  }

  bool rereadParameters(const frame::CallContext&) {
    readAllParameters();
    p_ = parametersFrom(values());
    // Counts changed past what the working arrays hold, or to slices that split the fluid nodes
    // unevenly, would send the slice index beyond them: the unit stops, told why as at the start.
    if (!p_.counts.withinLimits()) {
      frame::reportBadParameters(countChecks(p_.counts));
      frame::reportBadParameters(multipleCheck(p_.counts));
      return false;
    }
    g_ = geometryFrom(p_);
    return true;
  }

  void iterate(const frame::CallContext& call) {
    const StoreLayout layout = layoutInUse();
    restoreStartState(layout, w_);
    const FluidInputs in{frame::input(kInlet1), frame::input(kFlow1), frame::input(kInlet2), frame::input(kFlow2)};
    if (frame::inputGroupFails({{in.m_1 < 0, kFlow1, kNegativeFlow}, {in.m_2 < 0, kFlow2, kNegativeFlow}})) return;

    const PipeNetwork network = pipeNetwork(p_, g_, in.m_1, in.m_2);
    if (network.coupling == Coupling::Invalid) warnOnce(call);
    soilRings(p_, g_, rings_);
    soilTerms(p_, g_, network, rings_, dayOfYear(call.time), call.timeStep, soil_);
    const FluidTerms fluid = fluidTerms(p_, g_, network, in, call.timeStep);

    const IterationResult it = buried_pipe_pair::iterate(fluid, soil_, in.T_in1, w_);
    const PairResult r = pairResult(p_, g_, network, rings_, in, call.timeStep, it.flows, w_);
    storeAndSetOutputs(layout, in, r, w_);
  }

  void endOfStep(const frame::CallContext&) {
    if (frame::errorFound()) return;
    readCountParameters();
    const Counts c = countsFrom(values());
    if (!c.withinLimits()) return;
    copyEndOntoStart({c.NF, c.soilNodes()});
  }

 private:
  std::span<const double> values() const { return {values_.data(), static_cast<std::size_t>(valueCount_)}; }

  // Only parameters 24 to 27: the first call and the end of a step need nothing else.
  void readCountParameters() {
    valueCount_ = kSectorsIndex;
    for (int i = kFluidNodesIndex; i <= kSectorsIndex; ++i) values_[i - 1] = frame::parameter(i);
  }

  // Parameters 1 to 27, then the ring thicknesses when their count is within its limit.
  void readAllParameters() {
    valueCount_ = kFixedParameters;
    for (int i = 1; i <= kFixedParameters; ++i) values_[i - 1] = frame::parameter(i);
    const int NR = countsFrom(values()).NR;
    if (NR < 1 || NR > kMaxRings) return;
    valueCount_ = kFixedParameters + NR;
    for (int i = kFixedParameters + 1; i <= valueCount_; ++i) values_[i - 1] = frame::parameter(i);
  }

  StoreLayout layoutInUse() const { return {p_.counts.NF, p_.counts.soilNodes()}; }

  void setInitialState(double time) {
    const Counts& c = p_.counts;
    const double YEAR_DAY = dayOfYear(time);
    const SurfaceCosine surface{p_.SURF_TMEAN, p_.SURF_TAMP, p_.SURF_DAYMIN};
    for (int i = 1; i <= c.NR; ++i) {
      for (int k = 1; k <= c.NC; ++k) {
        const double z = p_.BURIAL_DEPTH - g_.RAD[i] * sectorCosine(k, c.NC);
        const double T = undisturbedGroundTemperature(surface, g_.SOIL_ALPHA, z, YEAR_DAY);
        for (int j = 1; j <= c.NA; ++j) {
          const int node = ((j - 1) * c.NR + (i - 1)) * c.NC + (k - 1);
          w_.TI_SOIL[node] = w_.TF_SOIL[node] = T;
        }
      }
    }
    const double T1 = p_.PIPE1_TINIT, T2 = p_.PIPE2_TINIT;
    const double outputs[6] = {T1, 0, T2, 0, T1, T2};
    for (int i = 1; i <= 6; ++i) frame::setOutput(i, outputs[i - 1]);
    for (int i = 7; i <= kFixedOutputs; ++i) frame::setOutput(i, 0);
    for (int n = 1; n <= c.NF; ++n) {
      frame::setOutput(kFixedOutputs + n, T1);
      frame::setOutput(kFixedOutputs + c.NF + n, T2);
    }
    storeInitialState(layoutInUse(), T1, T2, w_);
  }

  // A unit whose flows put the multipole conductance past its pole is told once per run.
  void warnOnce(const frame::CallContext& call) {
    if (std::find(warnedUnits_.begin(), warnedUnits_.end(), call.unit) != warnedUnits_.end()) return;
    warnedUnits_.push_back(call.unit);
    frame::reportMessage(call, frame::kWarning, kNoDirectCoupling);
  }

  std::array<double, kMaxParameters> values_{};
  int valueCount_ = 0;
  Parameters p_;
  Geometry g_;
  SoilRings rings_{};
  SoilTerms soil_{};
  Workspace w_;
  std::vector<int> warnedUnits_;
};

// Static storage shared by every unit of the type, as the kernel's one-unit-at-a-time calls allow.
BuriedPipePair model;

}  // namespace

}  // namespace soilcomp::buried_pipe_pair

void TYPE951(void) { soilcomp::frame::dispatchQueryCall(soilcomp::buried_pipe_pair::model); }
