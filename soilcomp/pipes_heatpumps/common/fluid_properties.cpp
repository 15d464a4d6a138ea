#include "pipes_heatpumps/common/fluid_properties.h"

#include <cmath>
#include <type_traits>

namespace soilcomp {

namespace {

// A coefficient in the precision of the evaluation: for float, the decimal is read as a float
// literal rather than rounded twice through double.
#define FIT(x) (std::is_same_v<Real, float> ? static_cast<Real>(x##f) : static_cast<Real>(x))

// Specific heat, density, C (conductivity in W/m K) and E (ln of the viscosity in kg/m s) of one
// kind at T kelvin and X per cent.
template <class Real>
std::optional<FluidPropertiesOf<Real>> evaluate(int kind, Real celsius, Real X) {
  const Real T = celsius + FIT(273.15);
  const Real T2 = T * T, T3 = T2 * T, T4 = T3 * T, X2 = X * X;
  Real cp, rho, C, E;
  switch (kind) {
    case kFluidWater:
      cp = FIT(31.74724) - FIT(0.3195258) * T + FIT(0.001388784) * T2 - FIT(2.687546e-06) * T3 + FIT(1.9579e-09) * T4;
      rho = FIT(878.5596) + FIT(1.140717) * T - FIT(0.00248152) * T2;
      C = FIT(-0.626983) + FIT(0.00670411) * T - FIT(8.58e-06) * T2;
      E = FIT(8.477294) - FIT(0.08128191) * T + FIT(9.841e-05) * T2;
      break;
    case kFluidFirstMixture:
      cp = FIT(3.865) - FIT(0.02369) * X - FIT(0.00011278) * X2 + (FIT(0.001024) + FIT(5.6634e-05) * X) * T;
      rho = FIT(875.547) + FIT(2.1514) * X + (FIT(1.1191) - FIT(0.00076) * X - FIT(4.924e-05) * X2) * T +
            (FIT(-0.002378) - FIT(9.1377e-06) * X + FIT(1.0872e-07) * X2) * T2;
      C = (FIT(-0.78595) + FIT(0.015562) * X - FIT(4.89335e-05) * X2) +
          (FIT(0.0076866) - FIT(0.0001156) * X + FIT(3.66034e-07) * X2) * T +
          (FIT(-9.9977e-06) + FIT(1.4561e-07) * X - FIT(4.5879e-10) * X2) * T2;
      E = FIT(71.639) - FIT(0.6698) * T + FIT(0.001915) * T2 - FIT(1.8588e-06) * T3 +
          (FIT(0.2702) - FIT(0.00123) * T + FIT(1.5045e-06) * T2) * X;
      break;
    case kFluidSecondMixture:
      cp = FIT(3.9189) - FIT(0.035267) * X + (FIT(0.0014555) + FIT(4.8423e-05) * X) * T;
      rho = FIT(884.53) + FIT(2.1741) * X + (FIT(1.1613) - FIT(0.0033403) * X) * T +
            (FIT(-0.0024393) + FIT(2.994e-08) * X) * T2;
      C = (FIT(-0.84402) + FIT(0.016948) * X - FIT(6.9969e-05) * X2) +
          (FIT(0.0079877) - FIT(0.00012444) * X + FIT(5.0041e-07) * X2) * T +
          (FIT(-1.0647e-05) + FIT(1.709e-07) * X - FIT(7.0658e-10) * X2) * T2;
      E = FIT(970.432) - FIT(10.0014) * T + FIT(0.0340567) * T2 - FIT(3.86137e-05) * T3 +
          (FIT(-27.0361) + FIT(0.279956) * T - FIT(0.000960623) * T2 + FIT(1.09418e-06) * T3) * X +
          (FIT(0.196245) - FIT(0.00202259) * T + FIT(6.92206e-06) * T2 - FIT(7.87103e-09) * T3) * X2;
      break;
    default:
      return std::nullopt;
  }
  // The fits give SI values; the models work in hours.
  return FluidPropertiesOf<Real>{cp, rho, std::exp(E) * FIT(3600.0), C * FIT(3.6)};
}

#undef FIT

}  // namespace

std::optional<FluidProperties> FLUID_PROPERTIES(int kind, double celsius, double concentration) {
  return evaluate<double>(kind, celsius, concentration);
}

std::optional<FluidPropertiesOf<float>> FLUID_PROPERTIES_SP(int kind, float celsius, float concentration) {
  return evaluate<float>(kind, celsius, concentration);
}

}  // namespace soilcomp
