/*
 * Steps the soil nodes around the casing and finds the wall temperatures that the fluid passes use
 * next. soilTerms prepares once per call what stays constant during the iteration. Each soilSweep
 * then reads the means in TAVE and writes new ones to TNEW, so a node does not see its neighbours'
 * new values within a sweep; soilChanged has to follow before the next sweep. After the sweeps,
 * wallChanged averages T_WALL over the sectors of each slice.
 */
#include "pipes_heatpumps/buried_pipe_pair/soil_sweeps.h"

#include <algorithm>
#include <cmath>

#include "pipes_heatpumps/common/undisturbed_ground.h"

namespace soilcomp::buried_pipe_pair {

namespace {

// Summed link by link in the order of the node's b.
double nodeCoefficient(const RingTerms& t, bool innermost, bool exchange, bool next, bool prev, bool cprev,
                       bool cnext) {
  // The result is minus the sum of 1/RC over the links present. With an inward RC of 2, an outward
  // one of 4 and one axial neighbour at 10, a = -0.5 - 0.25 - 0.1 = -0.85. The outward link is
  // unconditional because the last ring has the far boundary there.
  double a = 0;
  if (innermost) {
    if (exchange) {
      a -= 1 / t.fluidRC[0];
      a -= 1 / t.fluidRC[1];
    }
  } else {
    a -= 1 / t.inwardRC;
  }
  a -= 1 / t.outwardRC;
  if (next) a -= 1 / t.axialRC;
  if (prev) a -= 1 / t.axialRC;
  if (cprev) a -= 1 / t.circumferentialRC;
  if (cnext) a -= 1 / t.circumferentialRC;
  return a;
}

void rowCoefficients(const SoilTerms& s, int r, bool next, bool prev, RowCoefficients& row) {
  fillRowCoefficients(row, s.NC, s.dt.value, [&](bool cprev, bool cnext) {
    return nodeCoefficient(s.ring[r], r == 0, s.exchange, next, prev, cprev, cnext);
  });
}

}  // namespace

void soilTerms(const Parameters& p, const Geometry& g, const PipeNetwork& n, const SoilRings& rings,
               double YEAR_DAY, double dt, SoilTerms& s) {
  const Counts& c = p.counts;
  s.NA = c.NA;
  s.NR = c.NR;
  s.NC = c.NC;
  s.dt = divisor(dt);
  s.exchange = n.exchange;
  s.R_in = rings[0].inward;
  s.R_out = rings[c.NR - 1].outward;
  // R_tot1 covers the whole casing wall, and one sector of one slice is 1 / (NA NC) of it, so its
  // resistance is that many times larger: 80 times for 10 slices and 8 sectors.
  s.fluidLink[0] = s.R_in + n.R_tot1 * c.NA * c.NC;
  s.fluidLink[1] = s.R_in + n.R_tot2 * c.NA * c.NC;
  const SurfaceCosine surface{p.SURF_TMEAN, p.SURF_TAMP, p.SURF_DAYMIN};
  for (int k = 1; k <= c.NC; ++k) {
    // Depth of the far boundary at this sector: 2 m of burial and a radius of 1.5 m give 0.5 m
    // where the cosine is 1 and 3.5 m where it is -1.
    const double z = p.BURIAL_DEPTH - g.RAD[c.NR + 1] * sectorCosine(k, c.NC);
    s.T_far[k - 1] = undisturbedGroundTemperature(surface, g.SOIL_ALPHA, z, YEAR_DAY);
  }
  for (int r = 0; r < c.NR; ++r) {
    RingTerms& t = s.ring[r];
    const SoilRing& ring = rings[r];
    const double C = ring.CAP;
    t.fluidRC[0] = s.fluidLink[0] * C;
    t.fluidRC[1] = s.fluidLink[1] * C;
    t.inwardRC = ring.inward * C;
    t.outwardRC = ring.outward * C;
    t.axialRC = ring.axial * C;
    t.circumferentialRC = ring.circumferential * C;
    for (int next = 0; next < 2; ++next)
      for (int prev = 0; prev < 2; ++prev)
        if (neighbourKindOccurs(next, prev, s.NA)) rowCoefficients(s, r, next, prev, s.row[r][next][prev]);
  }
  // Has to follow the ring loop, which fills outwardRC.
  for (int k = 0; k < c.NC; ++k) s.farTerm[k] = s.T_far[k] / s.ring[c.NR - 1].outwardRC;
}

// Built twice, and the wider vectors taken where the processor has them: lanes of either width do
// each node's operations exactly, without fusing.
__attribute__((target_clones("avx2", "default"))) SweepFlows soilSweep(const SoilTerms& s, Workspace& w) {
  static constexpr std::array<double, kMaxSectors> zeros{};
  SweepFlows flows;
  const int NA = s.NA, NR = s.NR, NC = s.NC;
  const int sliceStride = NR * NC;
  linkQuotients(NA, NR, NC, s.ring.data(), w.TAVE.data(), w.Q_AXIAL.data(), w.Q_SECTOR.data());
  for (int j = 0; j < NA; ++j) {
    const bool next = j < NA - 1, prev = j > 0;
    const double T_1 = w.T_FLUID_1[j + 1], T_2 = w.T_FLUID_2[j + 1];
    for (int i = 0; i < NR; ++i) {
      const RingTerms& t = s.ring[i];
      const int row = j * NR + i, node = row * NC;
      // The row starts and ends with a zero, so node k's own quotient is at sector[k + 1] and its
      // neighbours' at sector[k] and sector[k + 2]. The first and last sectors read a zero on
      // their open side.
      const double* sector = &w.Q_SECTOR[row * kSectorRowStride];
      double fromFluids = 0;
      if (i == 0 && s.exchange) {
        fromFluids += T_1 / t.fluidRC[0];
        fromFluids += T_2 / t.fluidRC[1];
      }
      const RowSources sources{fromFluids, &w.TAVE[node] - NC, t.inwardRC, &w.TAVE[node] + NC, t.outwardRC,
                               s.farTerm.data(), next ? &w.Q_AXIAL[node + sliceStride] : zeros.data(),
                               prev ? &w.Q_AXIAL[node - sliceStride] : zeros.data(), sector, sector + 2};
      const RowNodes nodes{&w.TI_SOIL[node], &w.TF_SOIL[node], &w.TNEW[node], NC};
      ringRowSteps<MeanDivision::ByProduct>(i, NR, sources, s.row[i][next][prev], s.dt, nodes);
      if (i == NR - 1) {
        for (int k = 0; k < NC; ++k) flows.Q_far += (nodes.TNEW[k] - s.T_far[k]) / s.R_out;
      }
      // Not an alternative to the block above: with NR = 1 the same row meets both the far field
      // and the casing.
      if (i == 0) {
        for (int k = 0; k < NC; ++k) {
          const double mean = nodes.TNEW[k];
          double q = 0;
          if (s.exchange) q = (T_1 - mean) / s.fluidLink[0] + (T_2 - mean) / s.fluidLink[1];
          flows.Q_in += q;
          // The wall lies R_in away from the node: a mean of 10, q = 4 and R_in = 0.5 give 12.
          // Without exchange q is 0 and the wall takes the node's mean.
          w.T_WALL[j * NC + k] = mean + q * s.R_in;
        }
      }
    }
  }
  return flows;
}

bool soilChanged(int nodes, Workspace& w) { return takeNewMeans(w.TNEW.data(), w.TAVE.data(), nodes, kTolerance); }

bool wallChanged(int NA, int NC, Workspace& w) {
  std::fill(w.T_WALL_AVE_NEW.begin(), w.T_WALL_AVE_NEW.end(), 0.0);
  bool changed = false;
  for (int j = 1; j <= NA; ++j) {
    double sum = 0;
    for (int k = 0; k < NC; ++k) sum += w.T_WALL[(j - 1) * NC + k];
    w.T_WALL_AVE_NEW[j] = (1.0 / NC) * sum;
    if (std::abs(w.T_WALL_AVE_NEW[j] - w.T_WALL_AVE[j]) > kTolerance) changed = true;
    // Stored even when the move is within the tolerance, so the next test compares with the latest
    // iteration.
    w.T_WALL_AVE[j] = w.T_WALL_AVE_NEW[j];
  }
  return changed;
}

}  // namespace soilcomp::buried_pipe_pair
