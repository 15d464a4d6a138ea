// The deep-earth column: one vertical column of the grid's row heights beside the grid, standing for
// the undisturbed ground. Its nodes exchange heat only vertically, with the soil surface above
// (the same ambient as the soil surface around the pipe field) and the undisturbed deep-earth
// temperature below; their means are what the grid's side edges see.
#pragma once

#include <span>
#include <vector>

#include "horizontal_ghx/surface_nodes.h"

namespace soilcomp::ghx {

// The column's fixed part for one call. Each node's two faces use the conductivity of the node's own
// layer for both of their halves, so two nodes on either side of a layer boundary see different
// conductances for their common face.
struct DeepColumn {
  struct Node {
    double g_up, g_down;  // per unit plan area, kJ/h m2 K
    double a, e;          // dT/dt = a T + b with a fixed, e = exp(a dt)
    double capacity;      // per unit plan area, kJ/m2 K
  };
  std::vector<Node> nodes;
  double dt = 0;
};

// dz and the layer (from 0) of every row, the properties per layer.
DeepColumn buildDeepColumn(std::span<const double> dz, std::span<const int> layer_of_row,
                             std::span<const double> k_soil, std::span<const double> rho_soil,
                             std::span<const double> cp_soil, double dt);

struct ColumnSurface {
  int mode = 2;              // the soil surface's mode
  SurfaceExposure ambient;   // mode 1: the balance; mode 3: its imposed temperature
  double k1 = 0, dz1 = 0;
};

// One pass of the internal iteration: column passes until no node's mean moves by more than the
// tolerance or the pass limit is passed. With mode 2 the means are the undisturbed profile instead
// and the end temperatures stay as they are. `ti` start of step, `tave` carried in and out, `tf` out.
void solveDeepColumn(const DeepColumn& column, const ColumnSurface& surface, double t_deep_earth,
                       std::span<const double> undisturbed_profile, double tolerance, int max_passes,
                       std::span<const double> ti, std::span<double> tave, std::span<double> tf);

}  // namespace soilcomp::ghx
