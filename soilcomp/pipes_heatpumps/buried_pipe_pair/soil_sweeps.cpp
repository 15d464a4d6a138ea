#include "pipes_heatpumps/buried_pipe_pair/soil_sweeps.h"

#include <algorithm>
#include <cmath>

#include "pipes_heatpumps/common/node_step.h"
#include "pipes_heatpumps/common/undisturbed_ground.h"

namespace soilcomp::buried_pipe_pair {

void soilTerms(const Parameters& p, const Geometry& g, const PipeNetwork& n, const SoilRings& rings,
               double YEAR_DAY, double dt, SoilTerms& s) {
  const Counts& c = p.counts;
  s.NA = c.NA;
  s.NR = c.NR;
  s.NC = c.NC;
  s.dt = dt;
  s.exchange = n.exchange;
  s.R_in = rings[0].inward;
  s.R_out = rings[c.NR - 1].outward;
  s.fluidLink[0] = s.R_in + n.R_tot1 * c.NA * c.NC;
  s.fluidLink[1] = s.R_in + n.R_tot2 * c.NA * c.NC;
  const SurfaceCosine surface{p.SURF_TMEAN, p.SURF_TAMP, p.SURF_DAYMIN};
  for (int k = 1; k <= c.NC; ++k) {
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
        for (int cprev = 0; cprev < 2; ++cprev)
          for (int cnext = 0; cnext < 2; ++cnext) {
            if (!neighbourKindOccurs(next, prev, s.NA) || !neighbourKindOccurs(cprev, cnext, s.NC)) continue;
            // Summed link by link in the order of the node's b.
            double a = 0;
            if (r == 0) {
              if (s.exchange) {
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
            t.node[next][prev][cprev][cnext] = {a, a == 0 ? 1.0 : std::exp(a * dt)};
          }
  }
}

SweepFlows soilSweep(const SoilTerms& s, Workspace& w) {
  SweepFlows flows;
  const int NA = s.NA, NR = s.NR, NC = s.NC;
  const int sliceStride = NR * NC;
  const double* TAVE = w.TAVE.data();
  for (int j = 0; j < NA; ++j) {
    const bool next = j < NA - 1, prev = j > 0;
    const double T_1 = w.T_FLUID_1[j + 1], T_2 = w.T_FLUID_2[j + 1];
    for (int k = 0; k < NC; ++k) {
      const bool cprev = k > 0, cnext = k < NC - 1;
      for (int i = 0; i < NR; ++i) {
        const RingTerms& t = s.ring[i];
        const bool innermost = i == 0, outermost = i == NR - 1;
        const int node = (j * NR + i) * NC + k;
        double b = 0;
        if (innermost) {
          if (s.exchange) {
            b += T_1 / t.fluidRC[0];
            b += T_2 / t.fluidRC[1];
          }
        } else {
          b += TAVE[node - NC] / t.inwardRC;
        }
        b += (outermost ? s.T_far[k] : TAVE[node + NC]) / t.outwardRC;
        if (next) b += TAVE[node + sliceStride] / t.axialRC;
        if (prev) b += TAVE[node - sliceStride] / t.axialRC;
        if (cprev) b += TAVE[node - 1] / t.circumferentialRC;
        if (cnext) b += TAVE[node + 1] / t.circumferentialRC;
        const Coefficient& c = t.node[next][prev][cprev][cnext];
        const NodeStep step = exponentialStep<MeanDivision::ByProduct>(w.TI_SOIL[node], c.a, b, s.dt, c.growth);
        w.TF_SOIL[node] = step.end;
        w.TNEW[node] = step.mean;
        if (outermost) flows.Q_far += (step.mean - s.T_far[k]) / s.R_out;
        if (innermost) {
          double q = 0;
          if (s.exchange) q = (T_1 - step.mean) / s.fluidLink[0] + (T_2 - step.mean) / s.fluidLink[1];
          flows.Q_in += q;
          w.T_WALL[j * NC + k] = step.mean + q * s.R_in;
        }
      }
    }
  }
  return flows;
}

bool soilChanged(int nodes, Workspace& w) {
  bool changed = false;
  for (int k = 0; k < nodes; ++k) {
    if (std::abs(w.TNEW[k] - w.TAVE[k]) > kTolerance) changed = true;
    w.TAVE[k] = w.TNEW[k];
  }
  return changed;
}

bool wallChanged(int NA, int NC, Workspace& w) {
  std::fill(w.T_WALL_AVE_NEW.begin(), w.T_WALL_AVE_NEW.end(), 0.0);
  bool changed = false;
  for (int j = 1; j <= NA; ++j) {
    double sum = 0;
    for (int k = 0; k < NC; ++k) sum += w.T_WALL[(j - 1) * NC + k];
    w.T_WALL_AVE_NEW[j] = (1.0 / NC) * sum;
    if (std::abs(w.T_WALL_AVE_NEW[j] - w.T_WALL_AVE[j]) > kTolerance) changed = true;
    w.T_WALL_AVE[j] = w.T_WALL_AVE_NEW[j];
  }
  return changed;
}

}  // namespace soilcomp::buried_pipe_pair
