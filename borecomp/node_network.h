// The borehole's fluid, pipe-wall and grout nodes on NLEV depth levels, implicit over one time
// step, solved as one linear system by LU factorisation and inversion.
#pragma once

#include <array>
#include <vector>

#include "borehole_resistances.h"

namespace borecomp {

inline constexpr int kMaxLevels = 20;
inline constexpr int kUnknownsPerLevel = 19;
inline constexpr int kStoredNodesPerLevel = 18;
inline constexpr int kMatrixDimension = kUnknownsPerLevel * kMaxLevels + 3;  // 383
inline constexpr int kInverseWorkLength = 24512;

// Order of the system for a number of levels.
constexpr int networkOrder(int levels) { return kUnknownsPerLevel * levels + 3; }

// TPREV: nodes 1 to 18 of every level at the end of the previous time step.
using LevelTemperatures = std::array<std::array<double, kStoredNodesPerLevel>, kMaxLevels>;

struct NetworkInputs {
  int levels = 1;                       // NLEV
  double length = 0;                    // HBH, m
  double timeStep = 0;                  // tau, s
  std::array<double, 2> massFlow{};     // MFL1, MFL2, kg/s per borehole
  std::array<double, 2> specificHeat{}; // CPF1, CPF2, J/kg K
  std::array<double, 2> inletTemperature{};
  BoreholeCoefficients coefficients;
  double groundConductivity = 0;  // KGND, W/m K
  double stepResponse = 0;        // GDT: g at one time step
  double historyTemperature = 0;  // TBHIST
  int boreholes = 1;              // NBH
};

struct NetworkSolution {
  std::vector<double> node;  // TNODE(1..n) at node[0..n-1]
  double groundHeat = 0;     // QGND, W for the field, positive into the ground
  double wallTemperature = 0;  // TBW
  std::array<double, 2> outletTemperature{};
};

// AMAT (column-major, leading dimension 383), BVEC, IPIV and the work array of the inversion.
struct NetworkWorkspace {
  std::vector<double> matrix = std::vector<double>(kMatrixDimension * kMatrixDimension);
  std::vector<double> rhs = std::vector<double>(kMatrixDimension);
  std::vector<int> pivots = std::vector<int>(kMatrixDimension);
  std::vector<double> work = std::vector<double>(kInverseWorkLength);
};

// Unknown j (1 to 19) of level k (1 to levels), counted from 1.
constexpr int unknownOf(int level, int j) { return kUnknownsPerLevel * (level - 1) + j; }

// Enters the equations into workspace.matrix and workspace.rhs.
void assembleNetwork(const NetworkInputs& in, const LevelTemperatures& previous, NetworkWorkspace& workspace);

// Factorises and inverts workspace.matrix and multiplies the inverse into the right-hand side.
// False, with `solution` untouched, when the matrix is singular.
bool solveAssembledNetwork(const NetworkInputs& in, NetworkWorkspace& workspace, NetworkSolution& solution);

// Both steps.
bool solveNodeNetwork(const NetworkInputs& in, const LevelTemperatures& previous, NetworkWorkspace& workspace,
                      NetworkSolution& solution);

// Nodes 1 to 18 of every level of a solution, as the next step's TPREV.
void keepLevelTemperatures(const NetworkSolution& solution, int levels, LevelTemperatures& previous);

}  // namespace borecomp
