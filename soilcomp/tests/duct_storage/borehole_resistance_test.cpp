/*
 * Checks BHRES against closed-form resistances worked out here in double precision, and COTH
 * against std::tanh. Each borehole case builds a record with uPipe, passes it to BHRES and
 * compares rm and ra, in two cases also the Reynolds number that BHRES leaves in the record. The
 * expected values run from water properties at TFREF through a Nusselt number to resistances in
 * series, so a changed correlation in BHRES needs the same change in these helpers.
 */
#include "duct_storage/borehole_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "zoqkernel/kernel.h"

namespace soilcomp::dst {
namespace ZOQ_UNITY_ID {

constexpr double kPi = std::numbers::pi;

struct Water {
  double rho, lambda, mu, Pr;
};

Water waterAt(double T) {
  return {999.9411 + 0.036667 * T - 0.006388 * T * T + 1.9e-5 * T * T * T,
          0.562012 + 0.002107 * T - 1.2e-5 * T * T + 2.357129e-8 * T * T * T,
          1e-6 * (1781.7292 - 55.72255 * T + 1.014196 * T * T - 0.009656 * std::pow(T, 3) + 3.6e-5 * std::pow(T, 4)),
          13.417641 - 0.500441 * T + 0.011849 * T * T - 1.72e-4 * std::pow(T, 3) + 1.341437e-6 * std::pow(T, 4) -
              4.240463e-9 * std::pow(T, 5)};
}

double turbulentNusselt(double Re, double Pr) {
  const double f = std::pow(1.58 * std::log(Re) - 3.28, -2.0);
  return (Re - 1000.0) * f * Pr * 0.5 / (12.7 * std::sqrt(0.5 * f) * (std::pow(Pr, 2.0 / 3.0) - 1.0) + 1.0);
}

// Up to 2300 the value for developed flow, 4.36, is raised by an entrance term that fades with the
// dimensionless length x. Re = 0 makes x infinite and the term zero, so standing water needs no
// branch of its own.
double pipeNusselt(double Re, double Pr, double ri, double H) {
  if (Re > 2300.0) return turbulentNusselt(Re, Pr);
  const double x = 2.0 * H / (Re * Pr * 2.0 * ri);
  return 4.36 + (0.023 / x) / (0.0012 * x + 1.0);
}

// Pipe resistance of one leg: convection, fouling, wall and half of the air gap.
double legResistance(const BoreholeRecord& b, double H, double flowPerPipe) {
  const Water w = waterAt(b.TFREF);
  // 0.5 l/s in a radius of 0.0131 m gives about 18450 and 0.02 l/s about 738, so the U-pipe cases
  // fall on both sides of 2300.
  const double Re = 2.0 * w.rho * flowPerPipe / (kPi * w.mu * b.RPI);
  return 1.0 / (kPi * w.lambda * pipeNusselt(Re, w.Pr, b.RPI, H)) + b.RFOUL / (2.0 * kPi * b.RPI) +
         std::log(b.RPO / b.RPI) / (2.0 * kPi * b.RLAMP) + 0.5 * std::log((b.RPO + b.DGAP) / b.RPO) / (2.0 * kPi * b.RLAMA);
}

// Lengths are in metres, and the flow is turned from l/s into m3/s. Tests with another geometry
// overwrite the radii before they call BHRES.
BoreholeRecord uPipe(int n, float flowLitresPerSecond, float lambdaFill, float lambdaGround) {
  BoreholeRecord b{};
  b.NUPIPE = n;
  b.BHALF = 0.03f;
  b.RBX = 0.055f;
  b.RPO = 0.016f;
  b.RPI = 0.0131f;
  b.RLAMG = lambdaGround;
  b.RLAMF = lambdaFill;
  b.RLAMP = 0.42f;
  b.RLAMA = 0.025f;
  b.DGAP = 0.0005f;
  b.RFOUL = 0.0002f;
  b.VFREF = flowLitresPerSecond / 1000.0f;
  b.TFREF = 10.0f;
  b.IFLUX = 1;
  return b;
}

class BhresTest : public ::testing::Test {
 protected:
  void SetUp() override { zoq::kernel::Kernel::instance().reset(); }
};

struct UPipeCase {
  const char* name;
  float flow;  // l/s through the borehole
  float lambdaFill, lambdaGround;
};

class OneUPipe : public BhresTest, public ::testing::WithParamInterface<UPipeCase> {};

// Zeroth-order line source with the two legs at 180 degrees.
TEST_P(OneUPipe, EqualsTheLineSourceClosedForms) {
  const UPipeCase& c = GetParam();
  BoreholeRecord b = uPipe(1, c.flow, c.lambdaFill, c.lambdaGround);
  const double H = 100.0;
  // No resistance here is negative, so an output that BHRES left unset would fail the comparison.
  float rm = -1, ra = -1;
  BHRES(static_cast<float>(H), b, rm, ra);

  const double rb = b.RBX, D = b.BHALF, ro = b.RPO, lb = b.RLAMF, l = b.RLAMG;
  const double Rp = legResistance(b, H, b.VFREF);
  // sigma weighs the mirror-image terms: a filling of 1.5 in ground of 3.5 gives -0.4, equal
  // conductivities give 0 and leave the plain logarithms.
  const double sigma = (lb - l) / (lb + l), bb = D / rb;
  // The legs act in parallel towards the borehole wall, hence Rp / 2, but in series from one leg
  // to the other, hence 2 * Rp in Ra.
  const double Rb = Rp / 2 + (std::log(rb / ro) + std::log(rb / (2 * D)) +
                              sigma * std::log(std::pow(rb, 4) / (std::pow(rb, 4) - std::pow(D, 4)))) /
                                 (4 * kPi * lb);
  const double Ra = 2 * Rp + (std::log(2 * D / ro) + sigma * std::log((1 + bb * bb) / (1 - bb * bb))) / (kPi * lb);
  EXPECT_NEAR(rm, Rb, 2e-5 * Rb);
  EXPECT_NEAR(ra, Ra, 2e-5 * Ra);
  const Water w = waterAt(b.TFREF);
  // The added 1 keeps the tolerance above zero when there is no flow.
  EXPECT_NEAR(b.REREF, 2 * w.rho * b.VFREF / (kPi * w.mu * b.RPI), 1e-4 * (1 + b.REREF));
}

INSTANTIATE_TEST_SUITE_P(Cases, OneUPipe,
                         ::testing::Values(UPipeCase{"TurbulentFillingBelowGround", 0.5f, 1.5f, 3.5f},
                                           UPipeCase{"TurbulentFillingAsGround", 0.5f, 2.0f, 2.0f},
                                           UPipeCase{"LaminarFillingAboveGround", 0.02f, 2.5f, 1.2f},
                                           UPipeCase{"NoFlow", 0.0f, 1.5f, 3.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// With all legs on one circle the matrix is circulant: its row sums are equal, so the resistance to
// the wall is the mean row sum over the number of legs.
TEST_F(BhresTest, FourUPipesGiveTheCirculantRowSum) {
  BoreholeRecord b = uPipe(4, 1.2f, 1.5f, 3.5f);
  b.BHALF = 0.035f;
  b.RBX = 0.075f;
  const double H = 80.0;
  float rm = -1, ra = -1;
  BHRES(static_cast<float>(H), b, rm, ra);

  const int M = 8;
  const double rb = b.RBX, bb = b.BHALF / rb, ro = b.RPO, lb = b.RLAMF, l = b.RLAMG;
  const double sigma = (lb - l) / (lb + l), c = 1.0 / (2 * kPi * lb);
  // The leg's own term: the loop's term with ro / rb for dist in the first logarithm and 0 for
  // dist in s. Four U-pipes share the flow, so a leg carries a quarter.
  double rowSum = c * std::log(rb / ro) - c * sigma * std::log(1 - bb * bb) + legResistance(b, H, b.VFREF / 4);
  for (int q = 2; q <= M; ++q) {
    // Chord from leg 1 to leg q in units of rb, at 45 degrees a step: 0.765 * bb for q = 2, 2 * bb
    // for the opposite leg q = 5.
    const double dist = bb * std::sqrt(2 - 2 * std::cos((q - 1) * kPi / 4));
    const double s = std::sqrt((1 - bb * bb) * (1 - bb * bb) + dist * dist);
    rowSum += -c * (std::log(dist) + sigma * std::log(s));
  }
  EXPECT_NEAR(rm, rowSum / M, 2e-5 * rowSum / M);
  EXPECT_GT(ra, 0.0f);
}

TEST_F(BhresTest, CoaxialPipeIsItsSeriesOfCylinderResistances) {
  for (float flow : {0.05f, 1.5f}) {  // laminar and turbulent annulus
    // With NUPIPE 11, BHALF and RBX hold the inner and outer radius of the outer pipe.
    BoreholeRecord b = uPipe(11, flow, 1.5f, 3.5f);
    b.RPI = 0.020f;   // inner pipe
    b.RPO = 0.025f;
    b.BHALF = 0.050f;  // outer pipe inner radius
    b.RBX = 0.056f;
    const double H = 150.0;
    float rm = -1, ra = -1;
    BHRES(static_cast<float>(H), b, rm, ra);

    const Water w = waterAt(b.TFREF);
    const double r1 = b.RPO, r2 = b.BHALF, r3 = b.RBX, ri = b.RPI, a = r1 / r2;
    const double Rea = 2 * w.rho * b.VFREF / (kPi * w.mu * (r1 + r2));
    double Nui = 3.66 + 1.2 * std::pow(a, -0.8), Nuo = 3.66 + 1.2 * std::pow(a, 0.5);
    // The annulus changes regime at 2500, not at the pipe's 2300; the two flows give about 322 and
    // 9670.
    if (Rea > 2500) {
      const double Nu0 = turbulentNusselt(Rea, w.Pr);
      Nui = 0.86 * Nu0 * std::pow(a, -0.16);
      Nuo = Nu0 * (1 - 0.14 * std::pow(a, 0.6));
    }
    const double Re = 2 * w.rho * b.VFREF / (kPi * w.mu * ri);
    const double Nu = pipeNusselt(Re, w.Pr, ri, H);
    // The annulus film uses the hydraulic diameter 2 * (r2 - r1), which turns 1 / (2 * pi * r1 *
    // h) into (1 / a - 1) / (pi * lambda * Nui).
    const double Ra = 1 / (kPi * w.lambda * Nu) + b.RFOUL / (2 * kPi * ri) + std::log(r1 / ri) / (2 * kPi * b.RLAMP) +
                      b.RFOUL / (2 * kPi * r1) + (1 / a - 1) / (kPi * w.lambda * Nui);
    const double Rm = (1 - a) / (kPi * w.lambda * Nuo) + b.RFOUL / (2 * kPi * r2) + std::log(r3 / r2) / (2 * kPi * b.RLAMP) +
                      0.5 * std::log((r3 + b.DGAP) / r3) / (2 * kPi * b.RLAMA);
    EXPECT_NEAR(ra, Ra, 2e-5 * Ra) << flow;
    EXPECT_NEAR(rm, Rm, 2e-5 * Rm) << flow;
    EXPECT_NEAR(b.REREF, Rea, 1e-4 * (1 + Rea)) << flow;
  }
}

TEST(COTH, SaturatesBeyondFortyAndFollowsTheExponentialsInside) {
  // coth(50) differs from 1 by about 7e-44, far below float resolution, so exact equality holds.
  EXPECT_EQ(COTH(50.0f), 1.0f);
  EXPECT_EQ(COTH(-50.0f), -1.0f);
  EXPECT_FLOAT_EQ(COTH(0.5f), static_cast<float>(1.0 / std::tanh(0.5)));
  EXPECT_FLOAT_EQ(COTH(-2.0f), static_cast<float>(1.0 / std::tanh(-2.0)));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::dst
