/*
 * Turns a unit's inputs and parameters into the values an ordinary call works with. pipeQuantities
 * chains the flow of one circuit through Reynolds and Nusselt numbers to a film coefficient, then
 * adds resistances per axial node into one UA for each pipe layer. It needs the finished grid,
 * since the soil conductivity depends on the layer in which the pipe row lies.
 */
#include "horizontal_ghx/inputs_restore.h"

#include <cmath>

namespace soilcomp::ghx {

GhxInputs readInputs(const InputSource& in) {
  GhxInputs x;
  x.T_INLET = in(1);
  x.FLOW_INLET = in(2);
  x.TAIR_ZONE = in(3);
  x.H_ZONE = in(4);
  x.TRAD_ZONE = in(5);
  x.SW_ZONE = in(6);
  x.TSURF_ZONE = in(7);
  x.TAIR_AMB = in(8);
  x.H_AMB = in(9);
  x.TSKY = in(10);
  x.SOLAR_AMB = in(11);
  x.TSURF_AMB = in(12);
  x.VEL_GWAXIAL = in(13);
  x.VEL_GWTRANS = in(14);
  return x;
}

// The flow check tests the circuit flow but is reported against input 2. A NaN fails none of these
// comparisons and so gives no fault.
std::vector<InputFault> inputFaults(const GhxInputs& x, double FLOW_CIRCUIT) {
  const struct {
    bool failed;
    InputFault fault;
  } checks[] = {
      {FLOW_CIRCUIT < 0, {2, "The flow rate is negative."}},
      {x.H_ZONE < 0, {4, "The zone convection coefficient is negative."}},
      {x.SW_ZONE < 0, {6, "The zone incident short-wave radiation is negative."}},
      {x.H_AMB < 0, {9, "The ambient convection coefficient is negative."}},
      {x.SOLAR_AMB < 0, {11, "The incident solar radiation is negative."}},
      {x.VEL_GWAXIAL < 0, {13, "The axial groundwater flow velocity is negative."}},
      {x.VEL_GWTRANS < 0, {14, "The transverse groundwater flow velocity is negative."}},
  };
  std::vector<InputFault> faults;
  for (const auto& c : checks)
    if (c.failed) faults.push_back(c.fault);
  return faults;
}

namespace {

// One third rounded to single precision, as the turbulent correlation's exponent has it.
constexpr double kOneThirdSingle = 0.3333333432674408;
// Stands in for an infinite resistance when there is no film coefficient, which drives the UA to
// practically 0 without dividing by zero.
constexpr double kNoConvection = 9.9999e20;

double nusselt(double RE, double PR) {
  // Written as a negation so that NaN also lands here; without flow, pure conduction remains and
  // pow never sees a negative base.
  if (!(RE > 0)) return 1.0;
  if (RE <= 2300) return 3.66;
  return 0.023 * std::pow(RE, 0.8) * std::pow(PR, kOneThirdSingle);
}

// The soil layer that holds row `row`: one more than the layers that end above it.
int layerOfRow(const GhxParameters& p, const SoilGrid& g, int row) {
  // With layers ending at rows 5 and 9, row 5 gives 1 and row 6 gives 2.
  int S = 1;
  for (int s = 1; s <= p.NSL; ++s)
    if (g.NZ_SOIL[s - 1] < row) ++S;
  return S;
}

}  // namespace

PipeQuantities pipeQuantities(const GhxParameters& p, const SoilGrid& g, double FLOW_CIRCUIT) {
  const double nax = p.NAX;
  const double ell = p.LENGTH_PIPE / nax;
  PipeQuantities q;
  q.FLOW_CIRCUIT = FLOW_CIRCUIT;
  q.RE_FLUID = 4 * FLOW_CIRCUIT / kPi / p.DI_PIPE / p.MU_FLUID;
  q.PR_FLUID = p.CP_FLUID * p.MU_FLUID / p.K_FLUID;
  q.NU_FLUID = nusselt(q.RE_FLUID, q.PR_FLUID);
  q.H_FLUID = q.NU_FLUID * p.K_FLUID / p.DI_PIPE;
  q.AREA_NODE = kPi * p.DI_PIPE * p.LENGTH_PIPE / nax;
  q.R_CONV = q.H_FLUID > 0 ? (1 / q.H_FLUID) / q.AREA_NODE : kNoConvection;
  q.R_WALL = std::log(p.DO_PIPE / p.DI_PIPE) * 0.5 / kPi / ell / p.K_PIPE + p.R_CONTACT;
  const double side = p.MULT_PIPENODE * p.DO_PIPE;
  // Square cell around the pipe less the pipe itself, over the length ell of one node.
  q.V_PIPECELL = side * side * ell - kPi * (p.DO_PIPE * p.DO_PIPE) * 0.25 * p.LENGTH_PIPE / nax;
  // Diameter of the circle with the same area as the square: for DO_PIPE = 0.03 and MULT_PIPENODE
  // = 2 the side is 0.06 and D_EQ 0.0677, which puts R_MID at 0.0244.
  q.D_EQ = std::sqrt(q.V_PIPECELL * 4 / kPi / ell + p.DO_PIPE * p.DO_PIPE);
  q.R_OUT = p.DO_PIPE * 0.5;
  q.R_EQ = q.D_EQ * 0.5;
  q.R_MID = p.DO_PIPE * 0.5 + (q.D_EQ * 0.5 - p.DO_PIPE * 0.5) * 0.5;
  for (int L = 1; L <= p.NLP; ++L) {
    const int S = layerOfRow(p, g, g.NZ_PIPE[L - 1]);
    // Only the soil from the pipe wall out to R_MID counts, halfway to the equivalent radius.
    const double R_SOIL = std::log(q.R_MID / q.R_OUT) * 0.5 / kPi / ell / p.K_SOIL[S - 1];
    q.UA_RADIAL[L - 1] = p.FACTOR_PIPELENGTH / (q.R_CONV + q.R_WALL + R_SOIL);
  }
  q.MASS_NODE = kPi * (p.DI_PIPE * p.DI_PIPE) * 0.25 * p.LENGTH_PIPE / nax * p.RHO_FLUID;
  return q;
}

StartOfStep readStartOfStep(const StoreLayout& l, const Store& store) { return readInitialTemperatures(l, store); }

}  // namespace soilcomp::ghx
