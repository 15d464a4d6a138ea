// What the water-to-air heat pump computes at an iteration once its inputs passed their checks:
// the air states, the operating state, the coil from the data files, the desuperheater, the
// auxiliary heaters and the outputs.
#pragma once

#include "pipes_heatpumps/water_air_heat_pump/heat_pump_interface.h"

namespace soilcomp::water_air_heat_pump {

// Sets outputs 1 to 25, or none when a moist-air call, a data lookup or the outlet pressure
// reported an error.
void computeAndSetOutputs(const frame::CallContext& call, const Parameters& p, const Inputs& in);

inline constexpr std::string_view kDataFileMessage =
    "The heat pump model was unable to correctly read from the supplied heat pump data files.  Please check the "
    "location and format of the required data files and re-run the simulation.";
inline constexpr std::string_view kNegativeOutletPressure =
    "The pressure drop through the unit results in a negative outlet pressure.";

}  // namespace soilcomp::water_air_heat_pump
