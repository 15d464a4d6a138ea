/*
 * Computes one call of a bank of identical heat pumps from the rating set its caller chose. Inputs
 * are read and checked first; then the bank is either off, with its outlets at the inlets, or its
 * flow ratios and inlet temperatures are looked up in the set's data file and the result is scaled
 * into heat rates and outlet temperatures. Both paths end in a BankState that one function turns
 * into the outputs. The off test must come before the rest, since the later steps divide by the
 * flows and the number running and dereference the chosen set.
 */
#include "pipes_heatpumps/water_heat_pump_bank/heat_pump_bank.h"

#include <cmath>
#include <optional>

namespace soilcomp::heat_pump_bank {

// The order is that of parameters 1 to 4, which fluidChecks numbers the same way. The span needs
// at least four values, as its indexing is not checked.
Fluids fluidsFrom(std::span<const double> values) { return {values[0], values[1], values[2], values[3]}; }

std::vector<frame::Check> fluidChecks(const Fluids& f) {
  return {
      {!(f.CP_SOURCE > 0), 1, "The specific heat of the source fluid must be greater than 0."},
      {!(f.CP_LOAD > 0), 2, "The specific heat of the load fluid must be greater than 0."},
      {!(f.RHO_SOURCE > 0), 3, "The density of the source fluid must be greater than 0."},
      {!(f.RHO_LOAD > 0), 4, "The density of the load fluid must be greater than 0."},
  };
}

namespace {

struct Inputs {
  double T_SOURCE_IN = 0;
  double M_SOURCE = 0;
  double T_LOAD_IN = 0;
  double M_LOAD = 0;
  double SCALE = 0;
  double N_ON = 0;  // whole heat pumps, as a real
};

// Flow ratios per running heat pump: volume flow (mass / 3.6 / density) over the rated flow.
struct FlowRatios {
  double source = 0;
  double load = 0;
};

// The capacity and power ratios of one heat pump, as the data file gives them.
struct PerformanceRatios {
  double Y_CAP = 0;
  double Y_POW = 0;
};

// The bank's state after a call: outlets and rates in kJ/h.
struct BankState {
  Mode mode = Mode::Heating;
  // Tells the off state from heating, because mode reads Heating by default even when nothing
  // runs.
  bool running = false;
  double T_SOURCE_OUT = 0;
  double T_LOAD_OUT = 0;
  double Q_CAP = 0;
  double P_IN = 0;
  double COP = 0;
  double Q_ABS = 0;
  double Q_REJ = 0;
};

// Heat pumps running from the input: plus 0.5, truncated toward zero.
double pumpsRunning(double input) { return std::trunc(input + 0.5); }

Inputs readInputs(const InputLayout& layout) {
  Inputs in;
  in.T_SOURCE_IN = frame::input(1);
  in.M_SOURCE = frame::input(2);
  in.T_LOAD_IN = frame::input(3);
  in.M_LOAD = frame::input(4);
  in.SCALE = frame::input(layout.scaleIndex);
  in.N_ON = pumpsRunning(frame::input(layout.runningIndex));
  return in;
}

// The number running is compared after rounding: with two pumps, an input of 2.4 passes as 2 and
// 2.5 is refused as 3. The indices come from the layout so that the error names the right input of
// either bank.
std::vector<frame::Check> inputChecks(const Inputs& in, int N_PUMPS, const InputLayout& layout) {
  return {
      {in.M_SOURCE < 0, 2, "The inlet source flow rate is negative."},
      {in.M_LOAD < 0, 4, "The inlet load flow rate is negative."},
      {!(in.SCALE > 0), layout.scaleIndex, "The scale factor must be above 0."},
      {in.N_ON < 0, layout.runningIndex, "The number of heat pumps operating must be above 0."},
      {in.N_ON > N_PUMPS, layout.runningIndex,
       "The number of heat pumps operating is greater than the number of heat pumps parameter."},
  };
}

// No flow in either loop, no control on, or no heat pump running.
bool isOff(const Inputs& in, bool anyControlOn) {
  // Written as !(x > 0), so a NaN flow also counts as off. A false result guarantees non-zero
  // divisors for flowRatios and balance.
  return !(in.M_SOURCE > 0) || !(in.M_LOAD > 0) || !anyControlOn || !(in.N_ON > 0);
}

// Mass flow in kg/h over 3.6 and the density in kg/m3 gives l/s, the unit of the rated flows. For
// example, 3600 kg/h at 1000 kg/m3 is 1 l/s; shared by two pumps rated at 0.5 l/s, the ratio is 1.
FlowRatios flowRatios(const Inputs& in, const Fluids& f, const RatingSet& set) {
  const double V_SOURCE = in.M_SOURCE / 3.6 / f.RHO_SOURCE;
  const double V_LOAD = in.M_LOAD / 3.6 / f.RHO_LOAD;
  return {V_SOURCE / in.N_ON / set.ratedSourceFlow, V_LOAD / in.N_ON / set.ratedLoadFlow};
}

// Nothing when the kernel reported an error.
std::optional<PerformanceRatios> interpolatePerformance(const RatingSet& set, const Inputs& in,
                                                        const FlowRatios& ratios) {
  const zoq_int lu = set.lu, nind = 4, ny = 2;
  const std::array<zoq_int, 4> counts{set.counts[0], set.counts[1], set.counts[2], set.counts[3]};
  // The order must match that of the grid counts, since the kernel pairs them by position.
  const std::array<double, 4> x{in.T_SOURCE_IN, in.T_LOAD_IN, ratios.source, ratios.load};
  std::array<double, 2> y{};
  INTERPOLATEDATA(&lu, &nind, counts.data(), &ny, x.data(), y.data());
  // Tested before y is used, so that a failed lookup does not pass for ratios of 0.
  if (frame::errorFound()) return std::nullopt;
  return PerformanceRatios{y[0], y[1]};
}

BankState offState(const Inputs& in) {
  BankState s;
  s.T_SOURCE_OUT = in.T_SOURCE_IN;
  s.T_LOAD_OUT = in.T_LOAD_IN;
  return s;
}

// Example in heating: ratios of 1.1 on 40000 kJ/h capacity and 10000 kJ/h power, scale 1, two
// pumps, give Q_CAP 88000, P_IN 22000, COP 4 and Q_ABS 66000. With 5000 kg/h at 4 kJ/kg K in both
// loops, the load warms by 4.4 K and the source cools by 3.3 K.
BankState balance(Mode mode, const PerformanceRatios& y, const RatingSet& set, const Inputs& in, const Fluids& f) {
  BankState s;
  s.mode = mode;
  s.running = true;
  s.Q_CAP = y.Y_CAP * set.ratedCapacity * in.SCALE * in.N_ON;
  s.P_IN = y.Y_POW * set.ratedPower * in.SCALE * in.N_ON;
  // A data file may give no power at a point; the bank then reports no performance rather than
  // an infinite one.
  s.COP = s.P_IN != 0 ? s.Q_CAP / s.P_IN : 0;
  if (mode == Mode::Heating) {
    s.Q_ABS = s.Q_CAP - s.P_IN;
    // When the power exceeds the capacity, the source gives up no heat and its outlet stays at the
    // inlet temperature, rather than being warmed in heating mode.
    if (s.Q_ABS < 0) s.Q_ABS = 0;
    s.Q_REJ = 0;
    s.T_SOURCE_OUT = in.T_SOURCE_IN - s.Q_ABS / in.M_SOURCE / f.CP_SOURCE;
    s.T_LOAD_OUT = in.T_LOAD_IN + s.Q_CAP / in.M_LOAD / f.CP_LOAD;
  } else {
    s.Q_ABS = 0;
    // The source takes the load's heat and the power as well: 88000 and 22000 kJ/h reject 110000.
    s.Q_REJ = s.Q_CAP + s.P_IN;
    s.T_SOURCE_OUT = in.T_SOURCE_IN + s.Q_REJ / in.M_SOURCE / f.CP_SOURCE;
    s.T_LOAD_OUT = in.T_LOAD_IN - s.Q_CAP / in.M_LOAD / f.CP_LOAD;
  }
  return s;
}

// Positions must follow kOutputCodes. Output 5 is signed, positive when the load is heated and
// negative when cooled; output 6 is positive when heat is drawn from the source. The last four
// split power and capacity by mode and are 0 when the bank is off.
std::array<double, kOutputs> outputsOf(const BankState& s, const Inputs& in) {
  const bool heating = s.running && s.mode == Mode::Heating;
  const bool cooling = s.running && s.mode == Mode::Cooling;
  return {s.T_SOURCE_OUT,
          in.M_SOURCE,
          s.T_LOAD_OUT,
          in.M_LOAD,
          cooling ? -s.Q_CAP : s.Q_CAP,
          s.Q_ABS - s.Q_REJ,
          s.P_IN,
          s.COP,
          s.Q_ABS,
          s.Q_REJ,
          heating ? s.P_IN : 0,
          heating ? s.Q_CAP : 0,
          cooling ? s.P_IN : 0,
          cooling ? s.Q_CAP : 0};
}

void setOutputs(const BankState& s, const Inputs& in) {
  const auto values = outputsOf(s, in);
  for (int i = 1; i <= kOutputs; ++i) frame::setOutput(i, values[i - 1]);
}

}  // namespace

// An input error or a failed lookup returns without setting an output. Past the off test,
// choice.set is known not to be null.
void ordinaryCall(const InputLayout& layout, const Fluids& f, int N_PUMPS, const Choice& choice) {
  const Inputs in = readInputs(layout);
  if (frame::inputGroupFails(inputChecks(in, N_PUMPS, layout))) return;
  if (isOff(in, choice.set != nullptr)) {
    setOutputs(offState(in), in);
    return;
  }
  const auto y = interpolatePerformance(*choice.set, in, flowRatios(in, f, *choice.set));
  if (!y) return;
  setOutputs(balance(choice.mode, *y, *choice.set, in, f), in);
}

// Flow outputs 2 and 4 start at 0 here, whereas the off state passes the inlet flows through.
void setInitialOutputs() {
  frame::setOutput(1, frame::input(1));
  frame::setOutput(3, frame::input(3));
  for (int i = 2; i <= kOutputs; ++i) {
    if (i != 3) frame::setOutput(i, 0);
  }
}

}  // namespace soilcomp::heat_pump_bank
