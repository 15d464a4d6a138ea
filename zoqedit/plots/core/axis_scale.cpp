#include "plots/core/axis_scale.h"

#include <cmath>

#include "common/core/number_text.h"

namespace zoqedit {
namespace {

// Round half to even, as the bounds and tick counts were always rounded.
long double roundEven(long double x) { return std::nearbyintl(x); }

int digitsFor(long double min, long double max, int ticks, int exponent) {
  const long double k = roundEven(Log10Ext((max - min) / ticks));
  const int d = k > 0 ? 0 : static_cast<int>(1 - k);
  return std::abs(exponent) < 5 ? d : 3;
}

}  // namespace

AxisProposal ScaleMinMax(long double DataMin, long double DataMax) {
  AxisProposal p;
  p.Min = DataMin;
  p.Max = DataMax;
  long double R = p.Max - p.Min;
  if (R == 9.99e99L || R == 1e99L || std::fabs(R) < 1e-9L) {
    if (std::fabs(R) < 1e-9L) {
      p.Min -= 0.5L;
      p.Max += 0.5L;
    }
    const int e = static_cast<int>(std::trunc(Log10Ext(p.Max - p.Min)));
    p.Digits = digitsFor(p.Min, p.Max, p.NTicks, e);
    return p;
  }
  if (!(R > 0)) return p;  // nothing chosen: digits of no range are 0

  const int E = static_cast<int>(std::trunc(Log10Ext(R)));
  long double step = PowerOfBase(E, 10);
  if (R < step / 5)
    step /= 5;
  else if (R < step / 2)
    step /= 2;

  p.Min = std::trunc(p.Min / step) * step;
  while (p.Min > DataMin) p.Min -= step;
  p.Max = std::trunc((p.Max + 0.99L * step) / step) * step;
  while (p.Max < DataMax) p.Max += step;

  long double Q = (p.Max - p.Min) / step;
  while (Q < 10) Q *= 10;
  p.NTicks = 5;
  for (int n = 9; n >= 3; --n)
    if (std::fabs(roundEven(Q / n) * n - Q) < 1e-6L) {
      p.NTicks = n;
      break;
    }
  p.Digits = digitsFor(p.Min, p.Max, p.NTicks, E);

  // Empty intervals at either end are cut off while a pass still finds one; each cut shrinks the
  // range around the data, so the passes end (the bound only guards against rounding).
  bool changed = true;
  for (int pass = 0; changed && pass < 1000; ++pass) {
    changed = false;
    int n = p.NTicks;
    if (n == 5) n = p.NTicks = 10;
    long double V = p.Min + (n - 1) * (p.Max - p.Min) / n;
    if (DataMax <= V) {
      n -= 1;
      if (n < 5) n *= 2;
      p.Max = V;
      p.NTicks = n;
      changed = true;
    }
    V = p.Min + (p.Max - p.Min) / n;
    if (DataMin >= V) {
      n -= 1;
      p.Min = V;
      if (n < 5) n *= 2;
      p.NTicks = n;
      changed = true;
    }
  }
  return p;
}

}  // namespace zoqedit
