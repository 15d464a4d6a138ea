// Everything the borehole node network needs besides temperatures: convection and fluid-to-wall
// resistances of both circuits, the grout's delta network between four pipes and the borehole
// wall, and the heat capacities per metre of the fluid and grout nodes.
#pragma once

#include <array>

#include "fluid_properties.h"

namespace borecomp {

struct BoreholeGeometry {
  double boreholeRadius = 0;   // RBH, m
  double pipeOuterRadius = 0;  // RPO, m
  double pipeInnerRadius = 0;  // RPI, m
  double halfShankSpacing = 0; // XSH, m: borehole axis to each pipe axis
  double length = 0;           // HBH, m
  double roughness = 0;        // RUFF, m
};

struct BoreholeMaterials {
  double groundConductivity = 0;  // KGND, W/m K
  double groutConductivity = 0;   // KGRT, W/m K
  double groutCapacity = 0;       // CGRT, J/m3 K
  double pipeConductivity = 0;    // KPIP, W/m K
};

struct CircuitFlow {
  double massFlow = 0;  // kg/s through one borehole
  FluidProperties fluid;
};

// Reynolds number, convection coefficient and pressure drop of one circuit.
struct PipeFlow {
  double reynolds = 0;
  double convection = 0;    // W/m2 K
  double pressureDrop = 0;  // kPa
};

// Line-source grout resistances of four symmetric pipes (m K/W): pipe to itself (R11), to an
// adjacent pipe (R12), to the opposite pipe (R13).
struct GroutLineSource {
  double r11 = 0, r12 = 0, r13 = 0;
};

// Halves of the delta network's pipe-to-wall, adjacent and opposite resistances (m K/W).
struct DeltaHalves {
  double wall = 0;      // RBHALF
  double adjacent = 0;  // RADJHALF
  double opposite = 0;  // ROPPHALF (may be negative)
};

struct BoreholeCoefficients {
  DeltaHalves halves;
  std::array<double, 2> pipeResistance{};  // RP1, RP2: fluid to outer pipe wall, m K/W
  std::array<PipeFlow, 2> flow{};
  std::array<double, 2> fluidCapacity{};   // CFL1, CFL2, J/m K
  double groutWallCapacity = 0;            // CGB
  double groutAdjacentCapacity = 0;        // CGA
  double groutOppositeCapacity = 0;        // CGC
};

PipeFlow pipeFlow(const CircuitFlow& circuit, const BoreholeGeometry& geometry, double groundConductivity);
GroutLineSource groutLineSource(const BoreholeGeometry& geometry, const BoreholeMaterials& materials);
DeltaHalves deltaHalves(const GroutLineSource& r);

// The whole set, circuit 1 first; fluidCapacityMultiplier is NCAPF.
BoreholeCoefficients BHRESIST(const BoreholeGeometry& geometry, const BoreholeMaterials& materials,
                              const std::array<CircuitFlow, 2>& circuits, int fluidCapacityMultiplier);

}  // namespace borecomp
