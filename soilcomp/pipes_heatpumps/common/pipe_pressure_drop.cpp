#include "pipes_heatpumps/common/pipe_pressure_drop.h"

#include <cmath>
#include <numbers>

namespace soilcomp {

namespace {

constexpr double kLaminarLimit = 2300;
constexpr double kSearchStep = 0.0001;

double reynolds(const PipeFlow& flow) {
  return 4 * flow.massFlow / (std::numbers::pi * flow.insideDiameter * flow.viscosity);
}

double colebrookResidual(double f, const PipeFlow& flow, double re) {
  return 1 / std::sqrt(f) + 2 * std::log10(flow.roughness / (3.7 * flow.insideDiameter) + 2.51 / (re * std::sqrt(f)));
}

}  // namespace

double frictionFactor(const PipeFlow& flow) {
  const double re = reynolds(flow);
  if (re <= 0) return 0;
  if (re < kLaminarLimit) return 64 / re;
  // The first step at which the residual turns non-positive; a flow so rough that it never does ends
  // the search just above 1.
  double f = kSearchStep;
  while (colebrookResidual(f, flow, re) > 0 && f <= 1) f += kSearchStep;
  return f;
}

double PIPE_PRESSURE_DROP(const PipeFlow& flow) {
  const double area = std::numbers::pi * flow.insideDiameter * flow.insideDiameter / 4;
  const double velocity = flow.massFlow / flow.density / area / 3600;  // m/s
  return frictionFactor(flow) * flow.length * flow.density * velocity * velocity * 0.5 / flow.insideDiameter / 1000;
}

}  // namespace soilcomp
