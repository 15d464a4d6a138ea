#include "borehole_parameters.h"

#include <climits>
#include <cmath>

namespace borecomp {
namespace {

// Integer parameters are truncated toward zero; values beyond the 32-bit range stay at its ends.
int truncated(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

CircuitFluid circuitFrom(std::span<const double, kParameterCount> d, int first) {
  CircuitFluid f;
  f.type = truncated(d[first - 1]);
  f.concentration = d[first];
  f.given.specificHeat = d[first + 1] * 1000.0;
  f.given.conductivity = d[first + 2] / 3.6;
  f.given.density = d[first + 3];
  f.given.viscosity = d[first + 4] / 3600.0;
  return f;
}

struct ConcentrationLimits {
  double lower, upper;
  const char* below;
  const char* above;
};
constexpr ConcentrationLimits kConcentrationLimits[kMaxFluidType] = {
    {15.2, 57.0, "The concentration must be     equal to or larger than 15.2 %.",
     "The concentration must be     equal to or smaller than 57 %."},
    {11.1, 60.1, "The concentration must be     equal to or larger than 11.1 %.",
     "The concentration must be     equal to or smaller than 60.1 %."},
    {7.8, 44.3, "The concentration must be     equal to or larger than 7.8 %.",
     "The concentration must be     equal to or smaller than 44.3 %."},
};

void checkPositive(std::vector<ParameterFault>& faults, int index, double value, const char* what) {
  if (!(value > 0.0)) faults.push_back({index, std::string("The ") + what + " must be larger than 0."});
}

void checkAggregation(std::vector<ParameterFault>& faults, const AggregationBlocks& blocks, std::int64_t steps) {
  bool blocksUsable = true;
  for (int l = 0; l < 3; ++l) {
    if (blocks.length[l] < 1) {
      faults.push_back({27 + l, "The aggregation block length must be 1 or more."});
      blocksUsable = false;
    }
  }
  for (int l = 0; l < 3; ++l) {
    if (blocks.wait[l] < 1) {
      faults.push_back({30 + l, "The number of values kept behind an aggregation block must be 1 or more."});
      blocksUsable = false;
    }
  }
  if (!blocksUsable) return;
  const auto peak = peakCounts(blocks, steps);
  for (int l = 0; l < 4; ++l) {
    if (peak[l] <= kLevelCapacity[l]) continue;
    const std::string level = std::to_string(l + 1), capacity = std::to_string(kLevelCapacity[l]);
    if (l < 3) {
      faults.push_back({27 + l, "Level " + level + " of the load aggregation holds at most " + capacity +
                                    " values; the block length and the values kept behind it need more."});
    } else {
      faults.push_back({29, "Level 4 of the load aggregation holds at most 999 values; this run needs " +
                                std::to_string(peak[l]) + ": make the aggregation blocks longer."});
    }
  }
}

}  // namespace

BoreholeParameters convertParameters(std::span<const double, kParameterCount> d) {
  BoreholeParameters p;
  p.boreholes = truncated(d[0]);
  p.geometry.length = d[1];
  p.unusedThird = d[2];
  p.geometry.boreholeRadius = d[3];
  p.geometry.pipeOuterRadius = d[4];
  p.geometry.pipeInnerRadius = d[5];
  p.geometry.halfShankSpacing = d[6];
  p.materials.groundConductivity = d[7] / 3.6;
  p.groundCapacity = d[8] * 1000.0;
  p.materials.groutConductivity = d[9] / 3.6;
  p.materials.groutCapacity = d[10] * 1000.0;
  p.materials.pipeConductivity = d[11] / 3.6;
  p.geometry.roughness = d[12] / 1000.0;
  p.fluid[0] = circuitFrom(d, 14);
  p.fluid[1] = circuitFrom(d, 20);
  p.initialTemperature = d[25];
  for (int l = 0; l < 3; ++l) {
    p.blocks.length[l] = truncated(d[26 + l]);
    p.blocks.wait[l] = truncated(d[29 + l]);
  }
  p.levels = truncated(d[32]);
  p.capacityMultiplier = truncated(d[33]);
  p.gFunctionUnit = truncated(d[34]);
  return p;
}

std::vector<ParameterFault> parameterFaults(const BoreholeParameters& p, std::int64_t steps) {
  std::vector<ParameterFault> faults;
  const BoreholeGeometry& g = p.geometry;
  if (g.pipeOuterRadius > g.halfShankSpacing) {
    faults.push_back({7, "The half of shank spacing     between U tube must be > than the pipe outer radius."});
  }
  if (g.pipeInnerRadius > g.pipeOuterRadius) {
    faults.push_back({5, "The outer radius of the u     tube pipe must be > than the inner radius."});
  }
  if (g.pipeOuterRadius + g.halfShankSpacing > g.boreholeRadius) {
    faults.push_back({4, "The geometry is incorrect.    The pipes are outside the borehole."});
  }

  if (p.boreholes < 1) faults.push_back({1, "The number of boreholes must be 1 or more."});
  checkPositive(faults, 2, g.length, "borehole length");
  checkPositive(faults, 4, g.boreholeRadius, "borehole radius");
  checkPositive(faults, 5, g.pipeOuterRadius, "outer radius of the pipes");
  checkPositive(faults, 6, g.pipeInnerRadius, "inner radius of the pipes");
  checkPositive(faults, 7, g.halfShankSpacing, "half shank spacing");
  checkPositive(faults, 8, p.materials.groundConductivity, "ground thermal conductivity");
  checkPositive(faults, 9, p.groundCapacity, "ground heat capacity");
  checkPositive(faults, 10, p.materials.groutConductivity, "grout thermal conductivity");
  checkPositive(faults, 12, p.materials.pipeConductivity, "pipe thermal conductivity");
  for (int c = 0; c < 2; ++c) {
    const int first = c == 0 ? 14 : 20;
    if (p.fluid[c].type > kMaxFluidType) faults.push_back({first, "The fluid type must be 3 or less."});
    if (p.fluid[c].type < 0) {
      checkPositive(faults, first + 3, p.fluid[c].given.conductivity, "fluid thermal conductivity");
    }
  }
  checkAggregation(faults, p.blocks, steps);
  if (p.levels < 1 || p.levels > 20) faults.push_back({33, "The number of depth levels must be between 1 and 20."});

  for (int c = 0; c < 2; ++c) {
    const CircuitFluid& f = p.fluid[c];
    if (f.type < 1 || f.type > kMaxFluidType) continue;
    const ConcentrationLimits& limits = kConcentrationLimits[f.type - 1];
    const int index = c == 0 ? 15 : 21;
    if (f.concentration > limits.upper) {
      faults.push_back({index, limits.above});
    } else if (f.concentration < limits.lower) {
      faults.push_back({index, limits.below});
    }
  }
  return faults;
}

int propertySet(const CircuitFluid& fluid) { return fluid.type + 1; }

FluidProperties circuitProperties(const CircuitFluid& fluid, double inletTemperature) {
  if (fluid.type < 0) return fluid.given;
  const double concentration = fluid.type == 0 ? 0.0 : fluid.concentration;
  return BRINEPROP(propertySet(fluid), inletTemperature, concentration);
}

}  // namespace borecomp
