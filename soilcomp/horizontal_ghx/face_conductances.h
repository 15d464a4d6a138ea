// Heat capacity of a soil cell and the conductances of its six faces.
//
// A face's conductance is the inverse of its two half-cell resistances in series (plus the perimeter
// insulation on a side face). Which half applies depends on whether the cell and its neighbour hold a
// pipe and on whether the face lies on the grid's edge; the cases are tried in a fixed order and the
// first that holds decides. Every quotient is formed in the order the model's recipe gives, so the
// values equal those of a cell-by-cell evaluation to the last bit.
#pragma once

#include <array>

#include "horizontal_ghx/ghx_limits.h"

namespace soilcomp::ghx {

// The order in which a cell's equation sums its connections.
enum class Face { Front, Back, Left, Right, Top, Bottom };
inline constexpr int kFaceCount = 6;

// Resistance that stands in for an adiabatic edge: the face is still summed, with a vanishing share.
inline constexpr double kAdiabaticResistance = 1.0e20;

// What the faces of every cell share within one call.
struct FaceConstants {
  double r_eq = 0;            // outer radius of the soil ring of a pipe cell, m
  double r_mid = 0;           // radius of a pipe cell's temperature node, m
  double length_per_node = 0; // LENGTH_PIPE / NAX, m
  double do_pipe = 0;         // outside diameter of the pipes, m
  double r_periminsul = 0;    // R-value of the perimeter insulation
  int mode_front = 1, mode_back = 1, mode_left = 1, mode_right = 1, mode_bottom = 1;
  friend bool operator==(const FaceConstants&, const FaceConstants&) = default;
};

// One cell and what its faces need of the cell and its six neighbours. Sizes of a missing neighbour
// (beyond the grid's edge) are never read.
struct CellNeighbourhood {
  bool at_front_edge = false, at_back_edge = false, at_left_edge = false, at_right_edge = false;
  bool at_top = false, at_bottom = false;
  double dx = 0, dy = 0, dz = 0;                      // the cell's own sizes
  double dy_front = 0, dy_back = 0;                   // widths of the y neighbours
  double dx_left = 0, dx_right = 0;                   // lengths of the x neighbours
  double dz_above = 0, dz_below = 0;                  // heights of the z neighbours
  bool pipe = false;                                  // the cell holds a pipe
  bool pipe_front = false, pipe_back = false, pipe_left = false, pipe_right = false;
  bool pipe_above = false, pipe_below = false;
  bool insul_front = false, insul_back = false, insul_left = false, insul_right = false;
  double k_own = 0;    // conductivity of the cell's soil layer
  double k_above = 0;  // of the layer of the cell above (the cell's own layer's rule at the surface)
  double k_below = 0;  // of the layer of the cell below
  double rho = 0, cp = 0;  // density and specific heat of the cell's layer
};

// Resistance of one quarter of a pipe cell's soil ring, for soil of conductivity k.
double pipeCellResistance(const FaceConstants& faces, double k);

// Heat capacity of the cell, less the soil that the pipe displaces.
double cellCapacity(const CellNeighbourhood& cell, const FaceConstants& faces);

// Conductance UA of one face, kJ/h K.
double faceConductance(Face face, const CellNeighbourhood& cell, const FaceConstants& faces);

// All six, in the order of Face.
std::array<double, kFaceCount> faceConductances(const CellNeighbourhood& cell, const FaceConstants& faces);

}  // namespace soilcomp::ghx
