/*
 * Turns the description of one cell and its neighbours into a heat capacity and face conductances,
 * keeping no state between calls. For each face, faceConductance picks the helper of that axis,
 * which returns two half resistances in series; their sum, with any insulation on a side face, is
 * inverted. The pipe runs along x, so y and z faces meet its ring, while x faces lose its
 * cross-section.
 */
#include "horizontal_ghx/face_conductances.h"

#include <cmath>

namespace soilcomp::ghx {

namespace {

double totalConductance(double r_cell, double r_neighbour, double r_insul) {
  // The halves are added before the insulation; another grouping could change the last bit.
  const double r_total = (r_cell + r_neighbour) + r_insul;
  return 1.0 / r_total;
}

// The two halves of a face between the cell and its neighbour (or the grid's edge).
struct Halves {
  double cell = 0;
  double neighbour = 0;
};

// Front and back faces: a pipe cell contributes its ring resistance on its own side.
Halves yFaceHalves(bool at_edge, int mode, bool pipe_neighbour, double dy_neighbour,
                     const CellNeighbourhood& c, const FaceConstants& f) {
  // One conductivity serves both halves because y neighbours lie in the same row and so in the
  // same soil layer.
  const double k = c.k_own;
  auto plain = [&](double dy) { return ((dy * 0.5) / k) / c.dx / c.dz; };
  // Edge cases come first, so a missing neighbour's size and pipe flag cannot affect the result.
  // An adiabatic edge ends up with a conductance of about 1e-20 instead of zero.
  if (at_edge && c.pipe) return {mode == 1 ? pipeCellResistance(f, k) : kAdiabaticResistance, 0.0};
  if (at_edge) return {mode == 1 ? plain(c.dy) : kAdiabaticResistance, 0.0};
  if (pipe_neighbour && c.pipe) {
    const double ring = pipeCellResistance(f, k);
    return {ring, ring};
  }
  if (c.pipe) return {pipeCellResistance(f, k), plain(dy_neighbour)};
  if (pipe_neighbour) return {plain(c.dy), pipeCellResistance(f, k)};
  return {plain(c.dy), plain(dy_neighbour)};
}

// Left and right faces: next to a pipe both halves conduct through the soil part of the face only.
Halves xFaceHalves(bool at_edge, int mode, bool pipe_neighbour, double dx_neighbour,
                     const CellNeighbourhood& c, const FaceConstants& f) {
  const double k = c.k_own;
  // Face area less the pipe's cross-section: a 0.2 by 0.2 m face with a 0.1 m pipe leaves 0.04 -
  // 0.00785 = 0.03215 m2. The pipe's section must be smaller than the face, or the resistances
  // lose their meaning.
  const double area_xsoil = c.dy * c.dz - kPi * f.do_pipe * f.do_pipe * 0.25;
  auto plain = [&](double dx) { return ((dx * 0.5) / k) / c.dy / c.dz; };
  auto beside_pipe = [&](double dx) { return ((dx * 0.5) / k) / area_xsoil; };
  if (at_edge && c.pipe) return {mode == 1 ? beside_pipe(c.dx) : kAdiabaticResistance, 0.0};
  if (at_edge) return {mode == 1 ? plain(c.dx) : kAdiabaticResistance, 0.0};
  if (c.pipe || pipe_neighbour) return {beside_pipe(c.dx), beside_pipe(dx_neighbour)};
  return {plain(c.dx), plain(dx_neighbour)};
}

// Top and bottom faces: the neighbour's half takes the conductivity of the neighbour's own layer.
// At the surface there is no edge mode; at the bottom a mode other than 1 makes the face adiabatic.
Halves zFaceHalves(bool at_edge, bool edge_conducts, bool pipe_neighbour, double dz_neighbour,
                     double k_neighbour, const CellNeighbourhood& c, const FaceConstants& f) {
  auto plain = [&](double dz, double k) { return ((dz * 0.5) / k) / c.dx / c.dy; };
  if (at_edge && c.pipe)
    return {edge_conducts ? pipeCellResistance(f, c.k_own) : kAdiabaticResistance, 0.0};
  if (at_edge) return {edge_conducts ? plain(c.dz, c.k_own) : kAdiabaticResistance, 0.0};
  // Unlike a y face, the two rings may differ here, since the cell below or above can belong to
  // another layer.
  if (c.pipe && pipe_neighbour)
    return {pipeCellResistance(f, c.k_own), pipeCellResistance(f, k_neighbour)};
  if (c.pipe) return {pipeCellResistance(f, c.k_own), plain(dz_neighbour, k_neighbour)};
  if (pipe_neighbour) return {plain(c.dz, c.k_own), pipeCellResistance(f, k_neighbour)};
  return {plain(c.dz, c.k_own), plain(dz_neighbour, k_neighbour)};
}

// The R-value is per unit area, so it is divided by the face's dx·dz: R = 2 on a 1 by 0.5 m face
// adds 4.
double yInsulation(bool flagged, const CellNeighbourhood& c, const FaceConstants& f) {
  return flagged ? (f.r_periminsul / c.dx) / c.dz : 0.0;
}

double xInsulation(bool flagged, const CellNeighbourhood& c, const FaceConstants& f) {
  return flagged ? (f.r_periminsul / c.dy) / c.dz : 0.0;
}

}  // namespace

double pipeCellResistance(const FaceConstants& faces, double k) {
  // A whole ring has ln(r_eq/r_mid) / (2π·L·k); a quarter carries a fourth of the heat and so has
  // four times that. r_eq must exceed r_mid, as equal radii give zero resistance.
  return 4.0 * ((((std::log(faces.r_eq / faces.r_mid) * 0.5) / kPi) / faces.length_per_node) / k);
}

double cellCapacity(const CellNeighbourhood& cell, const FaceConstants& faces) {
  const double full = cell.dx * cell.dy * cell.dz * cell.rho * cell.cp;
  if (!cell.pipe) return full;
  // The pipe's volume is its circular section times dx, the cell's length along the pipe.
  return full - cell.rho * cell.cp * kPi * faces.do_pipe * faces.do_pipe * 0.25 * cell.dx;
}

double faceConductance(Face face, const CellNeighbourhood& c, const FaceConstants& f) {
  Halves h;
  double r_insul = 0.0;
  switch (face) {
    case Face::Front:
      h = yFaceHalves(c.at_front_edge, f.mode_front, c.pipe_front, c.dy_front, c, f);
      r_insul = yInsulation(c.insul_front, c, f);
      break;
    case Face::Back:
      h = yFaceHalves(c.at_back_edge, f.mode_back, c.pipe_back, c.dy_back, c, f);
      r_insul = yInsulation(c.insul_back, c, f);
      break;
    case Face::Left:
      h = xFaceHalves(c.at_left_edge, f.mode_left, c.pipe_left, c.dx_left, c, f);
      r_insul = xInsulation(c.insul_left, c, f);
      break;
    case Face::Right:
      h = xFaceHalves(c.at_right_edge, f.mode_right, c.pipe_right, c.dx_right, c, f);
      r_insul = xInsulation(c.insul_right, c, f);
      break;
    case Face::Top:
      h = zFaceHalves(c.at_top, true, c.pipe_above, c.dz_above, c.k_above, c, f);
      // Top and bottom faces take no perimeter insulation, so they skip totalConductance.
      return 1.0 / (h.cell + h.neighbour);
    case Face::Bottom:
      h = zFaceHalves(c.at_bottom, f.mode_bottom == 1, c.pipe_below, c.dz_below, c.k_below, c, f);
      return 1.0 / (h.cell + h.neighbour);
  }
  return totalConductance(h.cell, h.neighbour, r_insul);
}

std::array<double, kFaceCount> faceConductances(const CellNeighbourhood& cell, const FaceConstants& faces) {
  std::array<double, kFaceCount> ua{};
  // The cast relies on the enumerators of Face running from 0 without gaps, in the order of the
  // result array.
  for (int f = 0; f < kFaceCount; ++f) ua[f] = faceConductance(static_cast<Face>(f), cell, faces);
  return ua;
}

}  // namespace soilcomp::ghx
