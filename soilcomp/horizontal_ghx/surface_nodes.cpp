#include "horizontal_ghx/surface_nodes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "pipes_heatpumps/common/radiation.h"

namespace soilcomp::ghx {

namespace {

constexpr double kFirstGuess = 10.0;
constexpr int kMaxEvaluations = 100;

// The balance of bare soil facing the ambient, over the half top cell below it. `Real` is double or
// Lanes: each lane does the operations of one surface, in their order.
struct SoilEvaluation {
  const SurfaceExposure& a;
  double k1, dz1;
  template <typename Real>
  Real operator()(Real hr, Real t_top_cell) const {
    return (a.h_conv * a.t_air + hr * a.t_partner + a.radiation * a.absorptance + 2 * k1 * t_top_cell / dz1) /
           (a.h_conv + hr + 2 * k1 / dz1);
  }
};

// The surface above the pipes: zone exposure through the insulation and half the top cell, r in all.
struct ZoneEvaluation {
  const SurfaceExposure& zone;
  double r;
  template <typename Real>
  Real operator()(Real hr, Real t_top_cell) const {
    return (r * zone.h_conv * zone.t_air + r * hr * zone.t_partner + r * zone.radiation * zone.absorptance +
            t_top_cell) /
           (r * hr + 1 + r * zone.h_conv);
  }
};

// Surfaces side by side, one in every lane; each lane's arithmetic is that of a double.
constexpr int kLanes = 4;
using Lanes = double __attribute__((vector_size(kLanes * sizeof(double))));
using LaneMask = long long __attribute__((vector_size(kLanes * sizeof(double))));
constexpr LaneMask kLaneNumbers = {0, 1, 2, 3};
// What std::fabs does to a double: the sign bit cleared.
constexpr long long kMagnitudeBits = 0x7fffffffffffffffLL;

// Up to kLanes surfaces side by side, all from the same first guess, so that a lane still going has
// had as many evaluations as every other; each keeps what its own last evaluation gave.
struct LaneSet {
  Lanes cell, guess, ts, hr;
  LaneMask going;
  int lanes;

  // Surfaces `first` on, of `count`; spare lanes repeat the last surface and are never going.
  [[gnu::always_inline]] void load(const double* t_top_cell, int first, int count) {
    lanes = std::clamp(count - first, 0, kLanes);
    const int start = std::min(first, count - 1);
    cell = Lanes{} + t_top_cell[std::min(start + kLanes, count) - 1];
    std::memcpy(&cell, t_top_cell + start, lanes * sizeof(double));
    going = kLaneNumbers < lanes;
    guess = ts = hr = Lanes{} + kFirstGuess;
  }
  // One evaluation; whether a lane is still going after it.
  template <typename Evaluate>
  [[gnu::always_inline]] bool evaluate(Lanes partner, Lanes emissivity, double tolerance, const Evaluate& balance) {
    const Lanes hr_now = radiationCoefficient(partner, guess, emissivity);
    const Lanes ts_now = balance(hr_now, cell);
    hr = going ? hr_now : hr;
    ts = going ? ts_now : ts;
    const LaneMask change = reinterpret_cast<LaneMask>(ts_now - guess) & kMagnitudeBits;
    going &= !(reinterpret_cast<Lanes>(change) <= tolerance);
    guess = ts_now;
    long long any = 0;
    for (int l = 0; l < kLanes; ++l) any |= going[l];
    return any != 0;
  }
  [[gnu::always_inline]] void store(int first, double* t_surface, double* h_radiation) const {
    if (lanes == 0) return;
    std::memcpy(t_surface + first, &ts, lanes * sizeof(double));
    std::memcpy(h_radiation + first, &hr, lanes * sizeof(double));
  }
};

// The fixed point of `count` surfaces over the top cells `t_top_cell`: each repeats `evaluate` from
// the first guess until its temperature settles, at most kMaxEvaluations times; the last
// evaluation stands, silently. Two sets of lanes go at a time, so that one set's evaluation runs
// while the other's waits on its division.
template <typename Evaluate>
[[gnu::always_inline]] inline void iterateBalances(int count, const double* t_top_cell, const SurfaceExposure& x,
                                                   double tolerance, const Evaluate& evaluate, double* t_surface,
                                                   double* h_radiation) {
  const Lanes partner = Lanes{} + x.t_partner, emissivity = Lanes{} + x.emissivity;
  for (int first = 0; first < count; first += 2 * kLanes) {
    LaneSet one, two;
    one.load(t_top_cell, first, count);
    two.load(t_top_cell, first + kLanes, count);
    for (int n = 0;;) {
      const bool one_going = one.evaluate(partner, emissivity, tolerance, evaluate);
      const bool two_going = two.evaluate(partner, emissivity, tolerance, evaluate);
      if (!(one_going || two_going) || ++n >= kMaxEvaluations) break;
    }
    one.store(first, t_surface, h_radiation);
    two.store(first + kLanes, t_surface, h_radiation);
  }
}

// The balance of every column that `take(i, j)` picks: their top-cell means side by side, row by
// row, solved in lanes, and each surface temperature and radiation coefficient put back in its
// column of `t_surface` and `work.h_radiation`.
template <typename Take, typename Evaluate>
[[gnu::always_inline]] inline void balanceColumns(int nx, int ny, TopRow top, Take&& take, const SurfaceExposure& x,
                                                  double tolerance, const Evaluate& evaluate, SurfaceWork& work,
                                                  std::span<double> t_surface) {
  const size_t columns = static_cast<size_t>(nx) * ny;
  work.column.resize(columns);
  work.top_cell.resize(columns);
  work.surface.resize(columns);
  work.coefficient.resize(columns);
  work.h_radiation.resize(columns);
  int count = 0;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      if (take(i, j)) {
        work.column[count] = j * nx + i;
        work.top_cell[count] = top(i, j);
        ++count;
      }
  iterateBalances(count, work.top_cell.data(), x, tolerance, evaluate, work.surface.data(), work.coefficient.data());
  for (int q = 0; q < count; ++q) {
    t_surface[work.column[q]] = work.surface[q];
    work.h_radiation[work.column[q]] = work.coefficient[q];
  }
}

}  // namespace

SurfaceBalance soilSurfaceBalance(const SurfaceExposure& a, double t_top_cell, double k1, double dz1,
                                    double tolerance) {
  // Room for both sets of lanes, of which the first lane is this surface's.
  double t_surface[2 * kLanes] = {}, h_radiation[2 * kLanes] = {};
  iterateBalances(1, &t_top_cell, a, tolerance, SoilEvaluation{a, k1, dz1}, t_surface, h_radiation);
  return {t_surface[0], h_radiation[0]};
}

// The balances first, across the columns; then the heat flows, summed column by column in the order
// of i and then j. Built twice, and the wider vectors taken where the processor has them (lanes of
// either width do each surface's operations exactly, without fusing).
__attribute__((target_clones("avx2", "default"))) SurfaceSums solveSurface(
    const SurfaceSettings& s, const SurfaceExposure& ambient, const SurfaceExposure& zone,
    const SurfaceRegion& region, std::span<const double> dx, std::span<const double> dy, TopRow top,
    std::span<double> t_o, std::span<double> t_i, SurfaceWork& work) {
  const int nx = static_cast<int>(dx.size()), ny = static_cast<int>(dy.size());
  const double k1 = s.k1, dz1 = s.dz1;
  SurfaceSums sums;
  auto conduction = [&](double t_surface, double t_cell, double area) {
    return 2 * k1 * (t_surface - t_cell) / dz1 * area;
  };

  if (s.mode_soil == 1) {
    const auto outside = [&](int i, int j) __attribute__((always_inline)) { return !region.contains(i, j); };
    balanceColumns(nx, ny, top, outside, ambient, s.tolerance, SoilEvaluation{ambient, k1, dz1}, work, t_o);
  }
  for (int i = 0; i < nx; ++i) {
    for (int j = 0; j < ny; ++j) {
      if (region.contains(i, j)) continue;
      const double area = dx[i] * dy[j], t_cell = top(i, j);
      double& ts = t_o[j * nx + i];
      if (s.mode_soil == 1) {
        sums.conv_soil += ambient.h_conv * area * (ts - ambient.t_air);
        sums.solar_soil += ambient.radiation * ambient.absorptance * area;
        sums.rad_soil += work.h_radiation[j * nx + i] * area * (ts - ambient.t_partner);
      } else {
        ts = s.mode_soil == 2 ? s.t_undisturbed : ambient.t_imposed;
      }
      sums.cond_soil += conduction(ts, t_cell, area);
    }
  }

  const double r_to_cell = 0.5 * dz1 / k1;
  const double r = r_to_cell + s.r_surfinsul;
  if (s.mode_pipe == 1) {
    const auto inside = [&](int i, int j) __attribute__((always_inline)) { return region.contains(i, j); };
    balanceColumns(nx, ny, top, inside, zone, s.tolerance, ZoneEvaluation{zone, r}, work, t_i);
  }
  for (int i = region.i_first; i <= region.i_last; ++i) {
    for (int j = region.j_first; j <= region.j_last; ++j) {
      const double area = dx[i] * dy[j], t_cell = top(i, j);
      double& exposed = t_i[j * nx + i];
      double& under = t_o[j * nx + i];
      if (s.mode_pipe == 1) {
        const double q = (exposed - t_cell) / r;
        under = s.r_surfinsul <= 0 ? exposed : exposed - q * s.r_surfinsul;
        sums.conv_above += zone.h_conv * area * (exposed - zone.t_air);
        sums.solar_above += zone.radiation * zone.absorptance * area;
        sums.rad_above += work.h_radiation[j * nx + i] * area * (exposed - zone.t_partner);
      } else if (s.mode_pipe == 2) {
        under = exposed = s.t_undisturbed;
      } else {
        exposed = zone.t_imposed;
        under = s.r_surfinsul <= 0 ? exposed
                                   : exposed - (exposed - t_cell) * s.r_surfinsul / (r_to_cell + s.r_surfinsul);
      }
      sums.cond_above += conduction(under, t_cell, area);
    }
  }
  return sums;
}

}  // namespace soilcomp::ghx
