#include "duct_storage/borehole_resistance.h"

#include <cmath>

#include "duct_storage/dense_solver.h"
#include "zoq_kernel.h"

namespace soilcomp::dst {

namespace {

struct Water {
  float rho, lambda, mu, Pr;
};

// Water at the reference fluid temperature (degrees C), nested polynomials in 4-byte reals.
Water waterAt(float T) {
  Water w;
  w.rho = 999.9411f + T * (0.036667f + T * (-0.006388f + T * 1.9e-5f));
  w.lambda = 0.562012f + T * (0.002107f + T * (-1.2e-5f + T * 2.357129e-8f));
  w.mu = 1e-6f * (1781.7292f + T * (-55.72255f + T * (1.014196f + T * (-0.009656f + T * 3.6e-5f))));
  w.Pr = 13.417641f + T * (-0.500441f + T * (0.011849f + T * (-1.72e-4f + T * (1.341437e-6f + T * -4.240463e-9f))));
  return w;
}

float turbulentNusselt(float Re, float Pr) {
  const float g = 1.58f * std::log(Re) - 3.28f;
  const float f = 1.0f / (g * g);
  return (Re - 1000.0f) * f * Pr * 0.5f / (12.7f * std::sqrt(0.5f * f) * (std::pow(Pr, 2.0f / 3.0f) - 1.0f) + 1.0f);
}

// The Nusselt number of pipe flow. The laminar entrance term needs a flow length: the fluid's path
// through one borehole, down and up again, twice the borehole length.
float pipeNusselt(float Re, float Pr, float ri, float HBORE) {
  if (Re <= 2300.0f) {
    const float L = 2.0f * HBORE;
    const float x = L / (Re * Pr * 2.0f * ri);
    return 4.36f + (0.023f / x) / (0.0012f * x + 1.0f);
  }
  return turbulentNusselt(Re, Pr);
}

// The resistance of an air gap outside a pipe of outer radius r; without a gap there is none,
// whatever conductivity the gap was given.
float airGap(const BoreholeRecord& b, float r) {
  if (b.DGAP == 0.0f) return 0.0f;
  return 0.5f * std::log((r + b.DGAP) / r) / (2.0f * PI * b.RLAMA);
}

void uPipes(float HBORE, BoreholeRecord& b, const Water& w, float Vp, float& rmpipe, float& rapipe) {
  const float ri = b.RPI, ro = b.RPO, rb = b.RBX;
  const float Re = 2.0f * w.rho * Vp / (PI * w.mu * ri);
  const float Nu = pipeNusselt(Re, w.Pr, ri, HBORE);
  b.REREF = Re;
  const float Rp = 1.0f / (PI * w.lambda * Nu) + b.RFOUL / (2.0f * PI * ri) + std::log(ro / ri) / (2.0f * PI * b.RLAMP) +
                   airGap(b, ro);

  const int n = b.NUPIPE;
  const int M = 2 * n;
  static SolverMatrix B, R0;
  const float bb = b.BHALF / rb;
  for (int p = 1; p <= M; ++p) {
    B(p, p) = bb;
    for (int q = p + 1; q <= M; ++q) {
      const float dist = bb * std::sqrt(2.0f - 2.0f * std::cos(static_cast<float>(q - p) * PI / static_cast<float>(n)));
      B(p, q) = B(q, p) = dist;
    }
  }
  const float sigma = (b.RLAMF - b.RLAMG) / (b.RLAMF + b.RLAMG);
  const float c = 1.0f / (2.0f * PI * b.RLAMF);
  for (int p = 1; p <= M; ++p) {
    for (int q = p + 1; q <= M; ++q) {
      const float s = static_cast<float>(std::sqrt((1.0 - B(p, p) * B(p, p)) * (1.0 - B(q, q) * B(q, q)) + B(p, q) * B(p, q)));
      R0(p, q) = R0(q, p) = -c * (std::log(B(p, q)) + sigma * std::log(s));
    }
    R0(p, p) = c * std::log(rb / ro) - c * sigma * std::log(1.0 - B(p, p) * B(p, p)) + Rp;
  }

  int ierr = 0;
  GJSOLV(R0, nullptr, M, 0.0, 2, ierr);
  if (ierr != 0) {
    const zoq_int code = -2, zero = 0;
    TYPECK(&code, dstState().callInfo, &zero, &zero, &zero);
    return;
  }
  if (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) return;
  const SolverMatrix& K = R0;

  float total = 0.0f;
  for (int q = 1; q <= M; ++q)
    for (int p = 1; p <= M; ++p) total = static_cast<float>(total + K(p, q));
  rmpipe = 1.0f / total;

  // Legs 1..n carry the downward flow and pair with legs n+1..2n, which carry it up again.
  float dsum = 0.0f;
  for (int i = 1; i <= n; ++i) {
    float a = 0.0f, g = 0.0f, gp = 0.0f;
    for (int q = n + 1; q <= M; ++q) a = static_cast<float>(a + K(i, q));
    a = -a;
    for (int q = 1; q <= M; ++q) {
      g = static_cast<float>(g + K(i, q));
      gp = static_cast<float>(gp + K(i + n, q));
    }
    dsum += a + 1.0f / (1.0f / g + 1.0f / gp);
  }
  rapipe = 1.0f / dsum;
}

void coaxialPipe(float HBORE, BoreholeRecord& b, const Water& w, float& rmpipe, float& rapipe) {
  const float ri = b.RPI, r1 = b.RPO, r2 = b.BHALF, r3 = b.RBX;
  const float V = b.VFREF;
  const float Rea = 2.0f * w.rho * V / (PI * w.mu * (r1 + r2));
  b.REREF = Rea;
  const float a = r1 / r2;
  float Nui, Nuo;
  if (Rea <= 2500.0f) {
    Nui = 3.66f + 1.2f * std::pow(a, -0.8f);
    Nuo = 3.66f + 1.2f * std::pow(a, 0.5f);
  } else {
    const float Nu0 = turbulentNusselt(Rea, w.Pr);
    Nui = 0.86f * Nu0 * std::pow(a, -0.16f);
    Nuo = Nu0 * (1.0f - 0.14f * std::pow(a, 0.6f));
  }
  // The inner pipe carries the whole flow.
  const float Re = 2.0f * w.rho * V / (PI * w.mu * ri);
  const float Nu = pipeNusselt(Re, w.Pr, ri, HBORE);
  rapipe = 1.0f / (PI * w.lambda * Nu) + b.RFOUL / (2.0f * PI * ri) + std::log(r1 / ri) / (2.0f * PI * b.RLAMP) +
           b.RFOUL / (2.0f * PI * r1) + (1.0f / a - 1.0f) / (PI * w.lambda * Nui);
  rmpipe = (1.0f - a) / (PI * w.lambda * Nuo) + b.RFOUL / (2.0f * PI * r2) + std::log(r3 / r2) / (2.0f * PI * b.RLAMP) +
           airGap(b, r3);
}

}  // namespace

void BHRES(float HBORE, BoreholeRecord& bore, float& rmpipe, float& rapipe) {
  const Water w = waterAt(bore.TFREF);
  if (bore.NUPIPE <= 10) {
    const float Vp = bore.VFREF / static_cast<float>(bore.NUPIPE);
    uPipes(HBORE, bore, w, Vp, rmpipe, rapipe);
  } else {
    coaxialPipe(HBORE, bore, w, rmpipe, rapipe);
  }
}

float COTH(float x) {
  if (x > 40.0f) return 1.0f;
  if (x < -40.0f) return -1.0f;
  const float ep = std::exp(x), em = std::exp(-x);
  return (ep + em) / (ep - em);
}

}  // namespace soilcomp::dst
