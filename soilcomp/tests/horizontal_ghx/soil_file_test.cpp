/*
 * Turns a small soil grid and a flat list of cell temperatures into text lines and checks them
 * against a hand-written fixture, once in memory and once after a trip through a logical unit to
 * disk. Two further tests pin the record count, the order of the rows and the width of the longest
 * row. The logical units are one shared instance, so the tests that use them reset it first.
 */
#include "horizontal_ghx/soil_file.h"

#include <gtest/gtest.h>

#include "file_bytes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "zoqrt/units.h"

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

using testing::fileBytes;


std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

// NX 3, NY 2, NZ 1; the back row (j = 1) holds 12.5, 12.25, -3.125, the front row values that
// overflow the field on both sides and one that just fits.
SoilGrid smallGrid() {
  SoilGrid g;
  g.NX = 3, g.NY = 2, g.NZ = 1;
  g.DX[0] = 1.5, g.DX[1] = 0.25, g.DX[2] = 12.0;
  g.DY[0] = 0.0004, g.DY[1] = 2.0;
  g.DZ[0] = 3.125;
  return g;
}
const std::vector<double> kSmallCells = {12.5, 12.25, -3.125, 10000.0, 9999.9994, -1000.0};

const std::filesystem::path kFixture = std::filesystem::path(ZOQ_SOURCE_DIR) / "soilcomp/tests/horizontal_ghx/data/soil_3x2x1.txt";

TEST(GhxSoilFile, LinesOfASmallGridMatchTheHandWrittenFile) {
  EXPECT_EQ(joined(soilFileLines(smallGrid(), kSmallCells)), fileBytes(kFixture));
}

TEST(GhxSoilFile, WrittenThroughItsLogicalUnitByteForByte) {
  const auto file = std::filesystem::path(ZOQ_BINARY_DIR) / "ghx_soil_file_test.out";
  auto& units = zoq::rt::LogicalUnits::instance();
  units.reset();
  units.assign(31, file);
  ASSERT_TRUE(units.open(31, zoq::rt::Access::Write, zoq::rt::OpenStatus::Unknown));
  EXPECT_TRUE(writeSoilFile(31, soilFileLines(smallGrid(), kSmallCells)));
  // Flushed though still open: the model never closes the file.
  EXPECT_EQ(fileBytes(file), fileBytes(kFixture));
  units.reset();
}

TEST(GhxSoilFile, AnUnopenedUnitFailsAtTheFirstRecord) {
  zoq::rt::LogicalUnits::instance().reset();
  EXPECT_FALSE(writeSoilFile(32, {"a record"}));
}

TEST(GhxSoilFile, RecordCountAndRowOrder) {
  SoilGrid g;
  g.NX = 1, g.NY = 1, g.NZ = 1;
  g.DX[0] = g.DY[0] = g.DZ[0] = 1.0;
  EXPECT_EQ(soilFileLines(g, {7.0}).size(), 6u);

  // Four header lines come before the layers, and a layer takes one title and a line per row: 4 +
  // 2 x (1 + 3) = 12. A cell holds 100k + 10j + i, so 131 can only be i = 1, j = 3, k = 1.
  g.NX = 2, g.NY = 3, g.NZ = 2;
  std::vector<double> cells;
  for (int k = 1; k <= 2; ++k)
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 2; ++i) cells.push_back(100 * k + 10 * j + i);
  const auto lines = soilFileLines(g, cells);
  ASSERT_EQ(lines.size(), 4u + 2 * (1 + 3));
  EXPECT_EQ(lines[4], " Vertical Layer =           1");
  EXPECT_EQ(lines[5], " 131.000  132.000");  // the front edge first
  EXPECT_EQ(lines[7], " 111.000  112.000");
  EXPECT_EQ(lines[8], " Vertical Layer =           2");
  EXPECT_EQ(lines[11], " 211.000  212.000");
}

TEST(GhxSoilFile, AFullRowOfTheWidestGridStaysOnOneLine) {
  SoilGrid g;
  g.NX = kMaxNx, g.NY = 1, g.NZ = 1;
  g.DX.fill(0.5);
  g.DY[0] = g.DZ[0] = 1.0;
  const auto lines = soilFileLines(g, std::vector<double>(kMaxNx, -12.345));
  ASSERT_EQ(lines.size(), 6u);
  // The first value takes 8 characters and the other 99 take 9 apiece, 899 in all with no line
  // break.
  EXPECT_EQ(lines[1].size(), 8u + 99 * 9);
  EXPECT_EQ(lines[5].substr(0, 17), " -12.345  -12.345");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
