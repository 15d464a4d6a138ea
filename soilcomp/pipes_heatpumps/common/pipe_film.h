// The Nusselt number of the flow in a pipe, from which the buried pipes take their film coefficients.
#pragma once

namespace soilcomp {

// 1 without flow; developed or developing laminar flow below a Reynolds number of 2300; turbulent
// flow in two Prandtl ranges above.
double nusselt(double reynolds, double prandtl, double length, double insideDiameter);

}  // namespace soilcomp
