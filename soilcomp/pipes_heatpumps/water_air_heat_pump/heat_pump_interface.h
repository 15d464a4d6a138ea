// The water-to-air heat pump's parameters and inputs as read, their checks with the exact messages,
// and the unit codes of its inputs and outputs. Reading and checking only; the computation is apart.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "pipes_heatpumps/common/query_frame.h"

namespace soilcomp::water_air_heat_pump {

inline constexpr int kParameters = 28;
inline constexpr int kInputs = 29;
inline constexpr int kOutputs = 25;

// P[1] to P[28] as the kernel counts them; 1 to 13 are whole numbers (plus 0.1, truncated).
struct Parameters {
  std::array<double, kParameters + 1> P{};
  double operator[](int index) const { return P[index]; }
};
Parameters readParameters();

// Input 1 to input 29, the relative humidities 5 and 10 as fractions.
struct Inputs {
  std::array<double, kInputs + 1> in{};
  double operator[](int index) const { return in[index]; }
};
Inputs readInputs();

std::vector<frame::Check> parameterChecks(const Parameters& p);
std::vector<frame::Check> inputChecks(const Inputs& in);

extern const std::array<std::string_view, kInputs> kInputCodes;
extern const std::array<std::string_view, kOutputs> kOutputCodes;

// What the start time sets, from the inputs alone; out[i] is output i.
std::array<double, kOutputs + 1> initialOutputs();

}  // namespace soilcomp::water_air_heat_pump
