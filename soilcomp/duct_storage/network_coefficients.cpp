/*
 * Builds the conductances as resistances in series and the inverse capacities the explicit steps
 * multiply by. LOCCON serves the radial network around one metre of borehole for each storage
 * layer, GLOCON the global mesh. fluidConductances stands apart because its value alone among the
 * local ones depends on RMPIPE and can be renewed by itself. GLOCON replaces CIN in place, so it
 * must run once for each fresh set of volumetric capacities.
 */
#include "duct_storage/network_coefficients.h"

#include <cmath>

#include "duct_storage/dst_state.h"

namespace soilcomp::dst {

void fluidConductances() {
  DstState& s = dstState();
  for (int K = 1; K <= s.NSTL; ++K)
    s.GFRR(2, K) = (PI + PI) / (std::log(s.RMR(2) / s.RR(2)) / s.RLAMR(K) + 2.0f * s.RMPIPE * PI);
}

void LOCCON() {
  DstState& s = dstState();
  for (int K = 1; K <= s.NSTL; ++K) s.GFRR(1, K) = 0.0f;
  for (int L = 1; L <= s.NLOC; ++L) {
    s.FRR(L, 1) = 0.0f;
    s.TR(L, 1) = 0.0f;
  }
  fluidConductances();
  for (int K = 1; K <= s.NSTL; ++K) {
    for (int i = 3; i <= s.IMAXR; ++i) s.GFRR(i, K) = 2.0f * PI * s.RLAMR(K) / std::log(s.RMR(i) / s.RMR(i - 1));
    // No heat crosses the outer radius RLOC1, where the neighbouring borehole's region begins.
    s.GFRR(s.IMAXR1, K) = 0.0f;
    for (int i = 2; i <= s.IMAXR; ++i) s.CINR(i, K) = 1.0f / (s.CR(K) * PI * (s.RR(i + 1) * s.RR(i + 1) - s.RR(i) * s.RR(i)));
    s.CRTOT(K) = s.CR(K) * PI * (s.RLOC1 * s.RLOC1 - s.RBORE * s.RBORE);
  }
  // The slowest layer sets the scale: RLOC1 = 2, CR = 2e6 and RLAMR = 2 give 800000 s.
  s.TSCALE = 0.2f * s.RLOC1 * s.RLOC1 * s.CR(1) / s.RLAMR(1);
  for (int K = 2; K <= s.NSTL; ++K) {
    const float t = 0.2f * s.RLOC1 * s.RLOC1 * s.CR(K) / s.RLAMR(K);
    if (t > s.TSCALE) s.TSCALE = t;
  }
}

void GLOCON() {
  DstState& s = dstState();
  for (int I = 2; I <= s.IMAX1; ++I)
    for (int J = 2; J <= s.JMAX; ++J) s.AREAR(I, J) = 2.0f * PI * s.R(I) * (s.Z(J + 1) - s.Z(J));
  for (int J = 2; J <= s.JMAX1; ++J)
    for (int I = 2; I <= s.IMAX; ++I) s.AREAZ(I, J) = PI * (s.R(I + 1) * s.R(I + 1) - s.R(I) * s.R(I));
  // FR is 0 in the border cells and 1 inside, so a border cell adds no resistance to a face. Its
  // RLAM is still divided by and must not be zero.
  for (int I = 1; I <= s.IMAX1; ++I)
    for (int J = 1; J <= s.JMAX1; ++J) s.FR(I, J) = 0.0f;
  for (int I = 2; I <= s.IMAX; ++I)
    for (int J = 2; J <= s.JMAX; ++J) s.FR(I, J) = 1.0f;
  for (int J = 2; J <= s.JMAX1; ++J)
    for (int I = 2; I <= s.IMAX; ++I)
      s.GFZ(I, J) = s.AREAZ(I, J) / (s.FR(I, J - 1) * (s.Z(J) - s.ZM(J - 1)) / s.RLAM(I, J - 1) +
                                     s.FR(I, J) * (s.ZM(J) - s.Z(J)) / s.RLAM(I, J) + s.RISOZ(I, J));
  for (int I = 2; I <= s.IMAX1; ++I)
    for (int J = 2; J <= s.JMAX; ++J)
      s.GFR(I, J) = 2.0f * PI * (s.Z(J + 1) - s.Z(J)) /
                    (s.FR(I - 1, J) * std::log(s.R(I) / s.RM(I - 1)) / s.RLAM(I - 1, J) +
                     s.FR(I, J) * std::log(s.RM(I) / s.R(I)) / s.RLAM(I, J) + s.RISOR(I, J) / s.R(I));
  for (int J = 2; J <= s.JMAX; ++J) {
    // Overwrites what the general formula gave for the innermost and outermost faces.
    s.GFR(2, J) = 0.0f;
    s.GFR(s.IMAX1, J) = 0.0f;
  }
  for (int I = 2; I <= s.IMAX; ++I) s.GFZ(I, s.JMAX1) = 0.0f;
  for (int J = 2; J <= s.JMAX; ++J)
    for (int I = 2; I <= s.IMAX; ++I)
      s.CIN(I, J) = 1.0f / (s.CIN(I, J) * PI * (s.R(I + 1) * s.R(I + 1) - s.R(I) * s.R(I)) * (s.Z(J + 1) - s.Z(J)));
}

}  // namespace soilcomp::dst
