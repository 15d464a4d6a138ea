/*
 * Checks the conductance of a soil cell's faces and the heat capacity of the cell against values
 * worked out by hand. A table of cases starts from one plain cell and one set of face constants,
 * changes a few fields through a small function and compares the reciprocal of the conductance,
 * because resistances in series simply add. A second test describes two touching cells from either
 * side and requires the same answer from both. The expected figures rest on the sizes in
 * plain_cell() and constants(), so a change there means working the table out again.
 */
#include "horizontal_ghx/face_conductances.h"

#include <cmath>

#include <gtest/gtest.h>

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

// A cell 2 m long, 1 m wide and 0.5 m high in soil of conductivity 2; every neighbour 3 m in the
// direction of its face. Plain halves: own y half 0.25, neighbour's y half 0.75; own x half 1,
// neighbour's x half 1.5 (0.5 and 0.75 over the soil part of the face next to a pipe); own z half
// 0.0625, neighbour's z half 0.375 (at conductivity 2).
CellNeighbourhood plain_cell() {
  CellNeighbourhood c;
  c.dx = 2.0, c.dy = 1.0, c.dz = 0.5;
  c.dy_front = c.dy_back = 3.0;
  c.dx_left = c.dx_right = 3.0;
  c.dz_above = c.dz_below = 3.0;
  // Only the vertical neighbours get a conductivity of their own. The expected x and y halves use
  // 2 on both sides of the face, as in 1.5 / (2 · 1) = 0.75 for the neighbour's y half.
  c.k_own = c.k_above = c.k_below = 2.0;
  c.rho = 1000.0, c.cp = 2.0;
  return c;
}

// The ring of a pipe cell: ln(r_eq / r_mid) = 1 and a node length of 0.5 m make the quarter-ring
// resistance 4 · (0.5 / π / 0.5 / k) = 4 / (π k).
FaceConstants constants() {
  // No edge mode is set here, so the cases that expect a conducting edge rely on the defaults of
  // the type.
  FaceConstants f;
  f.r_mid = 1.0;
  f.r_eq = std::exp(1.0);
  f.length_per_node = 0.5;
  f.do_pipe = 0.2;
  // Resistance per unit area: it adds 1 / (2 · 0.5) = 1 on a y face and 1 / (1 · 0.5) = 2 on an x
  // face.
  f.r_periminsul = 1.0;
  return f;
}

// Stands in for the soil half of a pipe cell on y and z faces, with the conductivity of the layer
// that holds the pipe: ring(2) is about 0.637 and ring(1) about 1.273.
double ring(double k) { return 4.0 / (kPi * k); }

struct FaceCase {
  const char* name;
  Face face;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*arrange)(CellNeighbourhood&, FaceConstants&);
  double expected_resistance;  // 1 / UA
};

// Soil part of an x face next to a pipe: 1 · 0.5 − π · 0.2² / 4.
const double kAreaXSoil = 0.5 - kPi * 0.2 * 0.2 * 0.25;

// On y and z faces a pipe replaces its own cell's soil half by a ring. On x faces it takes its
// cross-section out of the face instead, leaving 0.5 − 0.0314 = 0.4686 for both halves even when
// only one of the two cells holds a pipe. At a conducting edge the neighbour's half drops out;
// mode 2 makes the edge adiabatic, with a resistance of 1e20.
const FaceCase kCases[] = {
    {"front plain", Face::Front, [](CellNeighbourhood&, FaceConstants&) {}, 0.25 + 0.75},
    {"front insulated", Face::Front, [](CellNeighbourhood& c, FaceConstants&) { c.insul_front = true; },
     0.25 + 0.75 + 1.0 / 2.0 / 0.5},
    {"front edge conducting", Face::Front, [](CellNeighbourhood& c, FaceConstants&) { c.at_front_edge = true; },
     0.25},
    {"front edge insulated keeps the insulation",
     Face::Front, [](CellNeighbourhood& c, FaceConstants&) { c.at_front_edge = c.insul_front = true; }, 0.25 + 1.0},
    {"front edge adiabatic", Face::Front,
     [](CellNeighbourhood& c, FaceConstants& f) { c.at_front_edge = true, f.mode_front = 2; }, 1e20},
    {"front edge pipe cell", Face::Front,
     [](CellNeighbourhood& c, FaceConstants&) { c.at_front_edge = c.pipe = true; }, ring(2.0)},
    {"front two pipes", Face::Front, [](CellNeighbourhood& c, FaceConstants&) { c.pipe = c.pipe_front = true; },
     2.0 * ring(2.0)},
    {"front pipe in the cell", Face::Front, [](CellNeighbourhood& c, FaceConstants&) { c.pipe = true; },
     ring(2.0) + 0.75},
    {"front pipe in the neighbour", Face::Front, [](CellNeighbourhood& c, FaceConstants&) { c.pipe_front = true; },
     0.25 + ring(2.0)},
    {"back uses its own mode", Face::Back,
     [](CellNeighbourhood& c, FaceConstants& f) { c.at_back_edge = true, f.mode_front = 2; }, 0.25},
    {"left plain", Face::Left, [](CellNeighbourhood&, FaceConstants&) {}, 1.0 + 1.5},
    {"left insulated over the full face", Face::Left,
     [](CellNeighbourhood& c, FaceConstants&) { c.insul_left = c.pipe = true; },
     0.5 / kAreaXSoil + 0.75 / kAreaXSoil + 1.0 / 1.0 / 0.5},
    {"left pipe in the neighbour only", Face::Left, [](CellNeighbourhood& c, FaceConstants&) { c.pipe_left = true; },
     0.5 / kAreaXSoil + 0.75 / kAreaXSoil},
    {"right edge pipe cell", Face::Right,
     [](CellNeighbourhood& c, FaceConstants&) { c.at_right_edge = c.pipe = true; }, 0.5 / kAreaXSoil},
    {"right edge adiabatic", Face::Right,
     [](CellNeighbourhood& c, FaceConstants& f) { c.at_right_edge = true, f.mode_right = 2; }, 1e20},
    {"top at the surface", Face::Top, [](CellNeighbourhood& c, FaceConstants&) { c.at_top = true; }, 0.0625},
    {"top at the surface with a pipe", Face::Top,
     [](CellNeighbourhood& c, FaceConstants&) { c.at_top = c.pipe = true; }, ring(2.0)},
    {"top across a layer boundary", Face::Top, [](CellNeighbourhood& c, FaceConstants&) { c.k_above = 1.0; },
     0.0625 + 0.75},
    {"top two pipe layers, each its own conductivity", Face::Top,
     [](CellNeighbourhood& c, FaceConstants&) { c.pipe = c.pipe_above = true, c.k_above = 1.0; },
     ring(2.0) + ring(1.0)},
    {"top pipe above only", Face::Top, [](CellNeighbourhood& c, FaceConstants&) { c.pipe_above = true; },
     0.0625 + ring(2.0)},
    {"bottom plain", Face::Bottom, [](CellNeighbourhood& c, FaceConstants&) { c.k_below = 4.0; }, 0.0625 + 0.1875},
    {"bottom pipe in the cell", Face::Bottom, [](CellNeighbourhood& c, FaceConstants&) { c.pipe = true; },
     ring(2.0) + 0.375},
    {"bottom edge conducting", Face::Bottom, [](CellNeighbourhood& c, FaceConstants&) { c.at_bottom = true; },
     0.0625},
    {"bottom edge adiabatic", Face::Bottom,
     [](CellNeighbourhood& c, FaceConstants& f) { c.at_bottom = c.pipe = true, f.mode_bottom = 2; }, 1e20},
};

TEST(FaceConductances, EachCaseGivesTheHandComputedResistance) {
  for (const FaceCase& fc : kCases) {
    // Built afresh for every case, so that the changes of one arrange function do not reach the
    // next.
    CellNeighbourhood cell = plain_cell();
    FaceConstants faces = constants();
    fc.arrange(cell, faces);
    const double ua = faceConductance(fc.face, cell, faces);
    // The tolerance is relative because the resistances run from 0.0625 to 1e20. An adiabatic face
    // must return 1e-20 and not zero, whose reciprocal would be infinite.
    EXPECT_NEAR(1.0 / ua, fc.expected_resistance, 1e-12 * fc.expected_resistance) << fc.name;
  }
}

// Both cells of a face must agree on its conductance, or heat would appear between them.
TEST(FaceConductances, NeighboursAgreeOnTheirCommonFace) {
  const FaceConstants faces = constants();
  struct Pair {
    const char* name;
    bool pipe_upper, pipe_lower;
  };
  for (const Pair& p : {Pair{"plain", false, false}, Pair{"pipe above", true, false},
                        Pair{"pipe below", false, true}, Pair{"two pipes", true, true}}) {
    // Unequal heights and conductivities expose a swap of own and neighbour values. Without pipes
    // both sides must find 0.25 / (2 · 2) + 0.4 / (0.7 · 2) = 0.348.
    CellNeighbourhood upper = plain_cell(), lower = plain_cell();
    upper.dz = 0.5, lower.dz = 0.8;
    upper.k_own = upper.k_above = 2.0, upper.k_below = 0.7;
    lower.k_own = lower.k_below = 0.7, lower.k_above = 2.0;
    upper.dz_below = lower.dz, lower.dz_above = upper.dz;
    // Each pipe is entered twice, as the cell's own and as the neighbour's; the two descriptions
    // must match for the comparison to mean anything.
    upper.pipe = lower.pipe_above = p.pipe_upper;
    lower.pipe = upper.pipe_below = p.pipe_lower;
    EXPECT_NEAR(faceConductance(Face::Bottom, upper, faces), faceConductance(Face::Top, lower, faces),
                1e-13)
        << p.name;

    CellNeighbourhood back = plain_cell(), front = plain_cell();
    back.dy = 0.4, front.dy = 1.3;
    back.dy_front = front.dy, front.dy_back = back.dy;
    back.pipe = front.pipe_back = p.pipe_upper;
    front.pipe = back.pipe_front = p.pipe_lower;
    // Both cells flag the same sheet of insulation, yet it counts once: 0.1 + 0.325 + 1 = 1.425
    // without pipes.
    back.insul_front = front.insul_back = true;
    EXPECT_NEAR(faceConductance(Face::Front, back, faces), faceConductance(Face::Back, front, faces), 1e-13)
        << p.name;
  }
}

TEST(FaceConductances, PipeCellLosesTheDisplacedSoilFromItsCapacity) {
  const FaceConstants faces = constants();
  CellNeighbourhood cell = plain_cell();
  EXPECT_DOUBLE_EQ(cellCapacity(cell, faces), 2.0 * 1.0 * 0.5 * 1000.0 * 2.0);
  cell.pipe = true;
  // The pipe displaces a cylinder over the cell's full dx of 2 m, not over length_per_node: 2000 −
  // 125.7 = 1874.3.
  EXPECT_DOUBLE_EQ(cellCapacity(cell, faces), 2000.0 - 1000.0 * 2.0 * kPi * 0.04 / 4.0 * 2.0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
