#include "pipes_heatpumps/common/circpipe_extconv.h"

#include <cmath>
#include <string_view>

#include "pipes_heatpumps/common/air_properties.h"
#include "pipes_heatpumps/common/query_frame.h"

namespace {

// The correlations' fractions are taken at single precision, as the coefficients were fitted with.
constexpr double kThird = static_cast<double>(1.0f / 3.0f);
constexpr double kTwoThirds = static_cast<double>(2.0f / 3.0f);
constexpr double kSixth = static_cast<double>(1.0f / 6.0f);
constexpr double kEightTwentySevenths = static_cast<double>(8.0f / 27.0f);
constexpr double kFourThirds = static_cast<double>(4.0f / 3.0f);

constexpr double kGravity = 9.8;

constexpr std::string_view kIllegalInput =
    "The routine that calculates the convection coefficient from horizontal cylinders has been called with an "
    "illegal input value.  Please the calling routine carefully for problems and re-run the simulation.";

double cube(double x) { return x * x * x; }

}  // namespace

double CIRCPIPE_EXTCONV(const double* V_AIR, const double* D_CYL, const double* L_CYL, const double* T_A,
                        const double* T_B, const double* P_ATM, const zoq_int* ORIENTATION) {
  const double V = *V_AIR, D = *D_CYL, L = *L_CYL, TA = *T_A, TB = *T_B, P = *P_ATM;
  const bool horizontal = *ORIENTATION == 1;

  // The function belongs to no unit: its messages carry unit and type -1.
  const soilcomp::frame::CallContext nobody{.unit = -1, .type = -1};
  const auto reportIllegal = [&] {
    soilcomp::frame::reportMessage(nobody, soilcomp::frame::kFatalUpper, kIllegalInput);
  };
  if (V < 0) reportIllegal();
  if (!(D > 0)) reportIllegal();
  if (!(P > 0)) reportIllegal();
  // The vertical correlation divides by the length.
  if (!horizontal && !(L > 0)) reportIllegal();
  if (soilcomp::frame::errorFound()) return 0;

  const double T_FILM = (TA + TB) / 2 + 273.15;
  const double P_KPA = P * 101.325;
  const soilcomp::AirProperties air = soilcomp::AIR_PROPERTIES(T_FILM, P_KPA);
  const double RHO_AIR = 1 / air.specificVolume;
  const double MU_AIR = air.viscosity, PR_AIR = air.prandtl, K_AIR = air.conductivity;
  const double CP_AIR = 1000 * air.specificHeat;

  // Forced cross flow.
  const double RE = RHO_AIR * V * D / MU_AIR;
  double H_FORCED = 0;
  if (RE > 0) {
    const double nusselt = 0.3 + 0.62 * std::pow(RE, 0.5) * std::pow(PR_AIR, kThird) /
                                     std::pow(1 + std::pow(0.4 / PR_AIR, kTwoThirds), 0.25) *
                                     std::pow(1 + std::pow(RE / 282000, 0.625), 0.8);
    H_FORCED = nusselt * K_AIR / D * 3.6;
  }

  // Free convection.
  const double BETA = 1 / T_FILM;
  const double KVISC_AIR = MU_AIR / RHO_AIR;
  const double ALPHA_AIR = K_AIR / RHO_AIR / CP_AIR;
  double H_FREE = 0;
  if (horizontal) {
    const double RA = kGravity * BETA * std::abs(TB - TA) * cube(D) / ALPHA_AIR / KVISC_AIR;
    const double root = 0.6 + 0.387 * std::pow(RA, kSixth) / std::pow(1 + std::pow(0.559 / PR_AIR, 0.5625),
                                                                      kEightTwentySevenths);
    H_FREE = K_AIR * (root * root) / D * 3.6;
  } else {
    const double RA = kGravity * BETA * std::abs(TB - TA) * cube(L) / ALPHA_AIR / KVISC_AIR;
    const double GR = RA / PR_AIR;
    const double nusselt = kFourThirds * std::pow(7 * GR * PR_AIR * PR_AIR / (5 * (21 * PR_AIR + 20)), 0.25) +
                           4 * (315 * PR_AIR + 272) * L / (35 * D * (63 * PR_AIR + 64));
    H_FREE = K_AIR * nusselt / L * 3.6;
  }
  return std::pow(cube(H_FREE) + cube(H_FORCED), kThird);
}
