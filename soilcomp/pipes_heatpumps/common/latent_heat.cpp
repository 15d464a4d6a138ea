#include "pipes_heatpumps/common/latent_heat.h"

namespace soilcomp {

double HFG_WATER(double& celsius, int& clamped) {
  clamped = 0;
  if (celsius < -164) {
    celsius = -164;
    clamped = 1;
  } else if (celsius > 300) {
    celsius = 300;
    clamped = 1;
  }
  const double t = celsius;
  // Below 0 °C the latent heat follows a fit of its own.
  if (t >= 0) return 2505.03 - 2.63922 * t + 0.00394873 * t * t - 2.42865e-05 * t * t * t;
  return 2834.27 - 0.240108 * t - 0.00354147 * t * t;
}

}  // namespace soilcomp
