#include "horizontal_ghx/cell_solver.h"

#include <algorithm>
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

// B_CELL of one cell: every connection's share, summed in the equation's order.
inline double gather(const CellEquation& c, const double* t, const Offsets& o) {
  double b = 0.0;
  b = b + c.g[0] * t[o.front];
  b = b + c.g[1] * t[o.back];
  b = b + c.g[2] * t[o.left];
  b = b + c.g[3] * t[o.right];
  b = b + c.g[4] * t[o.top];
  b = b + c.g[5] * t[o.bottom];
  return b;
}

}  // namespace

void buildCellFaces(const SoilBlockView& b, const CellFlags& f, const FaceConstants& faces, CellSystem& s) {
  s.grid = PaddedGrid(b.nx, b.ny, b.nz);
  const int cells = b.cells();
  s.cells.resize(cells);
  s.capacity.resize(cells);
  s.a_faces.resize(cells);
  s.extras.assign(cells, 0);
  s.dt = 0;  // no exponential is valid yet
  const RowSoil rows = rowSoil(b);
  for (int k = 0; k < b.nz; ++k)
    for (int j = 0; j < b.ny; ++j)
      for (int i = 0; i < b.nx; ++i) {
        const int n = b.index(i, j, k);
        const CellNeighbourhood cell = neighbourhood(b, f, rows, i, j, k);
        const double cap = cellCapacity(cell, faces);
        CellEquation& eq = s.cells[n];
        double a = 0.0;
        for (int face = 0; face < kFaceCount; ++face) {
          const double ua = faceConductance(static_cast<Face>(face), cell, faces);
          eq.g[face] = ua / cap;
          a = a - ua / cap;
        }
        s.a_faces[n] = a;
        s.capacity[n] = cap;
        if (cell.pipe) s.extras[n] |= CellSystem::kPipe;
      }
}

void completeCellSystem(const SoilBlockView& b, const CellCouplings& cp, std::span<const double> t_start, double dt,
                        CellSystem& s) {
  s.pipe_terms.clear();
  s.groundwater_terms.clear();
  const bool same_step = dt == s.dt;
  for (int k = 0; k < b.nz; ++k) {
    const bool groundwater = k >= cp.gw_first_row && k < cp.gw_first_row + cp.gw_rows;
    for (int j = 0; j < b.ny; ++j) {
      for (int i = 0; i < b.nx; ++i) {
        const int n = b.index(i, j, k);
        const double cap = s.capacity[n];
        double a = s.a_faces[n];
        s.extras[n] &= CellSystem::kPipe;
        if (s.extras[n] & CellSystem::kPipe) {
          const double g = cp.ua_radial_of_cell[n];
          a = a - g / cap;
          s.pipe_terms.push_back({g / cap, cp.fluid_node_of_cell[n]});
        }
        if (groundwater) {
          const double m_axial = cp.vel_gw_axial * 3600 * b.dy[j] * b.dz[k] * 1000;
          const double m_trans = cp.vel_gw_trans * 3600 * b.dx[i] * b.dz[k] * 1000;
          const double gx = m_axial * 4.19, gy = m_trans * 4.19;
          a = a - gx / cap;
          a = a - gy / cap;
          s.groundwater_terms.push_back({gx / cap, gy / cap});
          s.extras[n] |= CellSystem::kGroundwater;
        }
        CellEquation& eq = s.cells[n];
        if (!(same_step && eq.a == a)) eq.e = std::exp(a * dt);
        eq.a = a;
        eq.t0 = t_start[n];
      }
    }
  }
  s.dt = dt;
}

void buildCellSystem(const SoilBlockView& b, const CellFlags& f, const FaceConstants& faces, const CellCouplings& cp,
                     std::span<const double> t_start, double dt, CellSystem& s) {
  buildCellFaces(b, f, faces, s);
  completeCellSystem(b, cp, t_start, dt, s);
}

void fillGhosts(const PaddedGrid& g, std::span<const double> surface, std::span<const double> column,
                 double deep_earth, std::span<double> t) {
  for (int j = 0; j < g.ny; ++j)
    for (int i = 0; i < g.nx; ++i) {
      t[g.at(i, j, -1)] = surface[j * g.nx + i];
      t[g.at(i, j, g.nz)] = deep_earth;
    }
  for (int k = 0; k < g.nz; ++k) {
    for (int i = 0; i < g.nx; ++i) t[g.at(i, -1, k)] = t[g.at(i, g.ny, k)] = column[k];
    for (int j = 0; j < g.ny; ++j) t[g.at(-1, j, k)] = t[g.at(g.nx, j, k)] = column[k];
  }
}

namespace {

// The pipe and groundwater terms of a row's cells, added cell by cell in cell order after the six
// faces, as every cell's B_CELL sums them.
void addRowExtras(const std::uint8_t* extras, int count, const double* t, const Offsets& o,
                  std::span<const double> fluid, const CellSystem::PipeTerm*& pipe,
                  const CellSystem::GroundwaterTerm*& gw, double* b) {
  for (int i = 0; i < count; ++i) {
    if (!extras[i]) continue;
    if (extras[i] & CellSystem::kPipe) {
      b[i] = b[i] + pipe->g * fluid[pipe->fluid_node];
      ++pipe;
    }
    if (extras[i] & CellSystem::kGroundwater) {
      b[i] = b[i] + gw->gx * t[i + o.left];
      b[i] = b[i] + gw->gy * t[i + o.back];
      ++gw;
    }
  }
}

// Runs over every row of cells (i from 0 to nx - 1 at one j and k) with the B_CELL of each of its
// cells: the six faces cell by cell across the row, then the pipe and groundwater terms in cell
// order. `visit(first cell index, first padded index, the row's equations, the row's B_CELL)`.
template <typename Visit>
[[gnu::always_inline]] inline void forEachRow(const CellSystem& s, std::span<const double> current,
                                              std::span<const double> fluid, Visit&& visit) {
  const PaddedGrid& g = s.grid;
  const Offsets o = offsets(g);
  const CellSystem::PipeTerm* pipe = s.pipe_terms.data();
  const CellSystem::GroundwaterTerm* gw = s.groundwater_terms.data();
  double b[kMaxNx];
  for (int k = 0, n = 0; k < g.nz; ++k) {
    for (int j = 0; j < g.ny; ++j, n += g.nx) {
      const int p = g.at(0, j, k);
      const double* t = current.data() + p;
      const CellEquation* c = s.cells.data() + n;
      for (int i = 0; i < g.nx; ++i) b[i] = gather(c[i], t + i, o);
      addRowExtras(s.extras.data() + n, g.nx, t, o, fluid, pipe, gw, b);
      visit(n, p, c, static_cast<const double*>(b));
    }
  }
}

// A cell's two closed forms over the step: with A exactly 0, and the exponential one.
struct MeanOverStep {
  static double linear(double t0, double b, double dt) { return t0 + b * dt * 0.5; }
  static double exponential(double t0, double a, double e, double b, double dt) {
    const double shift = b / a;
    return (t0 + shift) * (e - 1.0) / a / dt - shift;
  }
};
struct EndOfStep {
  static double linear(double t0, double b, double dt) { return t0 + b * dt; }
  static double exponential(double t0, double a, double e, double b, double) {
    const double shift = b / a;
    return (t0 + shift) * e - shift;
  }
};

// `Form` of a row's cells from their B_CELL into `out`. The cells' A, exponential and start
// temperature are first taken out of their equations, so that the divisions run across the cells in
// vector lanes, every cell with its own operations in their order; a row with a cell of A exactly 0
// goes cell by cell, each cell taking its own form.
template <class Form>
[[gnu::always_inline]] inline void rowSteps(const CellEquation* __restrict c, int count, double dt,
                                            const double* __restrict b, double* __restrict out) {
  double a[kMaxNx], e[kMaxNx], t0[kMaxNx];
  bool linear = false;
  for (int i = 0; i < count; ++i) {
    a[i] = c[i].a, e[i] = c[i].e, t0[i] = c[i].t0;
    linear = linear || c[i].a == 0;
  }
  if (linear) {
    for (int i = 0; i < count; ++i)
      out[i] = a[i] == 0 ? Form::linear(t0[i], b[i], dt) : Form::exponential(t0[i], a[i], e[i], b[i], dt);
    return;
  }
  for (int i = 0; i < count; ++i) out[i] = Form::exponential(t0[i], a[i], e[i], b[i], dt);
}

}  // namespace

// Row by row, each stage a loop across the row's cells. Built twice, and the wider vectors taken
// where the processor has them (lanes of either width do each cell's operations exactly, without
// fusing).
__attribute__((target_clones("avx2", "default"))) PassResult solvePass(const CellSystem& s,
                                                                       std::span<const double> current,
                                                                       std::span<const double> fluid,
                                                                       std::span<double> next) {
  const int nx = s.grid.nx;
  // The largest change in four running maxima, so that no cell waits on the one before; the order in
  // which a maximum is taken does not change it. A change that is not a number is remembered apart,
  // and makes the pass's largest change one, so that the caller sees it.
  double largest[4] = {0.0, 0.0, 0.0, 0.0};
  bool not_a_number = false;
  double change[kMaxNx];
  // Inlined, as everything below a built-twice routine must be, to be built with it.
  const auto row = [&](int, int p, const CellEquation* c, const double* b) __attribute__((always_inline)) {
    const double* t = current.data() + p;
    double* out = next.data() + p;
    rowSteps<MeanOverStep>(c, nx, s.dt, b, out);
    for (int i = 0; i < nx; ++i) change[i] = std::fabs(out[i] - t[i]);
    for (int i = 0; i < nx; ++i) {
      double& m = largest[i & 3];
      m = change[i] > m ? change[i] : m;
      not_a_number = not_a_number || change[i] != change[i];
    }
  };
  forEachRow(s, current, fluid, row);
  if (not_a_number) return {std::numeric_limits<double>::quiet_NaN()};
  return {std::max(std::max(largest[0], largest[1]), std::max(largest[2], largest[3]))};
}

__attribute__((target_clones("avx2", "default"))) void endOfStepTemperatures(const CellSystem& s,
                                                                             std::span<const double> current,
                                                                             std::span<const double> fluid,
                                                                             std::span<double> t_end) {
  const auto row = [&](int n, int, const CellEquation* c, const double* b) __attribute__((always_inline)) {
    rowSteps<EndOfStep>(c, s.grid.nx, s.dt, b, &t_end[n]);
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
