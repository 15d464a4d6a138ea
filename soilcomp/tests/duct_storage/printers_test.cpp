/*
 * Compares the printed tables for global fields, the storage volume indicator, steady-flux shapes,
 * local fields and the local problem data with their expected text, character by character. The
 * fixture points the print-out at the listing, so each test fills arrays or the shared state,
 * calls a printer and reads the listing back. Output accumulates there within a test, so a second
 * call is examined through linesAfter() with the number of lines already present.
 */
#include "duct_storage/printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dst_fixture.h"
#include "duct_storage/print_channel.h"

namespace soilcomp::dst {
namespace ZOQ_UNITY_ID {

// The printers write into the listing here: the print-out shares its unit.
class Printers : public testing::DstTest {
 protected:
  // The switch and the unit number are set before openPrintChannel(), which decides from them
  // where the print-out goes.
  void SetUp() override {
    DstTest::SetUp();
    s.IECHO = 1;
    s.LUPR = s.LULIST;
    openPrintChannel();
  }
};

// One leading blank and 120 dashes, 121 characters in all.
const std::string kSeparator = " " + std::string(120, '-');

TEST_F(Printers, AFieldOfThirteenColumnsPrintsInBlocksOfTwelveAndOne) {
  GlobalField f{};
  RadialLines x{};
  VerticalLines y{};
  for (int i = 1; i <= 13; ++i) {
    x(i) = static_cast<float>(i);
    f(i, 1) = 1.5f;
  }
  // These values reach the different number forms: zero as 0.000, 12345 rounded to 0.1235E+05, and
  // 0.05, being below 0.1, as 0.5000E-01. The -2.25 in column 13 shows that a sign uses up the gap
  // after the row label.
  f(1, 1) = 0.0f;
  f(2, 1) = 12345.0f;
  f(3, 1) = 0.05f;
  f(13, 1) = -2.25f;
  y(1) = 0.5f;
  PRFLD(f, 13, 1, values(x), values(y), s.LUPR);
  const std::vector<std::string> expected = {
      "                    R-DIST",
      "    Z-DIST   1.00      2.00      3.00      4.00      5.00      6.00      7.00      8.00      9.00     10.00     "
      "11.00     12.00",
      kSeparator,
      "      0.50 0.000    0.1235E+050.5000E-01 1.500     1.500     1.500     1.500     1.500     1.500     1.500     "
      "1.500     1.500    ",
      "                    R-DIST",
      "    Z-DIST  13.00",
      kSeparator,
      "      0.50-2.250    ",
      kSeparator,
  };
  EXPECT_EQ(listingLines(), expected);
}

TEST_F(Printers, AFieldWithoutColumns) {
  GlobalField f{};
  RadialLines x{};
  VerticalLines y{};
  y(1) = 1.0f;
  y(2) = 2.5f;
  // With no columns the frame and the row labels are still printed.
  PRFLD(f, 0, 2, values(x), values(y), s.LUPR);
  EXPECT_EQ(listingLines(), (std::vector<std::string>{"                    R-DIST", "    Z-DIST", kSeparator,
                                                      "      1.00", "      2.50", kSeparator}));
}

TEST_F(Printers, SizesBeyondTheArraysReadNothingOutsideThem) {
  const std::vector<float> ab(6, 1.0f), x(3, 1.0f), y(2, 1.0f);
  // The arrays hold 3 columns and 2 rows while 40 and 50 are asked for; the print-out must stop at
  // what the arrays hold.
  PRFLD(ab, 3, 2, 40, 50, x, y, s.LUPR);
  const std::vector<std::string> lines = listingLines();
  ASSERT_EQ(lines.size(), 6u);  // two header lines, separator, 2 rows, separator
  EXPECT_EQ(lines[3], "      1.00 1.000     1.000     1.000    ");
}

TEST_F(Printers, TheStorageVolumeIndicator) {
  s.IMAX1 = 2;
  s.JMAX1 = 1;
  s.RM(1) = 0.0f;
  s.RM(2) = 3.0f;
  s.ZM(1) = 4.0f;
  // The indicator prints as the integer stored, 17, not as a yes or no.
  s.INVOL(2, 1) = 17;
  PRVOL();
  EXPECT_EQ(listingLines(), (std::vector<std::string>{"                    R-DIST", "    Z-DIST   0.00      3.00",
                                                      kSeparator, "      4.00         0        17", kSeparator}));
}

TEST_F(Printers, SteadyFluxShapeInBlocksOfTwelve) {
  LocalLines aa{}, x{};
  for (int i = 1; i <= IDIMR; ++i) {
    x(i) = 0.1f * static_cast<float>(i);
    aa(i) = -1.0f;
  }
  // Values start at index 2, so a last index of 1 leaves both rows empty but keeps the frame.
  PRSFH(aa, x, 1, s.LUPR);
  const std::string stars = " " + std::string(80, '*');
  EXPECT_EQ(listingLines(), (std::vector<std::string>{stars, "  RADIUS:", "  TEMP:  ", " ", stars}));

  const std::size_t before = listingLines().size();
  // Indexes 2 to 14 are 13 values: a block of twelve, then one of a single value. With two frame
  // lines and three lines per block that makes 8 lines.
  PRSFH(aa, x, 14, s.LUPR);
  const std::vector<std::string> lines = linesAfter(before);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[1], "  RADIUS:   0.200   0.300   0.400   0.500   0.600   0.700   0.800   0.900   1.000   1.100   1.200   1.300");
  EXPECT_EQ(lines[4], "  RADIUS:   1.400");
  EXPECT_EQ(lines[5], "  TEMP:    -1.000");
  EXPECT_EQ(lines[7], stars);
}

TEST_F(Printers, LocalFieldsOfEverySolution) {
  s.NLOC = 2;
  s.IMAXR = 9;
  for (int j = 1; j <= 9; ++j) {
    s.RMR(j) = static_cast<float>(j);
    s.TR(2, j) = 0.5f;
  }
  // Too wide for its field of eight characters, so it prints as eight asterisks, directly against
  // its neighbour.
  s.TR(1, 9) = 1.0e10f;
  PRTRL();
  const std::vector<std::string> lines = listingLines();
  // Five lines per solution: title, radii, temperatures, a blank and a closing row of asterisks.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], " " + std::string(29, '*') + " STORAGE SECTION  1 " + std::string(29, '*'));
  EXPECT_EQ(lines[1], "  RADIUS:   2.000   3.000   4.000   5.000   6.000   7.000   8.000   9.000");
  EXPECT_EQ(lines[2], "  TEMP:     0.000   0.000   0.000   0.000   0.000   0.000   0.000********");
  EXPECT_EQ(lines[3], " ");
  EXPECT_EQ(lines[4], " " + std::string(79, '*'));
  EXPECT_EQ(lines[7], "  TEMP:     0.500   0.500   0.500   0.500   0.500   0.500   0.500   0.500");
}

TEST_F(Printers, TheLocalProblemTable) {
  s.NSTL = 1;
  s.IMAXR1 = 3;
  s.IMAXR = 2;
  s.RR(2) = 0.055f;
  s.RR(3) = 1.784f;
  s.RLAMR(1) = 2.0f;
  s.CR(1) = 2.2e6f;
  PRLOC();
  const std::vector<std::string> single = {"    N  RADIUS     TEMP     THERM.COND.   CAPACITY", "        0.055",
                                           "    2              0.00    0.200E+01    0.220E+07", "        1.784", ""};
  // Radii stand on lines of their own, with the cell between them: RR(2), cell 2, RR(3).
  EXPECT_EQ(listingLines(), single);

  s.NSTL = 2;
  PRLOC();
  const std::vector<std::string> lines = linesAfter(single.size());
  // With more than one layer each table gains a title line, so 2 * 6 = 12 lines.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "  GROUND LAYER   1 IN THE STORAGE VOLUME:");
  EXPECT_EQ(lines[6], "  GROUND LAYER   2 IN THE STORAGE VOLUME:");
  // Layer 2 was given no conductivity or capacity here, hence the zeros.
  EXPECT_EQ(lines[9], "    2              0.00    0.000E+00    0.000E+00");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::dst
