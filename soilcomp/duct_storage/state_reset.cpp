/*
 * Zeroes the model state reached through dstState(): whole arrays go through one fill helper,
 * while the energy sums and LOMODE are set singly.
 */
#include "duct_storage/state_reset.h"

#include <algorithm>

#include "duct_storage/dst_state.h"

namespace soilcomp::dst {

namespace {
template <class A>
void clear(A& a) {
  a.fill(0);
}
}  // namespace

void DSTCLR() {
  DstState& s = dstState();
  for (GlobalField* f : {&s.AREAR, &s.AREAZ, &s.CIN, &s.FR, &s.FZ, &s.GFR, &s.GFZ, &s.RISOR, &s.RISOZ, &s.RLAM, &s.T,
                         &s.TSF, &s.GVOHS, &s.VOL, &s.TOLD})
    clear(*f);
  clear(s.INVOL);
  clear(s.R);
  clear(s.RM);
  clear(s.Z);
  clear(s.ZM);
  for (LocalSolutionValues* v : {&s.ESUMR, &s.DTEMP, &s.VOLOC, &s.PLSTL, &s.BETA, &s.SFBETA, &s.TGM, &s.OLDER}) clear(*v);
  clear(s.RR);
  clear(s.RMR);
  // Only layers 1 to NSTL are zeroed, so NSTL must already be set; at 0 the loop does nothing, and
  // layers above NSTL keep their old values.
  for (int L = 1; L <= std::min(s.NSTL, NSTLAY); ++L)
    for (int J = 1; J <= IDIMR; ++J) {
      s.GFRR(J, L) = 0.0f;
      s.CINR(J, L) = 0.0f;
    }
  clear(s.TSFH);
  clear(s.TR);
  clear(s.FRR);
  clear(s.TROLD);
  clear(s.ESUM);
  clear(s.OLDE);
  clear(s.TUTMED);
  s.EPLUS = s.EMINUS = s.ELTOP = s.ELSIDE = s.ELBOT = 0.0f;
  s.LOMODE = 0;
}

}  // namespace soilcomp::dst
