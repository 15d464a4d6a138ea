#include "pipes_heatpumps/buried_pipe/buried_pipe_solution.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace soilcomp::buried_pipe {

namespace {

// The node coefficient A and e^(A dt) of every kind of node that shares them. Each A is summed link
// by link in the same order as the node's B, so it is the value a node-by-node sum would give.
struct Coefficient {
  double A = 0;
  double growth = 1;
};

Coefficient coefficient(double A, double dt) { return {A, A == 0 ? 1.0 : std::exp(A * dt)}; }

// Dividing by a power of two and multiplying by its reciprocal both round the same exact quotient
// once, so they give the same bits; any other divisor keeps its division.
struct Divisor {
  double value;
  double reciprocal;
  bool exact;
};

Divisor divisor(double value) {
  int exponent = 0;
  const bool powerOfTwo = std::frexp(value, &exponent) == 0.5 && exponent > -1020 && exponent < 1020;
  return {value, powerOfTwo ? 1 / value : 0.0, powerOfTwo};
}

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

// The coefficients of one ring's row of sectors, for one kind of axial neighbours, sector by
// sector: A, e^(A dt) and e^(A dt) - 1. Each A is summed link by link in the same order as the
// node's B, so it is the value a node-by-node sum would give.
struct RowCoefficients {
  std::array<double, kMaxSectors> A{}, growth{}, growthLess1{};
  bool linear = false;  // a coefficient of exactly 0: the row takes the linear forms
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

// A row's nodes differ only in their sectors' neighbours: the first, the inner ones and the last
// each take their kind's coefficient.
void rowCoefficients(const SoilTerms& s, int r, bool next, bool prev, RowCoefficients& row) {
  const RingTerms& t = s.ring[r];
  Coefficient kinds[2][2];
  for (int cprev = 0; cprev < 2; ++cprev)
    for (int cnext = 0; cnext < 2; ++cnext)
      if (neighbourKindOccurs(cprev, cnext, s.NC))
        kinds[cprev][cnext] = coefficient(nodeCoefficient(t, r == 0, s.exchange, next, prev, cprev, cnext), s.dt.value);
  row.linear = false;
  for (int c = 0; c < s.NC; ++c) {
    const Coefficient& kind = kinds[c > 0][c < s.NC - 1];
    row.A[c] = kind.A;
    row.growth[c] = kind.growth;
    row.growthLess1[c] = kind.growth - 1;
    row.linear = row.linear || kind.A == 0;
  }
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

// Where the B terms of one row of nodes (one ring of one segment, its sectors in a row) come from,
// each an array across the row. A node's mean over an axial or a circumferential link's RC enters
// the B of the nodes on both sides of that link, so it is divided once, before the rows, and added
// to each. A node without that neighbour adds +0 instead: B starts at +0 and a sum is never -0, so
// adding +0 leaves every B as it was.
struct RowSources {
  double fromFluid;                            // ring 1: the fluid's term, +0 without exchange
  const double* __restrict inwardMeans;        // other rings: the means of the ring inside
  double inwardRC;
  const double* __restrict outwardMeans;       // all rings but the last: the means of the ring outside
  double outwardRC;
  const double* __restrict farTerms;           // the last ring: the far field's terms
  const double* __restrict axialNext;          // the next segment's quotients, or zeros
  const double* __restrict axialPrev;          // the previous segment's, or zeros
  const double* __restrict sectorPrev;         // the previous sector's quotients, +0 before the first
  const double* __restrict sectorNext;         // the next sector's, +0 after the last
};

// A node's B: its links' terms in the order inward, outward, next and previous segment, previous and
// next sector.
template <bool firstRing, bool lastRing>
[[gnu::always_inline]] inline double nodeB(const RowSources& s, int c) {
  double B = 0;
  if constexpr (firstRing) {
    B = B + s.fromFluid;
  } else {
    B = B + s.inwardMeans[c] / s.inwardRC;
  }
  if constexpr (lastRing) {
    B = B + s.farTerms[c];
  } else {
    B = B + s.outwardMeans[c] / s.outwardRC;
  }
  B = B + s.axialNext[c];
  B = B + s.axialPrev[c];
  B = B + s.sectorPrev[c];
  B = B + s.sectorNext[c];
  return B;
}

struct RowNodes {
  const double* __restrict TI;
  double* __restrict TF;
  double* __restrict TNEW;
  int NC;
};

// The closed-form step of every node of the row, B held in a register from its sum to its step.
// A coefficient of exactly 0 takes the linear forms, node by node.
template <bool firstRing, bool lastRing>
[[gnu::always_inline]] inline void rowSteps(const RowSources& s, const RowCoefficients& k, const Divisor& dt,
                                            const RowNodes& row) {
  const int NC = row.NC;
  if (k.linear) {
    for (int c = 0; c < NC; ++c) {
      const NodeStep step = exponentialStep(row.TI[c], k.A[c], nodeB<firstRing, lastRing>(s, c), dt.value, k.growth[c]);
      row.TF[c] = step.end;
      row.TNEW[c] = step.mean;
    }
    return;
  }
  // exponentialStep's exponential form, written out so that the loops hold no branch.
  const double* __restrict A = k.A.data();
  const double* __restrict growth = k.growth.data();
  const double* __restrict growthLess1 = k.growthLess1.data();
  // The row's outputs never overlap its sources: no node's step reads what another's writes.
  if (dt.exact) {
#pragma GCC ivdep
    for (int c = 0; c < NC; ++c) {
      const double shift = nodeB<firstRing, lastRing>(s, c) / A[c];
      const double x = row.TI[c] + shift;
      row.TF[c] = x * growth[c] - shift;
      row.TNEW[c] = x * growthLess1[c] / A[c] * dt.reciprocal - shift;
    }
  } else {
#pragma GCC ivdep
    for (int c = 0; c < NC; ++c) {
      const double shift = nodeB<firstRing, lastRing>(s, c) / A[c];
      const double x = row.TI[c] + shift;
      row.TF[c] = x * growth[c] - shift;
      row.TNEW[c] = x * growthLess1[c] / A[c] / dt.value - shift;
    }
  }
}

// Every node's mean over its ring's axial and circumferential RC, the terms it adds to its
// neighbours. The circumferential quotients of a row lie between two zeros, at SECTOR_ROW_STRIDE.
[[gnu::always_inline]] inline void linkQuotients(const SoilTerms& s, Workspace& w) {
  const int NC = s.NC;
  for (int a = 0; a < s.NA; ++a) {
    for (int r = 0; r < s.NR; ++r) {
      const int row = a * s.NR + r;
      const double* __restrict T = &w.TAVE[row * NC];
      double* __restrict axial = &w.Q_AXIAL[row * NC];
      double* __restrict sector = &w.Q_SECTOR[row * kSectorRowStride];
      const double axialRC = s.ring[r].axialRC, sectorRC = s.ring[r].circumferentialRC;
      for (int c = 0; c < NC; ++c) axial[c] = T[c] / axialRC;
      sector[0] = 0;
      for (int c = 0; c < NC; ++c) sector[c + 1] = T[c] / sectorRC;
      sector[NC + 1] = 0;
    }
  }
}

// One Jacobi sweep: every node from its neighbours' means in TAVE, into TNEW and TF_SOIL. The flows
// are summed node by node in the order of the nodes. Built twice, and the wider vectors taken where
// the processor has them: lanes of either width do each node's operations exactly, without fusing.
__attribute__((target_clones("avx2", "default"))) SweepFlows soilSweep(const SoilTerms& s, Workspace& w) {
  static constexpr std::array<double, kMaxSectors> zeros{};
  SweepFlows flows;
  const int NA = s.NA, NR = s.NR, NC = s.NC;
  const int segmentStride = NR * NC;
  linkQuotients(s, w);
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
      const RowCoefficients& coefficients = s.row[r][next][prev];
      if (r == 0 && r == NR - 1) {
        rowSteps<true, true>(sources, coefficients, s.dt, nodes);
      } else if (r == 0) {
        rowSteps<true, false>(sources, coefficients, s.dt, nodes);
      } else if (r == NR - 1) {
        rowSteps<false, true>(sources, coefficients, s.dt, nodes);
      } else {
        rowSteps<false, false>(sources, coefficients, s.dt, nodes);
      }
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

// Whether any of the sweep's new means differs from its old one by more than the tolerance; the new
// means become the next sweep's. Lanes as wide as the means, so that the test runs across them.
__attribute__((target_clones("avx2", "default"))) bool takeNewMeans(const double* __restrict TNEW,
                                                                   double* __restrict TAVE, int nodes) {
  std::int64_t changed = 0;
  for (int k = 0; k < nodes; ++k) {
    changed = changed | static_cast<std::int64_t>(std::abs(TNEW[k] - TAVE[k]) > kTolerance);
    TAVE[k] = TNEW[k];
  }
  return changed != 0;
}

// Sweeps until the means settle; once the shared counter has passed the soil limit, a sweep counts
// as settled.
SweepFlows soilSweeps(const SoilTerms& s, Workspace& w, int& n) {
  const int nodes = s.NA * s.NR * s.NC;
  for (;;) {
    const SweepFlows flows = soilSweep(s, w);
    const bool changed = takeNewMeans(w.TNEW.data(), w.TAVE.data(), nodes);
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
