#include "pipes_heatpumps/buried_pipe/buried_pipe_solution.h"

#include <algorithm>
#include <cmath>

namespace soilcomp::buried_pipe {

namespace {

// The node coefficient A and e^(A dt) of every kind of node that shares them. Each A is summed link
// by link in the same order as the node's B, so it is the value a node-by-node sum would give.
struct Coefficient {
  double A = 0;
  double growth = 1;
};

Coefficient coefficient(double A, double dt) { return {A, A == 0 ? 1.0 : std::exp(A * dt)}; }

// exponentialStep, with the mean's division by dt a multiplication where that gives the same bits.
NodeStep nodeStep(double T_s, const Coefficient& a, double B, const Divisor& dt) {
  if (a.A == 0) return exponentialStep(T_s, a.A, B, dt.value, a.growth);
  const double shift = B / a.A;
  const double x = T_s + shift;
  const double scaled = x * (a.growth - 1) / a.A;
  return {x * a.growth - shift, (dt.exact ? scaled * dt.reciprocal : scaled / dt.value) - shift};
}

// ---- Fluid -------------------------------------------------------------------------------------

struct FluidTerms {
  int NF, NPA;
  Divisor dt;
  double flowCapacity;  // ṁ cp
  double nodeCapacity;  // M_node cp
  double UA, K;
  // By position: [has upstream neighbour][has downstream neighbour].
  Coefficient node[2][2];
};

FluidTerms fluidTerms(const Parameters& p, const PipeSide& side, double massFlow, int NPA, double dt) {
  FluidTerms f{p.counts.NF, NPA, divisor(dt), massFlow * p.fluidSpecificHeat, side.M_node * p.fluidSpecificHeat,
               side.UA_node, side.K_ax, {}};
  const double base = -(f.flowCapacity) / f.nodeCapacity - f.UA / f.nodeCapacity;
  for (int up = 0; up < 2; ++up) {
    for (int down = 0; down < 2; ++down) {
      double A = base;
      if (up) A = A - f.K / f.nodeCapacity;
      if (down) A = A - f.K / f.nodeCapacity;
      f.node[up][down] = coefficient(A, dt);
    }
  }
  return f;
}

int segmentOf(int i, int NPA) { return (i - 1) / NPA + 1; }

// Fluid passes from the inlet down until the means settle or the shared counter reaches its limit.
// The wall's term of each node's B does not change during the passes: it is taken once.
void fluidPasses(const FluidTerms& f, Workspace& w, int& n) {
  const int NF = f.NF;
  std::array<double, kMaxFluidNodes + 1> fromWall;
  for (int i = 1; i <= NF; ++i) fromWall[i] = f.UA * w.T_WALL_AVE[segmentOf(i, f.NPA)] / f.nodeCapacity;
  for (;;) {
    for (int i = 1; i <= NF; ++i) {
      const bool up = i > 1, down = i < NF;
      const double upstream = w.TAVE_FLUID[i - 1];
      double B = f.flowCapacity * upstream / f.nodeCapacity + fromWall[i];
      if (up) B = B + f.K * upstream / f.nodeCapacity;
      if (down) B = B + f.K * w.TAVE_FLUID[i + 1] / f.nodeCapacity;
      const NodeStep s = nodeStep(w.TI_FLUID[i], f.node[up][down], B, f.dt);
      w.TF_FLUID[i] = s.end;
      w.TAVE_FLUID[i] = s.mean;
    }
    bool converged = true;
    for (int i = 1; i <= NF; ++i) {
      converged = converged & !(std::abs(w.TAVE_FLUID[i] - w.TAVE_FLUID_OLD[i]) > kTolerance);
      w.TAVE_FLUID_OLD[i] = w.TAVE_FLUID[i];
    }
    if (converged || n >= kMaxFluidPasses) return;
    ++n;
  }
}

// ---- Soil --------------------------------------------------------------------------------------

// Each link as resistance x capacity, the form in which it enters A and B.
struct RingTerms {
  double pipeRC;  // ring 1 only: to the fluid, through the ring's inner half and the pipe's sector share
  double inwardRC, outwardRC, axialRC, circumferentialRC;
};

struct SoilTerms {
  int NA, NR, NC;
  Divisor dt;
  bool exchange;
  double pipeLink;  // R_in1 + R_seg
  double R_in1, R_out;
  std::array<double, kMaxSectors> T_far{};
  std::array<double, kMaxSectors> farTerm{};  // T_far / outwardRC of the last ring, for every segment
  std::array<RingTerms, kMaxRings> ring{};
  // By ring and axial neighbours: [ring][next segment][previous segment].
  std::array<std::array<std::array<RowCoefficients, 2>, 2>, kMaxRings> row{};
};

double nodeCoefficient(const RingTerms& t, bool firstRing, bool exchange, bool next, bool prev, bool cprev,
                       bool cnext) {
  double A = 0;
  if (firstRing) {
    if (exchange) A = A - 1 / t.pipeRC;
  } else {
    A = A - 1 / t.inwardRC;
  }
  A = A - 1 / t.outwardRC;
  if (next) A = A - 1 / t.axialRC;
  if (prev) A = A - 1 / t.axialRC;
  if (cprev) A = A - 1 / t.circumferentialRC;
  if (cnext) A = A - 1 / t.circumferentialRC;
  return A;
}

void rowCoefficients(const SoilTerms& s, int r, bool next, bool prev, RowCoefficients& row) {
  fillRowCoefficients(row, s.NC, s.dt.value, [&](bool cprev, bool cnext) {
    return nodeCoefficient(s.ring[r], r == 0, s.exchange, next, prev, cprev, cnext);
  });
}

void soilTerms(const Network& net, const PipeSide& side, const SoilRings& rings, double day, double dt,
               SoilTerms& s) {
  const Parameters& p = net.p;
  const RadialGeometry& g = net.geometry;
  s.NA = p.counts.NA;
  s.NR = g.NR;
  s.NC = p.counts.NC;
  s.dt = divisor(dt);
  s.exchange = side.exchange;
  s.R_in1 = rings[0].inward;
  s.R_out = rings[g.NR - 1].outward;
  s.pipeLink = s.R_in1 + side.R_seg;
  for (int r = 0; r < s.NR; ++r) {
    RingTerms& t = s.ring[r];
    const SoilRing& ring = rings[r];
    const double C = ring.capacity;
    t.pipeRC = s.pipeLink * C;
    t.inwardRC = ring.inward * C;
    t.outwardRC = ring.outward * C;
    t.axialRC = ring.axial * C;
    t.circumferentialRC = ring.circumferential * C;
    for (int next = 0; next < 2; ++next)
      for (int prev = 0; prev < 2; ++prev)
        if (neighbourKindOccurs(next, prev, s.NA)) rowCoefficients(s, r, next, prev, s.row[r][next][prev]);
  }
  for (int IC = 1; IC <= s.NC; ++IC) {
    const double depth = p.depth - g.RAD[g.NR + 1] * sectorCosine(IC, s.NC);
    s.T_far[IC - 1] = undisturbedGroundTemperature(p, net.soil.alpha, depth, day);
    s.farTerm[IC - 1] = s.T_far[IC - 1] / s.ring[s.NR - 1].outwardRC;
  }
}

struct SweepFlows {
  double Q_far = 0;
  double Q_pipe = 0;
};

// One Jacobi sweep: every node from its neighbours' means in TAVE, into TNEW and TF_SOIL. The flows
// are summed node by node in the order of the nodes. Built twice, and the wider vectors taken where
// the processor has them: lanes of either width do each node's operations exactly, without fusing.
__attribute__((target_clones("avx2", "default"))) SweepFlows soilSweep(const SoilTerms& s, Workspace& w) {
  static constexpr std::array<double, kMaxSectors> zeros{};
  SweepFlows flows;
  const int NA = s.NA, NR = s.NR, NC = s.NC;
  const int segmentStride = NR * NC;
  linkQuotients(NA, NR, NC, s.ring.data(), w.TAVE.data(), w.Q_AXIAL.data(), w.Q_SECTOR.data());
  double share[kMaxSectors];
  for (int a = 0; a < NA; ++a) {
    const bool next = a < NA - 1, prev = a > 0;
    const double T_fluid = w.T_FLUID[a + 1];
    for (int r = 0; r < NR; ++r) {
      const RingTerms& t = s.ring[r];
      const int row = a * NR + r, k = row * NC;
      const double* sector = &w.Q_SECTOR[row * kSectorRowStride];
      const RowSources sources{s.exchange && r == 0 ? T_fluid / t.pipeRC : 0.0,
                               &w.TAVE[k] - NC, t.inwardRC, &w.TAVE[k] + NC, t.outwardRC, s.farTerm.data(),
                               next ? &w.Q_AXIAL[k + segmentStride] : zeros.data(),
                               prev ? &w.Q_AXIAL[k - segmentStride] : zeros.data(), sector, sector + 2};
      const RowNodes nodes{&w.TI_SOIL[k], &w.TF_SOIL[k], &w.TNEW[k], NC};
      ringRowSteps<MeanDivision::InTurn>(r, NR, sources, s.row[r][next][prev], s.dt, nodes);
      if (r == NR - 1) {
        for (int c = 0; c < NC; ++c) share[c] = (nodes.TNEW[c] - s.T_far[c]) / s.R_out;
        for (int c = 0; c < NC; ++c) flows.Q_far += share[c];
      }
      if (r == 0) {
        for (int c = 0; c < NC; ++c) share[c] = s.exchange ? (T_fluid - nodes.TNEW[c]) / s.pipeLink : 0.0;
        for (int c = 0; c < NC; ++c) {
          flows.Q_pipe += share[c];
          w.T_WALL[a * NC + c] = nodes.TNEW[c] + share[c] * s.R_in1;
        }
      }
    }
  }
  return flows;
}

// Sweeps until the means settle; once the shared counter has passed the soil limit, a sweep counts
// as settled.
SweepFlows soilSweeps(const SoilTerms& s, Workspace& w, int& n) {
  const int nodes = s.NA * s.NR * s.NC;
  for (;;) {
    const SweepFlows flows = soilSweep(s, w);
    const bool changed = takeNewMeans(w.TNEW.data(), w.TAVE.data(), nodes, kTolerance);
    if (!(changed && n <= kMaxSoilSweeps)) return flows;
    ++n;
  }
}

}  // namespace

StepResult solveStep(const Network& net, const StepInputs& in, Workspace& w) {
  const Parameters& p = net.p;
  const int NF = p.counts.NF, NA = p.counts.NA, NC = p.counts.NC, NR = net.geometry.NR;
  const double dt = in.timeStep;
  const PipeSide side = pipeSide(p, in.massFlow);

  for (int i = 1; i <= NF; ++i) w.TAVE_FLUID_OLD[i] = w.TAVE_FLUID[i];

  // The first guess of the wall temperature is the mean start temperature of ring 1.
  for (int IA = 1; IA <= NA; ++IA) {
    double sum = 0;
    for (int IC = 1; IC <= NC; ++IC) sum += w.TF_SOIL[((IA - 1) * NR) * NC + (IC - 1)] / NC;
    w.T_WALL_AVE[IA] = sum;
  }

  SoilRings rings;
  soilRings(p, net.geometry, rings);
  static SoilTerms soil;  // large and rebuilt every call: kept off the stack
  soilTerms(net, side, rings, dayOfYear(in.time), dt, soil);
  const FluidTerms fluid = fluidTerms(p, side, in.massFlow, net.NPA, dt);

  StepResult result;
  int n = 0, m = 0;
  w.TAVE_FLUID[0] = in.inletTemperature;
  SweepFlows flows;
  for (;;) {
    fluidPasses(fluid, w, n);

    std::fill(w.T_FLUID.begin(), w.T_FLUID.end(), 0.0);
    for (int i = 1; i <= NF; ++i) w.T_FLUID[segmentOf(i, net.NPA)] += w.TAVE_FLUID[i] / net.NPA;

    flows = soilSweeps(soil, w, n);

    bool another = false;
    for (int IA = 1; IA <= NA; ++IA) {
      double sum = 0;
      for (int IC = 1; IC <= NC; ++IC) sum += w.T_WALL[(IA - 1) * NC + (IC - 1)] / NC;
      w.T_WALL_AVE_NEW[IA] = sum;
      if (std::abs(w.T_WALL_AVE_NEW[IA] - w.T_WALL_AVE[IA]) > kTolerance) another = true;
      w.T_WALL_AVE[IA] = w.T_WALL_AVE_NEW[IA];
    }
    if (!(another && m <= kMaxCouplingIterations)) break;
    ++m;
  }

  for (int a = 0; a < NA; ++a) {
    for (int r = 0; r < NR; ++r) {
      const double capacity = rings[r].capacity;
      const int k = (a * NR + r) * NC;
      for (int c = 0; c < NC; ++c) result.E_soil += capacity * (w.TF_SOIL[k + c] - w.TI_SOIL[k + c]) / dt;
    }
  }
  const double nodeCapacity = side.M_node * p.fluidSpecificHeat;
  for (int i = 1; i <= NF; ++i) {
    result.T_mean += w.TAVE_FLUID[i] / NF;
    result.Q_loss += side.UA_node * (w.TAVE_FLUID[i] - w.T_WALL_AVE[segmentOf(i, net.NPA)]);
    result.E_fluid += nodeCapacity * (w.TF_FLUID[i] - w.TI_FLUID[i]) / dt;
  }
  result.Q_fluid = in.massFlow * p.fluidSpecificHeat * (w.TAVE_FLUID[NF] - in.inletTemperature);
  result.Q_pipe = flows.Q_pipe;
  result.Q_far = flows.Q_far;
  result.UA = side.UA_node * NF;
  result.passes = n;
  result.couplings = m;
  return result;
}

}  // namespace soilcomp::buried_pipe
