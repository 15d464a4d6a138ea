// Friction pressure drop of a flow in a circular pipe: laminar below a Reynolds number of 2300,
// otherwise the Colebrook friction factor found by a stepped search.
#pragma once

namespace soilcomp {

struct PipeFlow {
  double density = 0;         // kg/m3
  double viscosity = 0;       // kg/m h
  double massFlow = 0;        // kg/h
  double insideDiameter = 0;  // m
  double length = 0;          // m
  double roughness = 0;       // m
};

// The Darcy friction factor of the flow (0 without flow).
double frictionFactor(const PipeFlow& flow);
// Pressure drop in kPa.
double PIPE_PRESSURE_DROP(const PipeFlow& flow);

}  // namespace soilcomp
