/*
 * One explicit step of the ground field: GLOFLO stores the face flows, positive downward and
 * outward, and GLOTEM later updates from those stored flows, so temperature changes made by LOCGLO
 * in between do not alter them.
 */
#include "duct_storage/global_process.h"

#include "duct_storage/dst_state.h"

namespace soilcomp::dst {

void GLOFLO() {
  DstState& s = dstState();
  for (int I = 2; I <= s.ISTR; ++I) s.T(I, 1) = s.TAIRH;
  for (int I = s.ISTR1; I <= s.IMAX; ++I) s.T(I, 1) = s.TAIR;
  for (int J = 2; J <= s.JMAX1; ++J)
    for (int I = 2; I <= s.IMAX; ++I) s.FZ(I, J) = s.GFZ(I, J) * (s.T(I, J - 1) - s.T(I, J));
  for (int J = 2; J <= s.JMAX; ++J)
    for (int I = 2; I <= s.IMAX1; ++I) s.FR(I, J) = s.GFR(I, J) * (s.T(I - 1, J) - s.T(I, J));
}

void LOCGLO() {
  DstState& s = dstState();
  for (int I = s.I1ST; I <= s.I2ST; ++I)
    for (int J = s.J1ST; J <= s.J2ST; ++J)
      if (const int n = s.INVOL(I, J); n != 0) s.T(I, J) += s.DTEMP(n);
}

void GLOTEM() {
  DstState& s = dstState();
  for (int J = 2; J <= s.JMAX; ++J)
    for (int I = 2; I <= s.IMAX; ++I)
      s.T(I, J) += s.CIN(I, J) * ((s.FZ(I, J) - s.FZ(I, J + 1)) + s.FR(I, J) - s.FR(I + 1, J)) * s.DTG;
  for (int I = 2; I <= s.ISTR; ++I) {
    // Downward flow through the top face enters the storage, hence the minus sign; all three sums
    // count heat leaving it as positive.
    s.ETOP1 -= s.FZ(I, s.JSTT) * s.DTG;
    s.EBOT1 += s.FZ(I, s.JSTB1) * s.DTG;
  }
  for (int J = s.JSTT; J <= s.JSTB; ++J) s.ESIDE1 += s.FR(s.ISTR1, J) * s.DTG;
}

}  // namespace soilcomp::dst
