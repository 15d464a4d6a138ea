#include "horizontal_ghx/cell_solver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace soilcomp::ghx {

RowSoil rowSoil(const SoilBlockView& b) {
  const int nsl = static_cast<int>(b.k_soil.size());
  RowSoil rows;
  rows.layer.resize(b.nz);
  rows.k_above.resize(b.nz);
  rows.k_below.resize(b.nz);
  int isoil = 0;  // layers from 0 here; rows k from 1 below, as the layer bounds are given
  for (int k = 1; k <= b.nz; ++k) {
    if (k > 1 && k > b.nz_soil[isoil] && isoil + 1 < nsl) ++isoil;
    rows.layer[k - 1] = isoil;

    double above = b.k_soil[isoil];
    if (k == 1) {
      above = b.k_soil[0];
    } else {
      for (int s = 0; s < nsl; ++s)
        if (k - 1 <= b.nz_soil[s]) {
          above = b.k_soil[s];
          break;
        }
    }
    rows.k_above[k - 1] = above;

    double below = b.k_soil[isoil];
    if (k == b.nz) {
      below = b.k_soil[nsl - 1];
    } else {
      for (int s = 0; s < nsl; ++s)
        if (k + 1 > b.nz_soil[s]) below = b.k_soil[std::min(s + 1, nsl - 1)];
    }
    rows.k_below[k - 1] = below;
  }
  return rows;
}

namespace {

CellNeighbourhood neighbourhood(const SoilBlockView& b, const CellFlags& f, const RowSoil& rows, int i, int j,
                                int k) {
  // The flags count cells from 1 inside a clear frame, so a neighbour beyond the edge reads false.
  const int fi = i + 1, fj = j + 1, fk = k + 1;
  CellNeighbourhood c;
  c.at_front_edge = j == b.ny - 1, c.at_back_edge = j == 0;
  c.at_left_edge = i == 0, c.at_right_edge = i == b.nx - 1;
  c.at_top = k == 0, c.at_bottom = k == b.nz - 1;
  c.dx = b.dx[i], c.dy = b.dy[j], c.dz = b.dz[k];
  if (!c.at_front_edge) c.dy_front = b.dy[j + 1];
  if (!c.at_back_edge) c.dy_back = b.dy[j - 1];
  if (!c.at_left_edge) c.dx_left = b.dx[i - 1];
  if (!c.at_right_edge) c.dx_right = b.dx[i + 1];
  if (!c.at_top) c.dz_above = b.dz[k - 1];
  if (!c.at_bottom) c.dz_below = b.dz[k + 1];
  c.pipe = f.HAVE_PIPE(fi, fj, fk);
  c.pipe_front = f.HAVE_PIPE(fi, fj + 1, fk), c.pipe_back = f.HAVE_PIPE(fi, fj - 1, fk);
  c.pipe_left = f.HAVE_PIPE(fi - 1, fj, fk), c.pipe_right = f.HAVE_PIPE(fi + 1, fj, fk);
  c.pipe_above = f.HAVE_PIPE(fi, fj, fk - 1), c.pipe_below = f.HAVE_PIPE(fi, fj, fk + 1);
  c.insul_front = f.HAVE_FRONTINSUL(fi, fj, fk), c.insul_back = f.HAVE_BACKINSUL(fi, fj, fk);
  c.insul_left = f.HAVE_LEFTINSUL(fi, fj, fk), c.insul_right = f.HAVE_RIGHTINSUL(fi, fj, fk);
  const int layer = rows.layer[k];
  c.k_own = b.k_soil[layer];
  c.k_above = rows.k_above[k];
  c.k_below = rows.k_below[k];
  c.rho = b.rho_soil[layer];
  c.cp = b.cp_soil[layer];
  return c;
}

// Offsets of the six neighbours in the padded grid, in the order of Face.
struct Offsets {
  int front, back, left, right, top, bottom;
};
Offsets offsets(const PaddedGrid& g) { return {g.sy, -g.sy, -1, 1, -g.sz, g.sz}; }

}  // namespace

void buildCellFaces(const SoilBlockView& b, const CellFlags& f, const FaceConstants& faces, CellSystem& s) {
  s.grid = PaddedGrid(b.nx, b.ny, b.nz);
  const int cells = b.cells();
  for (std::vector<double>& g : s.g) g.resize(cells);
  s.capacity.resize(cells);
  s.a_faces.resize(cells);
  s.pipe_cells.clear();
  s.row_first_pipe.clear();
  s.row_has_linear.clear();
  s.dt = 0;  // no exponential is valid yet
  const RowSoil rows = rowSoil(b);
  for (int k = 0; k < b.nz; ++k)
    for (int j = 0; j < b.ny; ++j) {
      s.row_first_pipe.push_back(static_cast<int>(s.pipe_cells.size()));
      for (int i = 0; i < b.nx; ++i) {
        const int n = b.index(i, j, k);
        const CellNeighbourhood cell = neighbourhood(b, f, rows, i, j, k);
        const double cap = cellCapacity(cell, faces);
        double a = 0.0;
        for (int face = 0; face < kFaceCount; ++face) {
          const double ua = faceConductance(static_cast<Face>(face), cell, faces);
          s.g[face][n] = ua / cap;
          a = a - ua / cap;
        }
        s.a_faces[n] = a;
        s.capacity[n] = cap;
        if (cell.pipe) s.pipe_cells.push_back(n);
      }
    }
  s.row_first_pipe.push_back(static_cast<int>(s.pipe_cells.size()));
  s.a.assign(cells, 0.0);
  s.e.assign(cells, 0.0);
  s.t0.assign(cells, 0.0);
}

namespace {

bool sameBits(double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); }

// The pipe terms of the call; true when each is, to the bit, the one the last call had.
bool renewPipeTerms(const CellCouplings& cp, CellSystem& s) {
  bool same = s.pipe_terms.size() == s.pipe_cells.size();
  s.pipe_terms.resize(s.pipe_cells.size());
  for (size_t q = 0; q < s.pipe_cells.size(); ++q) {
    const int n = s.pipe_cells[q];
    const CellSystem::PipeTerm term{n, cp.fluid_node_of_cell[n], cp.ua_radial_of_cell[n] / s.capacity[n]};
    const CellSystem::PipeTerm& last = s.pipe_terms[q];
    same = same && last.cell == term.cell && last.fluid_node == term.fluid_node && sameBits(last.g, term.g);
    s.pipe_terms[q] = term;
  }
  return same;
}

CellSystem::GroundwaterFlow groundwaterFlow(const SoilBlockView& b, const CellCouplings& cp) {
  const int first_row = std::clamp(cp.gw_first_row, 0, b.nz);
  const int end_row = std::clamp(cp.gw_first_row + std::max(cp.gw_rows, 0), first_row, b.nz);
  return {first_row, end_row, cp.vel_gw_axial, cp.vel_gw_trans};
}

bool sameFlow(const CellSystem::GroundwaterFlow& x, const CellSystem::GroundwaterFlow& y) {
  return x.first_row == y.first_row && x.end_row == y.end_row && sameBits(x.vel_axial, y.vel_axial) &&
         sameBits(x.vel_trans, y.vel_trans);
}

// A_CELL of every cell with the pipe and groundwater terms of the call, subtracted after the faces
// in that order, into `a_next`; the groundwater terms themselves go into the system.
void cellRates(const SoilBlockView& b, CellSystem& s) {
  std::vector<double>& a = s.a_next;
  a = s.a_faces;
  for (const CellSystem::PipeTerm& pipe : s.pipe_terms) a[pipe.cell] = a[pipe.cell] - pipe.g;
  const CellSystem::GroundwaterFlow& flow = s.gw_flow;
  const int layer = b.nx * b.ny;
  s.gw_first_cell = flow.first_row * layer;
  s.gw_cells = (flow.end_row - flow.first_row) * layer;
  s.gw_x.resize(s.gw_cells);
  s.gw_y.resize(s.gw_cells);
  for (int k = flow.first_row, w = 0; k < flow.end_row; ++k)
    for (int j = 0; j < b.ny; ++j)
      for (int i = 0; i < b.nx; ++i, ++w) {
        const int n = b.index(i, j, k);
        const double cap = s.capacity[n];
        const double m_axial = flow.vel_axial * 3600 * b.dy[j] * b.dz[k] * 1000;
        const double m_trans = flow.vel_trans * 3600 * b.dx[i] * b.dz[k] * 1000;
        const double gx = m_axial * 4.19, gy = m_trans * 4.19;
        a[n] = a[n] - gx / cap;
        a[n] = a[n] - gy / cap;
        s.gw_x[w] = gx / cap;
        s.gw_y[w] = gy / cap;
      }
}

}  // namespace

void completeCellSystem(const SoilBlockView& b, const CellCouplings& cp, std::span<const double> t_start, double dt,
                        CellSystem& s) {
  const bool pipes_kept = renewPipeTerms(cp, s);
  const CellSystem::GroundwaterFlow flow = groundwaterFlow(b, cp);
  // Most calls find the faces, the step and every pipe and groundwater term as the last call left
  // them, and so every A_CELL and exponential: the same operations on the same values.
  const bool kept = !s.row_has_linear.empty() && dt == s.dt && pipes_kept && sameFlow(flow, s.gw_flow);
  if (!kept) {
    s.gw_flow = flow;
    cellRates(b, s);
    const bool same_step = dt == s.dt;
    for (size_t n = 0; n < s.a.size(); ++n)
      if (!(same_step && s.a[n] == s.a_next[n])) s.e[n] = std::exp(s.a_next[n] * dt);
    std::swap(s.a, s.a_next);
    s.row_has_linear.assign(static_cast<size_t>(b.ny) * b.nz, 0);
    for (size_t n = 0; n < s.a.size(); ++n)
      if (s.a[n] == 0) s.row_has_linear[n / b.nx] = 1;
  }
  std::copy_n(t_start.begin(), b.cells(), s.t0.begin());
  s.dt = dt;
  s.step = divisor(dt);
}

void buildCellSystem(const SoilBlockView& b, const CellFlags& f, const FaceConstants& faces, const CellCouplings& cp,
                     std::span<const double> t_start, double dt, CellSystem& s) {
  buildCellFaces(b, f, faces, s);
  completeCellSystem(b, cp, t_start, dt, s);
}

void fillGhosts(const PaddedGrid& g, std::span<const double> surface, std::span<const double> column,
                 double deep_earth, std::span<double> t) {
  for (int j = 0; j < g.ny; ++j) {
    std::copy_n(&surface[j * g.nx], g.nx, &t[g.at(0, j, -1)]);
    std::fill_n(&t[g.at(0, j, g.nz)], g.nx, deep_earth);
  }
  for (int k = 0; k < g.nz; ++k) {
    std::fill_n(&t[g.at(0, -1, k)], g.nx, column[k]);
    std::fill_n(&t[g.at(0, g.ny, k)], g.nx, column[k]);
    for (int j = 0, p = g.at(-1, 0, k); j < g.ny; ++j, p += g.sy) t[p] = t[p + g.nx + 1] = column[k];
  }
}

namespace {

// B_CELL of a row's cells (one j and k, row number `row`, first cell `n`, its means from `t` on):
// every connection's share, summed in the equation's order: the six faces, the pipe, the groundwater.
[[gnu::always_inline]] inline void rowSources(const CellSystem& s, int row, int n, const double* __restrict t,
                                              std::span<const double> fluid, double* __restrict b) {
  const int nx = s.grid.nx;
  const Offsets o = offsets(s.grid);
  const double* __restrict g0 = s.g[0].data() + n;
  const double* __restrict g1 = s.g[1].data() + n;
  const double* __restrict g2 = s.g[2].data() + n;
  const double* __restrict g3 = s.g[3].data() + n;
  const double* __restrict g4 = s.g[4].data() + n;
  const double* __restrict g5 = s.g[5].data() + n;
  for (int i = 0; i < nx; ++i) {
    double sum = 0.0;
    sum = sum + g0[i] * t[i + o.front];
    sum = sum + g1[i] * t[i + o.back];
    sum = sum + g2[i] * t[i + o.left];
    sum = sum + g3[i] * t[i + o.right];
    sum = sum + g4[i] * t[i + o.top];
    sum = sum + g5[i] * t[i + o.bottom];
    b[i] = sum;
  }
  for (int q = s.row_first_pipe[row]; q < s.row_first_pipe[row + 1]; ++q) {
    const CellSystem::PipeTerm& pipe = s.pipe_terms[q];
    b[pipe.cell - n] = b[pipe.cell - n] + pipe.g * fluid[pipe.fluid_node];
  }
  if (s.groundwater(n)) {
    const double* __restrict gx = s.gw_x.data() + (n - s.gw_first_cell);
    const double* __restrict gy = s.gw_y.data() + (n - s.gw_first_cell);
    for (int i = 0; i < nx; ++i) {
      b[i] = b[i] + gx[i] * t[i + o.left];
      b[i] = b[i] + gy[i] * t[i + o.back];
    }
  }
}

// Runs over every row of cells (i from 0 to nx - 1 at one j and k) with the B_CELL of each of its
// cells. `visit(row, first cell index, first padded index, the row's B_CELL)`.
template <typename Visit>
[[gnu::always_inline]] inline void forEachRow(const CellSystem& s, std::span<const double> current,
                                              std::span<const double> fluid, Visit&& visit) {
  const PaddedGrid& g = s.grid;
  double b[kMaxNx];
  for (int k = 0, n = 0, row = 0; k < g.nz; ++k) {
    for (int j = 0; j < g.ny; ++j, n += g.nx, ++row) {
      const int p = g.at(0, j, k);
      rowSources(s, row, n, current.data() + p, fluid, b);
      visit(row, n, p, static_cast<const double*>(b));
    }
  }
}

// A cell's two closed forms over the step: with A exactly 0, and the exponential one.
// Dividing by the time step, or, where the step is a power of two, multiplying by its reciprocal:
// both round the same exact quotient once, so they give the same bits.
struct DivideByStep {
  double dt;
  double operator()(double x) const { return x / dt; }
};
struct TimesReciprocal {
  double reciprocal;
  double operator()(double x) const { return x * reciprocal; }
};

struct MeanOverStep {
  static double linear(double t0, double b, double dt) { return t0 + b * dt * 0.5; }
  template <class OverStep>
  static double exponential(double t0, double a, double e, double b, OverStep over_step) {
    const double shift = b / a;
    return over_step((t0 + shift) * (e - 1.0) / a) - shift;
  }
};
struct EndOfStep {
  static double linear(double t0, double b, double dt) { return t0 + b * dt; }
  template <class OverStep>
  static double exponential(double t0, double a, double e, double b, OverStep) {
    const double shift = b / a;
    return (t0 + shift) * e - shift;
  }
};

template <class Form, class OverStep>
[[gnu::always_inline]] inline void rowForms(const CellSystem& s, int n, int count, bool linear, OverStep over_step,
                                            const double* __restrict b, double* __restrict out) {
  const double* __restrict a = s.a.data() + n;
  const double* __restrict e = s.e.data() + n;
  const double* __restrict t0 = s.t0.data() + n;
  const double dt = s.dt;
  if (linear) {
    for (int i = 0; i < count; ++i)
      out[i] = a[i] == 0 ? Form::linear(t0[i], b[i], dt) : Form::exponential(t0[i], a[i], e[i], b[i], over_step);
    return;
  }
  for (int i = 0; i < count; ++i) out[i] = Form::exponential(t0[i], a[i], e[i], b[i], over_step);
}

// `Form` of the `count` cells from `n` on, from their B_CELL into `out`: across the cells in vector
// lanes, every cell with its own operations in their order; a row with a cell of A exactly 0 goes
// cell by cell, each cell taking its own form.
template <class Form>
[[gnu::always_inline]] inline void rowSteps(const CellSystem& s, int n, int count, bool linear,
                                            const double* __restrict b, double* __restrict out) {
  if (s.step.exact)
    rowForms<Form>(s, n, count, linear, TimesReciprocal{s.step.reciprocal}, b, out);
  else
    rowForms<Form>(s, n, count, linear, DivideByStep{s.dt}, b, out);
}

// The largest of the changes, taken in four lanes: the order in which a maximum is taken does not
// change it. A change that is not a number is counted apart.
struct LargestChange {
  double lane[4] = {0.0, 0.0, 0.0, 0.0};
  unsigned not_a_number = 0;
  [[gnu::always_inline]] void add(const double* __restrict change, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4)
      for (int l = 0; l < 4; ++l) lane[l] = change[i + l] > lane[l] ? change[i + l] : lane[l];
    for (; i < count; ++i) lane[0] = change[i] > lane[0] ? change[i] : lane[0];
    for (i = 0; i < count; ++i) not_a_number |= change[i] != change[i];
  }
  // NaN when a change was not a number, so that the caller sees it.
  double value() const {
    if (not_a_number) return std::numeric_limits<double>::quiet_NaN();
    return std::max(std::max(lane[0], lane[1]), std::max(lane[2], lane[3]));
  }
};

}  // namespace

// Row by row, each stage a loop across the row's cells. Built twice, and the wider vectors taken
// where the processor has them (lanes of either width do each cell's operations exactly, without
// fusing).
__attribute__((target_clones("avx2", "default"))) PassResult solvePass(const CellSystem& s,
                                                                       std::span<const double> current,
                                                                       std::span<const double> fluid,
                                                                       std::span<double> next) {
  const int nx = s.grid.nx;
  LargestChange largest;
  double change[kMaxNx];
  // Inlined, as everything below a built-twice routine must be, to be built with it.
  const auto row = [&](int r, int n, int p, const double* b) __attribute__((always_inline)) {
    const double* __restrict t = current.data() + p;
    double* __restrict out = next.data() + p;
    rowSteps<MeanOverStep>(s, n, nx, s.row_has_linear[r], b, out);
    for (int i = 0; i < nx; ++i) change[i] = std::fabs(out[i] - t[i]);
    largest.add(change, nx);
  };
  forEachRow(s, current, fluid, row);
  return {largest.value()};
}

__attribute__((target_clones("avx2", "default"))) void endOfStepTemperatures(const CellSystem& s,
                                                                             std::span<const double> current,
                                                                             std::span<const double> fluid,
                                                                             std::span<double> t_end) {
  const auto row = [&](int r, int n, int, const double* b) __attribute__((always_inline)) {
    rowSteps<EndOfStep>(s, n, s.grid.nx, s.row_has_linear[r], b, &t_end[n]);
  };
  forEachRow(s, current, fluid, row);
}

void toPadded(const PaddedGrid& g, std::span<const double> cells, std::span<double> padded) {
  for (int k = 0, n = 0; k < g.nz; ++k)
    for (int j = 0; j < g.ny; ++j, n += g.nx) std::copy_n(&cells[n], g.nx, &padded[g.at(0, j, k)]);
}

void fromPadded(const PaddedGrid& g, std::span<const double> padded, std::span<double> cells) {
  for (int k = 0, n = 0; k < g.nz; ++k)
    for (int j = 0; j < g.ny; ++j, n += g.nx) std::copy_n(&padded[g.at(0, j, k)], g.nx, &cells[n]);
}

}  // namespace soilcomp::ghx
