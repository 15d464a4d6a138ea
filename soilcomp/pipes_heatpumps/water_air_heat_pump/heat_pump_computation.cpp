#include "pipes_heatpumps/water_air_heat_pump/heat_pump_computation.h"

#include <algorithm>
#include <array>

#include "pipes_heatpumps/common/air_properties.h"

namespace soilcomp::water_air_heat_pump {

namespace {

constexpr double kSmallestPower = 0.0001;
constexpr double kSaturated = 0.999;
constexpr double kEnergyEfficiencyFactor = 3.414;

// A control signal is on at 0.5 and above.
bool isOn(double signal) { return signal >= 0.5; }

// The kernel's moist-air state: 1 pressure (atm), 2 dry bulb, 3 wet bulb, 4 relative humidity,
// 6 humidity ratio, 7 enthalpy, 9 density; indexes as the kernel counts them.
struct Psy {
  std::array<double, 9> v{};
  double& operator()(int i) { return v[i - 1]; }
};

struct AirState {
  double P = 0, T = 0, Twb = 0, RH = 0, w = 0, h = 0, rho = 0;
};

// One call of the kernel's moist-air routine; false when it reported an error.
bool moistAir(const frame::CallContext& call, int mode, int option, Psy& psy, int option2) {
  const zoq_int unit = call.unit, type = call.type, units = 1, m = mode, o = option, o2 = option2;
  zoq_int status = 0;
  MOISTAIRPROPERTIES(&unit, &type, &units, &m, &o, psy.v.data(), &o2, &status);
  return !frame::errorFound();
}

// The air after a damper, from its pressure, dry bulb and the humidity of the mode.
bool enteringAir(const frame::CallContext& call, int mode, double P, double T, double RH, double w, AirState& air) {
  Psy psy;
  psy(1) = P;
  psy(2) = T;
  psy(4) = RH;
  psy(6) = w;
  if (!moistAir(call, mode, 0, psy, 2)) return false;
  air = {psy(1), psy(2), psy(3), psy(4), psy(6), psy(7), psy(9)};
  return true;
}

// The outlet state from the slots the last moist-air call left: dry bulb, humidity ratio,
// relative humidity and enthalpy (the pressure stays the one passed).
void takeOutlet(Psy& psy, AirState& out) {
  out.T = psy(2);
  out.w = psy(6);
  out.RH = psy(4);
  out.h = psy(7);
}

// A data lookup; on failure the model's own fatal message follows the kernel's.
template <std::size_t N, std::size_t M>
bool lookup(const frame::CallContext& call, double lu, const std::array<double, N>& counts,
            const std::array<double, N>& x, std::array<double, M>& y) {
  const zoq_int unit = static_cast<zoq_int>(lu), nind = N, ny = M;
  std::array<zoq_int, N> nx{};
  for (std::size_t k = 0; k < N; ++k) nx[k] = static_cast<zoq_int>(counts[k]);
  INTERPOLATEDATA(&unit, &nind, nx.data(), &ny, x.data(), y.data());
  if (!frame::errorFound()) return true;
  frame::reportMessage(call, frame::kFatalUpper, kDataFileMessage);
  return false;
}

bool outletPressureFails(double Po) {
  if (Po > 0) return false;
  frame::reportBadInput(29, kNegativeOutletPressure);
  return true;
}

// Everything the outputs are made of.
struct Result {
  AirState mixed, outlet;
  double ma = 0, cpa = 0;
  double Tl = 0, Td = 0, Qd = 0, Pc = 0, Qx = 0, Qair = 0;
  double COP = 0;
  bool running = false;
};

struct Controls {
  bool cooling = false, heating = false, blower = false, stage1 = false, stage2 = false;
  double rawStage1 = 0, rawStage2 = 0;
};

Controls controlsOf(const Inputs& in) {
  Controls c;
  c.cooling = isOn(in[15]);
  c.heating = isOn(in[16]) && !c.cooling;
  c.blower = isOn(in[19]);
  c.stage1 = isOn(in[17]) && !c.cooling;
  c.stage2 = isOn(in[18]) && !c.cooling;
  c.rawStage1 = in[17];
  c.rawStage2 = in[18];
  return c;
}

// Cooling: the coil's total and sensible rates from the data, the outlet state with its
// saturation and humidity-ratio limits, the heat rejected to the liquid and the desuperheater.
bool cool(const frame::CallContext& call, const Parameters& p, const Inputs& in, double Vl, Result& r) {
  std::array<double, 3> y{};
  if (!lookup(call, p[2], std::array{p[7], p[6], p[12]}, std::array{in[1], Vl / p[28], p[21] / p[27]}, y)) return false;
  double Qt = p[22] * y[0], Qs = p[23] * y[1], Pw = p[24] * y[2];
  if (!lookup(call, p[4], std::array{p[9], p[10]}, std::array{r.mixed.Twb, r.mixed.T}, y)) return false;
  Qt *= y[0];
  Qs *= y[1];
  if (Qs > Qt) Qs = Qt;
  Qt *= in[26];
  Qs *= in[26];
  Pw *= y[2] * in[25];

  const AirState& m = r.mixed;
  AirState& o = r.outlet;
  o.T = m.T - Qs / r.cpa / r.ma;
  o.h = m.h - Qt / r.ma;
  if (outletPressureFails(o.P)) return false;
  Psy psy;
  psy(1) = o.P;
  psy(2) = o.T;
  psy(7) = o.h;
  if (!moistAir(call, 5, 0, psy, 0)) return false;
  takeOutlet(psy, o);
  if (o.w <= m.w && o.RH >= kSaturated) {
    psy(1) = o.P;
    psy(7) = m.h - Qt / r.ma;
    if (!moistAir(call, 8, 0, psy, 0)) return false;
    takeOutlet(psy, o);
  }
  if (o.w > m.w) {
    o.w = m.w;
    psy(1) = o.P;
    psy(6) = m.w;
    psy(7) = m.h - Qt / r.ma;
    if (!moistAir(call, 7, 0, psy, 0)) return false;
    takeOutlet(psy, o);
  }
  Qt = r.ma * (m.h - o.h);
  Qs = r.ma * r.cpa * (m.T - o.T);
  if (Qt < Qs) Qt = Qs;

  r.Pc = std::max(Pw - p[17] - p[18], 0.0);
  double Qr = std::max(Qt + p[17], 0.0) + r.Pc;
  if (in[14] <= 0) {
    r.Qd = 0;
    r.Td = in[13];
  } else {
    r.Qd = std::min(in[23] * (in[21] - in[13]), Qr);
    r.Td = in[13] + r.Qd / in[14] / p[16];
  }
  Qr -= r.Qd;
  r.Tl = in[1] + Qr / in[2] / p[15];
  r.Qx = 0;
  r.Qair = 0;
  r.COP = Qt / std::max(r.Pc + p[17] + p[18], kSmallestPower);
  return true;
}

// Heats the air at the mixed humidity ratio to the enthalpy given; Qair follows.
bool heatAirTo(const frame::CallContext& call, double h, Result& r) {
  AirState& o = r.outlet;
  o.h = h;
  o.w = r.mixed.w;
  if (outletPressureFails(o.P)) return false;
  Psy psy;
  psy(1) = o.P;
  psy(6) = r.mixed.w;
  psy(7) = o.h;
  if (!moistAir(call, 7, 0, psy, 0)) return false;
  takeOutlet(psy, o);
  r.Qair = r.ma * (o.h - r.mixed.h);
  return true;
}

// Heating: the condenser's heat to the air from the data, less what the desuperheater takes.
bool heat(const frame::CallContext& call, const Parameters& p, const Inputs& in, double Vl, Result& r) {
  std::array<double, 2> y{};
  if (!lookup(call, p[3], std::array{p[8], p[6], p[13]}, std::array{in[1], Vl / p[28], p[21] / p[27]}, y)) return false;
  double Qh = p[25] * y[0], Pw = p[26] * y[1];
  if (!lookup(call, p[5], std::array{p[11]}, std::array{r.mixed.T}, y)) return false;
  Qh = Qh * y[0] * in[28];
  Pw = Pw * y[1] * in[27];

  r.Pc = std::max(Pw - p[17] - p[18], 0.0);
  double Qc = std::max(Qh - p[17], 0.0);
  if (in[14] <= 0) {
    r.Qd = 0;
    r.Td = in[13];
  } else {
    r.Qd = std::min(in[24] * (in[22] - in[13]), Qc);
    r.Td = in[13] + r.Qd / in[14] / p[16];
  }
  Qc -= r.Qd;
  if (!heatAirTo(call, r.mixed.h + (Qc + p[17]) / r.ma, r)) return false;
  const double Qa = Qc + r.Qd - r.Pc;
  r.Tl = in[1] - Qa / in[2] / p[15];
  return true;
}

// The blower and controller heat the air without the compressor.
bool fanOnly(const frame::CallContext& call, const Parameters& p, const Inputs& in, Result& r) {
  r.Pc = 0;
  r.Qd = 0;
  r.Td = in[13];
  if (!heatAirTo(call, r.mixed.h + (p[17] + p[18]) / r.ma, r)) return false;
  r.Tl = in[1];
  return true;
}

// The auxiliary heaters after heating or running without the compressor, then the coefficient.
bool auxiliaryHeaters(const frame::CallContext& call, const Parameters& p, const Controls& c, Result& r) {
  r.Qx = 0;
  if (c.stage1 || c.stage2) {
    AirState& o = r.outlet;
    if (c.stage1) {
      o.h += p[19] / r.ma;
      r.Qx += p[19];
    }
    if (c.stage2) {
      o.h += p[20] / r.ma;
      r.Qx += p[20];
    }
    Psy psy;
    psy(1) = o.P;
    psy(6) = o.w;
    psy(7) = o.h;
    if (!moistAir(call, 7, 0, psy, 0)) return false;
    takeOutlet(psy, o);
    r.Qair = r.ma * (o.h - r.mixed.h);
  }
  r.COP = r.Qair / std::max(r.Pc + p[17] + p[18] + r.Qx, kSmallestPower);
  return true;
}

void setOutputs(const Parameters& p, const Inputs& in, const Result& r) {
  const AirState& m = r.mixed;
  const AirState& o = r.outlet;
  const double totalPower = r.running ? r.Pc + p[17] + p[18] + r.Qx : 0;
  using frame::setOutput;
  setOutput(1, r.Tl);
  setOutput(2, in[2]);
  setOutput(3, o.T);
  setOutput(4, o.w);
  setOutput(5, 100 * o.RH);
  setOutput(6, r.ma);
  setOutput(7, o.P);
  setOutput(8, r.Td);
  setOutput(9, in[14]);
  setOutput(10, r.ma * (o.h - m.h));
  setOutput(11, r.ma * r.cpa * (o.T - m.T));
  setOutput(12, frame::output(10) - frame::output(11));
  setOutput(13, in[2] * p[15] * (r.Tl - in[1]));
  setOutput(14, r.Qd);
  setOutput(15, r.Pc);
  setOutput(16, totalPower);
  setOutput(17, r.COP);
  setOutput(18, kEnergyEfficiencyFactor * r.COP);
  setOutput(19, r.Qx);
  setOutput(20, o.T);
  setOutput(21, r.ma * (m.w - o.w));
  const bool heatsTheAir = r.Qair > 0;
  setOutput(22, heatsTheAir ? frame::output(16) : 0);
  setOutput(23, heatsTheAir ? 0 : frame::output(16));
  setOutput(24, heatsTheAir ? frame::output(10) : 0);
  setOutput(25, heatsTheAir ? 0 : frame::output(10));
}

}  // namespace

void computeAndSetOutputs(const frame::CallContext& call, const Parameters& p, const Inputs& in) {
  const Controls c = controlsOf(in);
  const double Vl = in[2] / 3.6 / p[14];
  const int mode = p[1] == 1 ? 4 : 2;

  AirState ret, fresh;
  if (!enteringAir(call, mode, in[6] - in[7], in[3], in[5], in[4], ret)) return;
  if (!enteringAir(call, mode, in[11] - in[12], in[8], in[10], in[9], fresh)) return;

  Result r;
  const double signals = c.cooling + c.heating + c.blower + c.rawStage1 + c.rawStage2;
  const bool atRest = signals < 0.5 || ((c.cooling || c.heating) && Vl <= 0);
  if (atRest) {
    r.mixed = ret;
    r.outlet = ret;
    r.Tl = in[1];
    r.Td = in[13];
    setOutputs(p, in, r);
    return;
  }

  r.running = true;
  const double f = in[20];
  Psy psy;
  psy(1) = std::min(ret.P, fresh.P);
  psy(6) = (1 - f) * ret.w + f * fresh.w;
  psy(7) = (1 - f) * ret.h + f * fresh.h;
  if (!moistAir(call, 7, 1, psy, 2)) return;
  r.mixed = {psy(1), psy(2), psy(3), psy(4), psy(6), psy(7), psy(9)};
  r.cpa = AIR_PROPERTIES(r.mixed.T + 273.15, r.mixed.P * 101.325).specificHeat;
  r.ma = p[21] * 3.6 * r.mixed.rho;
  r.outlet.P = r.mixed.P + in[29];

  if (c.cooling) {
    if (!cool(call, p, in, Vl, r)) return;
  } else {
    const bool done = c.heating ? heat(call, p, in, Vl, r) : fanOnly(call, p, in, r);
    if (!done || !auxiliaryHeaters(call, p, c, r)) return;
  }
  setOutputs(p, in, r);
}

}  // namespace soilcomp::water_air_heat_pump
