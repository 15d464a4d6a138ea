#include "horizontal_ghx/cell_solver.h"

#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

// A small block of uneven cells in two soil layers, with one pipe cell, an insulated face pair and,
// when asked, a groundwater row. The fluid node of the pipe has its own fixed mean temperature.
struct Block {
  int nx, ny, nz;
  std::vector<double> dx, dy, dz;
  std::vector<int> nz_soil = {2, 75};
  std::vector<double> k_soil = {2.0, 0.8}, rho_soil = {1800.0, 2200.0}, cp_soil = {0.9, 0.8};
  CellFlags flags;
  std::vector<int> fluid_node;
  std::vector<double> ua_radial;
  FaceConstants faces;
  CellCouplings couplings;
  std::vector<double> t_start;

  Block(int nx_, int ny_, int nz_) : nx(nx_), ny(ny_), nz(nz_) {
    for (int i = 0; i < nx; ++i) dx.push_back(0.5 + 0.25 * i);
    for (int j = 0; j < ny; ++j) dy.push_back(0.3 + 0.1 * j);
    for (int k = 0; k < nz; ++k) dz.push_back(0.2 + 0.15 * k);
    const int n = nx * ny * nz;
    flags.reset(nx, ny, nz);
    fluid_node.assign(n, -1), ua_radial.assign(n, 0.0);
    faces.r_mid = 0.06, faces.r_eq = 0.12, faces.length_per_node = 0.5, faces.do_pipe = 0.05;
    faces.r_periminsul = 0.4;
    for (int c = 0; c < n; ++c) t_start.push_back(10.0 + std::sin(0.9 * c));
  }
  SoilBlockView view() const { return {nx, ny, nz, dx, dy, dz, nz_soil, k_soil, rho_soil, cp_soil}; }
  int at(int i, int j, int k) const { return (k * ny + j) * nx + i; }
  // Insulation on the face between a cell and its neighbour, marked on both.
  void insulate_y(int i, int j, int k) {
    flags.mark(i + 1, j + 1, k + 1, CellFlags::kFrontInsul);
    flags.mark(i + 1, j + 2, k + 1, CellFlags::kBackInsul);
  }
  void insulate_x(int i, int j, int k) {
    flags.mark(i + 1, j + 1, k + 1, CellFlags::kRightInsul);
    flags.mark(i + 2, j + 1, k + 1, CellFlags::kLeftInsul);
  }
  void add_pipe(int i, int j, int k, double ua) {
    flags.mark(i + 1, j + 1, k + 1, CellFlags::kPipe);
    fluid_node[at(i, j, k)] = 0, ua_radial[at(i, j, k)] = ua;
  }
  CellSystem build(double dt) {
    couplings.fluid_node_of_cell = fluid_node;
    couplings.ua_radial_of_cell = ua_radial;
    CellSystem s;
    buildCellSystem(view(), flags, faces, couplings, t_start, dt, s);
    return s;
  }
};

struct Boundary {
  double surface, column, deep, fluid;
};

// Passes until the means stop changing; returns the last means (cell order) and the end temperatures.
struct Solution {
  std::vector<double> mean, end, padded;
  int passes = 0;
};
Solution converge(const CellSystem& s, std::span<const double> t_start, const Boundary& b) {
  const PaddedGrid& g = s.grid;
  std::vector<double> cur(g.size()), nxt(g.size());
  std::vector<double> surface(g.nx * g.ny, b.surface), column(g.nz, b.column), fluid = {b.fluid};
  toPadded(g, t_start, cur);
  Solution out;
  for (;;) {
    fillGhosts(g, surface, column, b.deep, cur);
    const PassResult r = solvePass(s, cur, fluid, nxt);
    ++out.passes;
    if (!(r.largest_change > 1e-13) || out.passes > 5000) break;
    toPadded(g, [&] { std::vector<double> c(t_start.size()); fromPadded(g, nxt, c); return c; }(), cur);
  }
  out.end.resize(t_start.size());
  endOfStepTemperatures(s, cur, fluid, out.end);
  out.mean.resize(t_start.size());
  fromPadded(g, nxt, out.mean);
  out.padded = cur;
  return out;
}

TEST(CellSolver, UniformFieldAtItsSurroundingsStaysSteady) {
  Block block(4, 3, 4);
  block.t_start.assign(block.t_start.size(), 7.5);
  block.insulate_y(1, 1, 0);
  const CellSystem s = block.build(1.0);
  const Solution sol = converge(s, block.t_start, {7.5, 7.5, 7.5, 7.5});
  for (size_t c = 0; c < sol.end.size(); ++c) {
    EXPECT_NEAR(sol.end[c], 7.5, 1e-12);
    EXPECT_NEAR(sol.mean[c], 7.5, 1e-12);
  }
}

// One cell with adiabatic sides and bottom relaxes towards its surface node alone.
TEST(CellSolver, SingleCellRelaxesTowardsTheSurface) {
  Block block(1, 1, 1);
  block.faces.mode_front = block.faces.mode_back = block.faces.mode_left = block.faces.mode_right = 2;
  block.faces.mode_bottom = 2;
  const CellSystem s = block.build(3.0);
  const double t0 = block.t_start[0], ts = 20.0;
  const Solution sol = converge(s, block.t_start, {ts, -50.0, -50.0, 0.0});
  const double cap = 0.5 * 0.3 * 0.2 * 1800.0 * 0.9;
  const double ua = 1.0 / (0.2 * 0.5 / 2.0 / 0.5 / 0.3);
  EXPECT_NEAR(sol.end[0], ts + (t0 - ts) * std::exp(-ua / cap * 3.0), 1e-9);
  EXPECT_EQ(sol.passes, 2);  // the second pass only confirms: no other cell enters the equation
}

// Between passes the soil only exchanges heat with itself; once the means have settled, what the
// cells store over the step equals what crosses the block's boundary and comes from the pipe and
// the groundwater. It closes only if every face is seen alike from both sides.
TEST(CellSolver, StoredEnergyEqualsTheHeatAcrossTheBoundary) {
  struct Case {
    const char* name;
    int side_mode, bottom_mode;
    int gw_rows;
    double vel_axial, vel_trans;
  };
  for (const Case& c : {Case{"conducting edges", 1, 1, 0, 0, 0}, Case{"adiabatic edges", 2, 2, 0, 0, 0},
                        Case{"groundwater", 1, 2, 2, 2e-6, 1e-6}}) {
    Block block(5, 4, 5);
    block.faces.mode_front = block.faces.mode_left = c.side_mode;
    block.faces.mode_bottom = c.bottom_mode;
    block.add_pipe(2, 1, 2, 9.0);
    block.add_pipe(3, 1, 2, 9.0);
    block.insulate_y(2, 2, 1);
    block.insulate_x(0, 1, 0);
    block.couplings.gw_first_row = 2, block.couplings.gw_rows = c.gw_rows;
    block.couplings.vel_gw_axial = c.vel_axial, block.couplings.vel_gw_trans = c.vel_trans;
    const double dt = 2.0;
    const CellSystem s = block.build(dt);
    const Boundary b{3.0, 12.0, 11.0, 35.0};
    const Solution sol = converge(s, block.t_start, b);

    // Each connection's heat into cell n: capacity · g · (far side − cell mean), far side from the
    // padded means that the last pass used.
    const PaddedGrid& g = s.grid;
    const int offs[6] = {g.sy, -g.sy, -1, 1, -g.sz, g.sz};
    double stored = 0, boundary = 0;
    size_t pipe = 0;
    for (int k = 0, n = 0; k < g.nz; ++k)
      for (int j = 0; j < g.ny; ++j)
        for (int i = 0; i < g.nx; ++i, ++n) {
          const int p = g.at(i, j, k);
          const double cap = s.capacity[n], t = sol.padded[p];
          stored += cap * (sol.end[n] - block.t_start[n]) / dt;
          const bool edge[6] = {j == g.ny - 1, j == 0, i == 0, i == g.nx - 1, k == 0, k == g.nz - 1};
          for (int f = 0; f < 6; ++f)
            if (edge[f]) boundary += cap * s.g[f][n] * (sol.padded[p + offs[f]] - t);
          if (pipe < s.pipe_terms.size() && s.pipe_terms[pipe].cell == n)
            boundary += cap * s.pipe_terms[pipe++].g * (b.fluid - t);
          if (s.groundwater(n)) {
            // Water flows in from the upstream cell and leaves at the cell's own temperature, so
            // inside the block the advected heat passes on; only the inflow at the edges counts here.
            const double gx = s.gw_x[n - s.gw_first_cell], gy = s.gw_y[n - s.gw_first_cell];
            if (i == 0) boundary += cap * gx * sol.padded[p - 1];
            if (j == 0) boundary += cap * gy * sol.padded[p - g.sy];
            boundary -= (i == g.nx - 1 ? cap * gx * t : 0.0) + (j == g.ny - 1 ? cap * gy * t : 0.0);
          }
        }
    EXPECT_EQ(pipe, s.pipe_terms.size()) << c.name;
    EXPECT_NEAR(stored, boundary, 1e-7 * std::abs(stored) + 1e-9) << c.name;
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
