/*
 * Solves one moist-air state from two given properties. The mode's branch reduces them to a dry
 * bulb t and a humidity ratio w, and all that follows derives the other fields from those two and
 * the pressure. Dew point, wet bulb and the mode with relative humidity and enthalpy have no
 * direct formula here and are found by bisection over temperature. The state is written in place
 * after the mode is accepted, so BadMode leaves it as it was.
 */
#include "psychrometrics.h"

#include <algorithm>
#include <cmath>

namespace zoq::kernel {

namespace {

constexpr double kAtm = 101.325;        // kPa
constexpr double kMolarRatio = 0.621945;

double humidityRatioAt(double pw, double p) { return kMolarRatio * pw / (p - pw); }
double vapourPressureOf(double w, double p) { return p * w / (kMolarRatio + w); }
double enthalpyOf(double t, double w) { return 1.006 * t + w * (2501.0 + 1.86 * t); }

// Root of f on [lo, hi] by bisection; f(lo) and f(hi) of opposite signs or the nearer end.
template <class F>
double bisect(F f, double lo, double hi) {
  double flo = f(lo);
  // The widest range used, -100 to 200, shrinks below 1e-10 after 42 halvings; the cap of 200 only
  // bounds the loop.
  for (int i = 0; i < 200 && hi - lo > 1e-10; ++i) {
    double mid = 0.5 * (lo + hi);
    double fm = f(mid);
    if ((fm < 0) == (flo < 0)) {
      lo = mid;
      flo = fm;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

}  // namespace

double saturationPressure(double tC) {
  const double T = tC + 273.15;
  double lnp;
  if (tC >= 0) {
    lnp = -5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T +
          6.5459673 * std::log(T);
  } else {
    lnp = -5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T + 2.0747825e-9 * T * T * T -
          9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T);
  }
  // The fits give pascals, the rest of the code works in kPa.
  return std::exp(lnp) / 1000.0;
}

MoistAirResult completeMoistAir(int mode, MoistAir& air) {
  const double p = air.pressureAtm * kAtm;
  double t = air.dryBulb, w = 0;
  switch (mode) {
    case 2: w = humidityRatioAt(std::max(0.0, air.relativeHumidity) * saturationPressure(t), p); break;
    case 4: w = air.humidityRatio; break;
    case 5: w = (air.enthalpy - 1.006 * t) / (2501.0 + 1.86 * t); break;
    case 7:
      w = air.humidityRatio;
      t = (air.enthalpy - 2501.0 * w) / (1.006 + 1.86 * w);
      break;
    case 8: {
      const double rh = std::max(0.0, air.relativeHumidity), h = air.enthalpy;
      t = bisect([&](double tt) { return enthalpyOf(tt, humidityRatioAt(rh * saturationPressure(tt), p)) - h; },
                 -100.0, 200.0);
      w = humidityRatioAt(rh * saturationPressure(t), p);
      break;
    }
    default: return MoistAirResult::BadMode;
  }
  MoistAirResult result = MoistAirResult::Ok;
  const double ws = humidityRatioAt(saturationPressure(t), p);
  // The excess water is dropped and t is held, so a given enthalpy is not kept: the one written
  // back is recomputed from the lowered w. A relative humidity of 1.2 in mode 2 comes back as 1
  // with Saturated.
  if (w > ws) {
    w = ws;
    result = MoistAirResult::Saturated;
  }
  w = std::max(0.0, w);
  const double pw = vapourPressureOf(w, p);
  air.dryBulb = t;
  air.humidityRatio = w;
  air.relativeHumidity = pw / saturationPressure(t);
  air.enthalpy = enthalpyOf(t, w);
  air.dewPoint = pw > 0 ? bisect([&](double td) { return saturationPressure(td) - pw; }, -100.0, t) : -100.0;
  // Wet bulb from the psychrometric balance (ASHRAE, over water).
  air.wetBulb = bisect(
      [&](double tw) {
        const double wsw = humidityRatioAt(saturationPressure(tw), p);
        return ((2501.0 - 2.326 * tw) * wsw - 1.006 * (t - tw)) / (2501.0 + 1.86 * t - 4.186 * tw) - w;
      },
      -100.0, t);
  air.specificVolume = 0.287042 * (t + 273.15) * (1 + 1.607858 * w) / p;
  air.density = (1 + w) / air.specificVolume;
  return result;
}

}  // namespace zoq::kernel
