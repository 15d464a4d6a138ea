// Moist-air states by ideal-gas psychrometrics (saturation pressure by the Hyland-Wexler formulas).
#pragma once

namespace zoq::kernel {

struct MoistAir {
  double pressureAtm = 1;
  double dryBulb = 20;         // C
  double wetBulb = 0;          // C
  double relativeHumidity = 0; // fraction
  double dewPoint = 0;         // C
  double humidityRatio = 0;    // kg water / kg dry air
  double enthalpy = 0;         // kJ/kg dry air
  double specificVolume = 0;   // m3/kg dry air
  double density = 0;          // kg/m3 of moist air
};

// Saturation pressure of water vapour (kPa) over water (t >= 0 C) or ice.
double saturationPressure(double tC);

enum class MoistAirResult { Ok, Saturated, BadMode };

// Completes the state from the pressure and the two properties that the mode names:
// 2 dry bulb and relative humidity, 4 dry bulb and humidity ratio, 5 dry bulb and enthalpy,
// 7 humidity ratio and enthalpy, 8 relative humidity and enthalpy. A state beyond saturation is
// brought to saturation at its dry bulb (Saturated).
MoistAirResult completeMoistAir(int mode, MoistAir& air);

}  // namespace zoq::kernel
