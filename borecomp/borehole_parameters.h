// The 35 parameters of the borehole heat exchanger, converted to SI units, and their checks.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "borehole_resistances.h"
#include "fluid_properties.h"
#include "load_aggregation.h"

namespace borecomp {

inline constexpr int kParameterCount = 35;
inline constexpr int kMaxFluidType = 3;

struct CircuitFluid {
  int type = 0;               // FTYP: 0 water, 1 to 3 mixtures, negative: the given properties
  double concentration = 0;   // CONC, %
  FluidProperties given;      // CPF, KFL, RHO, MUF as the deck gives them, in SI units
};

struct BoreholeParameters {
  int boreholes = 0;  // NBH
  BoreholeGeometry geometry;
  double unusedThird = 0;
  BoreholeMaterials materials;
  double groundCapacity = 0;  // CGND, J/m3 K
  std::array<CircuitFluid, 2> fluid{};
  double initialTemperature = 0;  // TINI, C
  AggregationBlocks blocks;
  int levels = 0;              // NLEV
  int capacityMultiplier = 0;  // NCAPF
  int gFunctionUnit = 0;       // LUG
};

// Values as the deck gives them (index 1 at element 0), with the conversions of each parameter.
BoreholeParameters convertParameters(std::span<const double, kParameterCount> deck);

struct ParameterFault {
  int index;  // parameter number, from 1
  std::string message;
};

// The start-time checks, in the order they are reported: the geometry, the ranges that the model's
// arrays and formulas need (over a run of `steps` time steps), then the antifreeze concentrations.
std::vector<ParameterFault> parameterFaults(const BoreholeParameters& p, std::int64_t steps);

// Property set of a fluid type that is 0 or more (type + 1), and the concentration it is taken at.
int propertySet(const CircuitFluid& fluid);
// The circuit's properties at its inlet temperature: the fitted set for types 0 and up, else as given.
FluidProperties circuitProperties(const CircuitFluid& fluid, double inletTemperature);

}  // namespace borecomp
