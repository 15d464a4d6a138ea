/*
 * Builds and solves the linear system of one time step for a borehole with two U-tube circuits.
 * Assembly writes a heat balance per node and level, then two inlet rows and one row for the
 * borehole wall, which ties all levels together through their summed ground heat. Solving
 * overwrites the matrix with its inverse, so each solve needs a fresh assembly of the same
 * workspace. Temperatures of the previous step enter only through the storage terms, and a caller
 * advances them by keeping a finished solution.
 */
#include "node_network.h"

#include <algorithm>

#include "lapack.h"
#include "model_constants.h"

namespace borecomp {
namespace {

// Row access to AMAT by unknowns counted from 1.
class Equations {
 public:
  explicit Equations(NetworkWorkspace& w) : a_(w.matrix.data()), b_(w.rhs.data()) {}
  // Matrix entries accumulate, so a node linked to several neighbours sums their conductances on
  // its diagonal, while rhs() overwrites and may be set once per row.
  void add(int row, int column, double value) { a_[(column - 1) * kMatrixDimension + (row - 1)] += value; }
  void rhs(int row, double value) { b_[row - 1] = value; }
  // Conductance u between unknown `row` and unknown `other`: u (T_other - T_row).
  void link(int row, int other, double u) {
    // Only the balance of `row` is entered. The neighbour needs its own link back, or the heat
    // leaving one node would not arrive in the other.
    add(row, other, u);
    add(row, row, -u);
  }

 private:
  double* a_;
  double* b_;
};

// Neighbours of one pipe wall, as unknowns within a level. Pipes 5 and 7 share the opposite node
// 17, so the two legs of a circuit face each other across the borehole.
struct Pipe {
  int fluid, wall, adjacentBefore, adjacentAfter, toWall, opposite;
};
// Pipes 5 to 8 with their fluid node and the grout nodes round them.
constexpr Pipe kPipes[4] = {
    {1, 5, 12, 9, 13, 17}, {2, 6, 9, 10, 14, 18}, {3, 7, 10, 11, 15, 17}, {4, 8, 11, 12, 16, 18}};
// Grout between adjacent pipes (nodes 9 to 12) and between opposite pipes (17, 18).
constexpr int kAdjacentGrout[4][3] = {{9, 5, 6}, {10, 6, 7}, {11, 7, 8}, {12, 8, 5}};
constexpr int kOppositeGrout[2][3] = {{17, 5, 7}, {18, 6, 8}};

// Implicit storage term, capacity (T - previous) / tau, moved to the signs of link(). A capacity
// of 0 leaves a steady balance that the links alone determine.
void storage(Equations& eq, int row, double capacity, double tau, double previous) {
  eq.add(row, row, -capacity / tau);
  eq.rhs(row, -capacity * previous / tau);
}

}  // namespace

void assembleNetwork(const NetworkInputs& in, const LevelTemperatures& previous, NetworkWorkspace& w) {
  // The workspace still holds the inverse of the last solve, and add() would accumulate onto it.
  std::fill(w.matrix.begin(), w.matrix.end(), 0.0);
  std::fill(w.rhs.begin(), w.rhs.end(), 0.0);
  Equations eq(w);
  const BoreholeCoefficients& c = in.coefficients;
  const int n = in.levels;
  const double dz = in.length / n;
  const double tau = in.timeStep;
  // The three shared unknowns follow the last level: with 2 levels the order is 41, the inlets are
  // 39 and 40 and the wall is 41.
  const int inlet[2] = {networkOrder(n) - 2, networkOrder(n) - 1};
  const int wall = networkOrder(n);
  const double rb = c.halves.wall, radj = c.halves.adjacent, ropp = c.halves.opposite;

  for (int k = 1; k <= n; ++k) {
    auto x = [k](int j) { return unknownOf(k, j); };
    const auto& tp = previous[k - 1];
    for (int circuit = 0; circuit < 2; ++circuit) {
      const double flow = in.massFlow[circuit] * in.specificHeat[circuit] / dz;
      // Half of a node's exchange with its pipe wall is entered in its own row and the other half
      // in the row of the next node downstream, hence flow - half on the upstream temperature
      // below. For the top of the upward leg no such row exists, and solveAssembledNetwork takes
      // that half into the outlet temperature.
      const double half = 1.0 / (2.0 * c.pipeResistance[circuit]);
      const double capacity = c.fluidCapacity[circuit];
      // Downward leg: fed from the level above (or the inlet); the pipe wall exchanges at both ends.
      const int down = 1 + circuit, downWall = 5 + circuit;
      eq.add(x(down), x(down), -flow - half - capacity / tau);
      eq.add(x(down), x(downWall), half);
      if (k == 1) {
        eq.add(x(down), inlet[circuit], flow);
      } else {
        eq.add(x(down), unknownOf(k - 1, down), flow - half);
        eq.add(x(down), unknownOf(k - 1, downWall), half);
      }
      eq.rhs(x(down), -capacity * tp[down - 1] / tau);
      // Upward leg: fed from the level below, or from the downward leg where the flow turns.
      const int up = 3 + circuit, upWall = 7 + circuit;
      // At the deepest level the upward leg is fed by the downward leg of the same level, which
      // closes the U-bend without an extra node.
      const int fromLevel = k < n ? k + 1 : n;
      const int feed = k < n ? up : down;
      const int feedWall = k < n ? upWall : downWall;
      eq.add(x(up), x(up), -flow - half - capacity / tau);
      eq.add(x(up), x(upWall), half);
      eq.add(x(up), unknownOf(fromLevel, feed), flow - half);
      eq.add(x(up), unknownOf(fromLevel, feedWall), half);
      eq.rhs(x(up), -capacity * tp[up - 1] / tau);
    }
    for (const Pipe& p : kPipes) {
      // Fluid nodes 1 and 3 give circuit 0, nodes 2 and 4 circuit 1.
      const double rp = c.pipeResistance[(p.fluid - 1) % 2];
      eq.link(x(p.wall), x(p.fluid), 1.0 / rp);
      eq.link(x(p.wall), x(p.adjacentBefore), 1.0 / radj);
      eq.link(x(p.wall), x(p.adjacentAfter), 1.0 / radj);
      eq.link(x(p.wall), x(p.toWall), 1.0 / rb);
      eq.link(x(p.wall), x(p.opposite), 1.0 / ropp);
    }
    for (const auto& g : kAdjacentGrout) {
      eq.link(x(g[0]), x(g[1]), 1.0 / radj);
      eq.link(x(g[0]), x(g[2]), 1.0 / radj);
      storage(eq, x(g[0]), c.groutAdjacentCapacity, tau, tp[g[0] - 1]);
    }
    for (const Pipe& p : kPipes) {
      eq.link(x(p.toWall), x(p.wall), 1.0 / rb);
      eq.link(x(p.toWall), wall, 1.0 / rb);
      storage(eq, x(p.toWall), c.groutWallCapacity, tau, tp[p.toWall - 1]);
    }
    for (const auto& g : kOppositeGrout) {
      eq.link(x(g[0]), x(g[1]), 1.0 / ropp);
      eq.link(x(g[0]), x(g[2]), 1.0 / ropp);
      storage(eq, x(g[0]), c.groutOppositeCapacity, tau, tp[g[0] - 1]);
    }
    // Heat flow to the ground at this level, per metre of one borehole.
    eq.add(x(19), x(19), 1.0);
    for (const Pipe& p : kPipes) {
      eq.add(x(19), x(p.toWall), -1.0 / rb);
      eq.add(x(19), wall, 1.0 / rb);
    }
  }
  for (int circuit = 0; circuit < 2; ++circuit) {
    eq.add(inlet[circuit], inlet[circuit], 1.0);
    eq.rhs(inlet[circuit], in.inletTemperature[circuit]);
  }
  // The wall follows the history plus this step's rate through g at one step.
  eq.add(wall, wall, 1.0);
  // The level flows are per metre, so dz / length averages them: equal flows q at all levels raise
  // the wall by q g / (2 pi KGND), whatever the number of levels.
  const double response = in.stepResponse * dz / (kTwoPi * in.groundConductivity * in.length);
  for (int k = 1; k <= n; ++k) eq.add(wall, unknownOf(k, 19), -response);
  eq.rhs(wall, in.historyTemperature);
}

bool solveAssembledNetwork(const NetworkInputs& in, NetworkWorkspace& w, NetworkSolution& solution) {
  const int n = networkOrder(in.levels);
  const int lda = kMatrixDimension;
  const int lwork = kInverseWorkLength;
  int info = 0;
  // The leading dimension stays 383 even when fewer levels use only the top left corner of the
  // matrix.
  dgetrf_(&n, &n, w.matrix.data(), &lda, w.pivots.data(), &info);
  if (info != 0) return false;
  dgetri_(&n, w.matrix.data(), &lda, w.pivots.data(), w.work.data(), &lwork, &info);
  if (info != 0) return false;

  solution.node.assign(static_cast<std::size_t>(n), 0.0);
  // Inverse times right-hand side, added up column by column because the storage is column-major.
  for (int c = 0; c < n; ++c) {
    const double b = w.rhs[c];
    const double* column = w.matrix.data() + static_cast<std::size_t>(c) * lda;
    for (int r = 0; r < n; ++r) solution.node[r] += column[r] * b;
  }
  const auto t = [&solution](int unknown) { return solution.node[unknown - 1]; };
  const int levels = in.levels;
  const double dz = in.length / levels;
  double heat = 0;
  for (int k = 1; k <= levels; ++k) heat += t(unknownOf(k, 19));
  // With 10 levels over 100 m and 50 W/m at each, the sum is 500 and dz is 10, which gives 5000 W
  // per borehole.
  solution.groundHeat = in.boreholes * dz * heat;
  solution.wallTemperature = t(n);
  for (int circuit = 0; circuit < 2; ++circuit) {
    const double top = t(3 + circuit), topWall = t(7 + circuit);
    const double flow = in.massFlow[circuit];
    // The exchange left over from the top node cools or warms the fluid once more on its way out.
    // At 0.001 kg/s or less the division by the flow is avoided and the node temperature is used.
    solution.outletTemperature[circuit] =
        flow > 0.001 ? top - (top - topWall) * dz /
                                 (in.specificHeat[circuit] * flow * 2.0 * in.coefficients.pipeResistance[circuit])
                     : top;
  }
  return true;
}

bool solveNodeNetwork(const NetworkInputs& in, const LevelTemperatures& previous, NetworkWorkspace& w,
                      NetworkSolution& solution) {
  assembleNetwork(in, previous, w);
  return solveAssembledNetwork(in, w, solution);
}

// Unknown 19 is a heat flow without storage, so it is not kept.
void keepLevelTemperatures(const NetworkSolution& solution, int levels, LevelTemperatures& previous) {
  for (int k = 1; k <= levels; ++k) {
    for (int j = 1; j <= kStoredNodesPerLevel; ++j) previous[k - 1][j - 1] = solution.node[unknownOf(k, j) - 1];
  }
}

}  // namespace borecomp
