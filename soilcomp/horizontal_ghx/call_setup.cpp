/*
 * Turns the unit's parameters, grid and inputs into the model that the iterations of one call work
 * on. The costly part, the cell capacities and face conductances, is kept between calls under a
 * key and rebuilt only when the key changes; the pipe conductances, groundwater, start
 * temperatures and boundary data are set on every call. Numbers that count from 1 in the
 * parameters and grid become indices from 0 here, and findPipeCells and pipeCellsOfNodes map cells
 * to fluid nodes in opposite directions, so their numbering must stay in step.
 */
#include "horizontal_ghx/call_setup.h"

#include <algorithm>
#include <utility>

namespace soilcomp::ghx {

namespace {

// The spans point into p and g without copying, so the view must not outlive either; each is cut
// to the count in use.
SoilBlockView blockView(const GhxParameters& p, const SoilGrid& g) {
  return {g.NX,
          g.NY,
          g.NZ,
          std::span<const double>(g.DX.data(), g.NX),
          std::span<const double>(g.DY.data(), g.NY),
          std::span<const double>(g.DZ.data(), g.NZ),
          std::span<const int>(g.NZ_SOIL.data(), p.NSL),
          std::span<const double>(p.K_SOIL.data(), p.NSL),
          std::span<const double>(p.RHO_SOIL.data(), p.NSL),
          std::span<const double>(p.CP_SOIL.data(), p.NSL)};
}

}  // namespace

std::vector<int> rowLayers(const GhxParameters& p, const SoilGrid& g) { return rowSoil(blockView(p, g)).layer; }

namespace {

// The fluid node and the pipe layer of every pipe cell: the cell's column gives the axial node and
// the pipe's place in its layer, its row the pipe layer.
void findPipeCells(const GhxParameters& p, const SoilGrid& g, const CellFlags& flags, CellFacesCache& c) {
  const int cells = g.NX * g.NY * g.NZ;
  c.fluid_node_of_cell.assign(cells, -1);
  c.layer_of_cell.assign(cells, -1);
  c.ua_radial_of_cell.assign(cells, 0.0);
  for (int k = 1; k <= g.NZ; ++k)
    for (int j = 1; j <= g.NY; ++j)
      for (int i = 1; i <= g.NX; ++i) {
        const int n = ((k - 1) * g.NY + (j - 1)) * g.NX + (i - 1);
        if (!flags.HAVE_PIPE(i, j, k)) continue;
        const int a = i - g.NX_LEFTFAR - g.NX_LEFTEXT;
        // Inverts pipeColumn. With NY_SPACING 3, the pipes stand in columns 1, 5 and 9 past the
        // back cells, and column 5 gives (3 + 5) / 4 = 2.
        const int position = (g.NY_SPACING + j - g.NY_BACKFAR - g.NY_BACKEXT) / (g.NY_SPACING + 1);
        int L = 1;
        while (L < p.NLP && g.NZ_PIPE[L - 1] != k) ++L;
        // Pipes are numbered layer by layer and nodes pipe by pipe: with NPL 4 and NAX 10, place 3
        // in layer 2 is pipe 7, and its axial node 5 has index 64.
        const int pipe = (L - 1) * p.NPL + position;
        c.fluid_node_of_cell[n] = (pipe - 1) * p.NAX + (a - 1);
        c.layer_of_cell[n] = L - 1;
      }
}

// The pipe cell of every fluid node in the padded grid.
std::vector<int> pipeCellsOfNodes(const GhxParameters& p, const SoilGrid& g, const PaddedGrid& padded) {
  std::vector<int> cell(static_cast<size_t>(p.NPT) * p.NAX);
  for (int pipe = 1; pipe <= p.NPT; ++pipe) {
    // Undoes that numbering: with NPL 4, pipe 7 gives layer 2 and place 3.
    const int L = (pipe - 1) / p.NPL + 1;
    const int position = pipe - (L - 1) * p.NPL;
    const int j = pipeColumn(g, position);
    for (int a = 1; a <= p.NAX; ++a)
      cell[(pipe - 1) * p.NAX + (a - 1)] = padded.at(axialCell(g, a) - 1, j - 1, g.NZ_PIPE[L - 1] - 1);
  }
  return cell;
}

FluidNetwork fluidNetwork(const GhxParameters& p, const CircuitPlan& plan) {
  FluidNetwork net;
  net.nax = p.NAX;
  net.npl = p.NPL;
  // Only the pipes that a chain from an inlet reaches are in the order (all of them in a layout
  // that the start time accepted).
  for (int s = 0; s < std::min(plan.ordered, p.NPT); ++s) net.order.push_back(plan.ORDER[s] - 1);
  for (int pipe = 0; pipe < p.NPT; ++pipe) {
    // Pipe numbers drop by one to become indices, so an INLET of 0 turns into -1.
    net.feeder.push_back(p.INLET[pipe] - 1);
    net.direction.push_back(p.IDIRECTION[pipe]);
    net.x_outlet.push_back(plan.X_OUTLET[pipe]);
  }
  net.noutlet = plan.NOUTLET;
  return net;
}

}  // namespace

void prepareCallModel(const CallSetup& s, CallModel& m, std::optional<CellFacesCache>& faces_of) {
  const GhxParameters& p = s.parameters;
  const SoilGrid& g = s.grid;
  const GhxInputs& in = s.inputs;

  FaceConstants faces;
  faces.r_eq = s.pipes.R_EQ;
  faces.r_mid = s.pipes.R_MID;
  faces.length_per_node = p.LENGTH_PIPE / p.NAX;
  faces.do_pipe = p.DO_PIPE;
  faces.r_periminsul = p.R_PERIMINSUL;
  faces.mode_front = p.MODE_FRONT, faces.mode_back = p.MODE_BACK;
  faces.mode_left = p.MODE_LEFT, faces.mode_right = p.MODE_RIGHT, faces.mode_bottom = p.MODE_BOTTOM;

  const SoilBlockView block = blockView(p, g);
  // The flags need no place in the key, because markCells derives them from the grid and the
  // counts NPL, NLP and NAX, which are all in it. Anything new that the faces or the pipe cell
  // maps come to depend on must be added, or old values would be reused.
  CellFacesKey key{g, faces, p.NPL, p.NLP, p.NAX, p.NSL, p.K_SOIL, p.RHO_SOIL, p.CP_SOIL};
  // The cache describes the cells held in m, so the two must be passed as a pair: with another
  // model, a matching key would skip a build that model still needs.
  if (!faces_of || faces_of->key != key) {
    buildCellFaces(block, s.flags, faces, m.cells);
    faces_of.emplace();
    faces_of->key = std::move(key);
    findPipeCells(p, g, s.flags, *faces_of);
  }
  CellFacesCache& pipe_cells = *faces_of;
  // UA_RADIAL is not part of the key, so it is copied on every call, even when the faces are kept;
  // cells without a pipe stay at 0.
  for (const int n : m.cells.pipe_cells)
    pipe_cells.ua_radial_of_cell[n] = s.pipes.UA_RADIAL[pipe_cells.layer_of_cell[n]];
  CellCouplings couplings;
  couplings.fluid_node_of_cell = pipe_cells.fluid_node_of_cell;
  couplings.ua_radial_of_cell = pipe_cells.ua_radial_of_cell;
  couplings.gw_first_row = g.NZ_ABOVEGROUNDWATER;
  couplings.gw_rows = g.NZ_GROUNDWATER;
  couplings.vel_gw_axial = in.VEL_GWAXIAL;
  couplings.vel_gw_trans = in.VEL_GWTRANS;
  // Needs the capacities and pipe cells from buildCellFaces, and runs on every call because it
  // also loads the start temperatures.
  completeCellSystem(block, couplings, s.t_start_soil, s.dt, m.cells);

  m.network = fluidNetwork(p, s.circuits);
  m.fluid.flow_circuit = s.pipes.FLOW_CIRCUIT;
  m.fluid.cp_fluid = p.CP_FLUID;
  m.fluid.mass_node = s.pipes.MASS_NODE;
  m.fluid.dt = s.dt;
  m.fluid.t_inlet = in.T_INLET;
  m.fluid.ua_radial.assign(s.pipes.UA_RADIAL.begin(), s.pipes.UA_RADIAL.begin() + p.NLP);
  // Computed from m.fluid, so it has to follow the assignments above.
  m.decay = fluidDecay(m.fluid);
  m.pipe_cell_of_node = pipeCellsOfNodes(p, g, m.cells.grid);

  m.ambient = {in.TAIR_AMB, in.H_AMB, in.TSKY, in.SOLAR_AMB, in.TSURF_AMB, p.EMIS_SOIL, p.ABS_SOIL};
  m.zone = {in.TAIR_ZONE, in.H_ZONE, in.TRAD_ZONE, in.SW_ZONE, in.TSURF_ZONE, p.EMIS_SOILPIPE, p.ABS_SOILPIPE};
  m.surface.mode_soil = p.MODE_SURFSOIL;
  m.surface.mode_pipe = p.MODE_SURFPIPE;
  m.surface.r_surfinsul = p.R_SURFINSUL;
  m.surface.k1 = p.K_SOIL[0];
  m.surface.dz1 = g.DZ[0];
  m.surface.tolerance = p.TOL_CONV;
  m.surface.t_undisturbed = s.undisturbed.t_surface;
  // Bounds are inclusive and count from 0: with NX 20 and 3 far-field cells on either side, x runs
  // from 3 to 16, which are cells 4 to 17 in the grid's own count.
  m.region = {g.NX_LEFTFAR, g.NX - g.NX_RIGHTFAR - 1, g.NY_BACKFAR, g.NY - g.NY_FRONTFAR - 1};
  m.dx.assign(g.DX.begin(), g.DX.begin() + g.NX);
  m.dy.assign(g.DY.begin(), g.DY.begin() + g.NY);

  const std::vector<int> layers = rowLayers(p, g);
  m.column = buildDeepColumn(block.dz, layers, block.k_soil, block.rho_soil, block.cp_soil, s.dt);
  m.column_surface.mode = p.MODE_SURFSOIL;
  // Copies the ambient data, so m.ambient must be filled first.
  m.column_surface.ambient = m.ambient;
  m.column_surface.k1 = p.K_SOIL[0];
  m.column_surface.dz1 = g.DZ[0];
  m.t_deep_earth = s.undisturbed.t_deep_earth;
  m.undisturbed_column = s.undisturbed.column;
  m.tolerance = p.TOL_CONV;
}

}  // namespace soilcomp::ghx
