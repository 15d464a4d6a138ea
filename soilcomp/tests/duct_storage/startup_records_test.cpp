/*
 * Checks where the start-up print-out goes and what it says. The first group opens the print
 * channel under different switches and unit assignments, writes a short record and inspects the
 * print-out file, the listing and the kernel's messages. The second group builds on the first: it
 * computes the global mesh, opens the channel and reads back the full echo of the input data. The
 * tests work in a folder of their own because the print-out file is created under a fixed name in
 * the current directory. State has to be set before the call that reads it: the switches and LUPR
 * before openPrintChannel(), the input values before GSETUP().
 */
#include "duct_storage/startup_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dst_fixture.h"
#include "duct_storage/global_setup.h"
#include "duct_storage/print_channel.h"

namespace soilcomp::dst {
namespace ZOQ_UNITY_ID {

using testing::fileBytes;
using testing::fileLines;

// Tests that want a separate print-out file put this number in LUPR; printBytes() and echo() flush
// the same unit.
constexpr int kPrintUnit = 30;

// Runs in the test's own folder, where the print-out file is created.
class PrintChannel : public testing::DstTest {
 protected:
  // Initialised when the fixture is constructed, before SetUp() changes the directory, so it holds
  // the folder to return to.
  std::filesystem::path before = std::filesystem::current_path();
  void SetUp() override {
    DstTest::SetUp();
    std::filesystem::current_path(folder);
  }
  // The directory is restored before the base class tears down, so nothing after this point runs
  // inside the test's folder.
  void TearDown() override {
    std::filesystem::current_path(before);
    DstTest::TearDown();
  }
  std::filesystem::path printFile() const { return folder / "DST.DAT"; }
  // The flush comes first because written lines may still be buffered. Reading raw bytes makes
  // line ends and trailing blanks count.
  std::string printBytes() {
    zoq::rt::LogicalUnits::instance().flush(kPrintUnit);
    return fileBytes(printFile());
  }
  // The three values print in three forms: 123456 rounds to 0.1235E+06, 3600 fills its four digits
  // as "3600.", and zero becomes 0.000.
  void timeScale() {
    s.TSCALE = 123456.0f;
    s.DTG = 3600.0f;
    s.DTLMAX = 0.0f;
    writeTimeScaleRecord();
  }
};

// Six lines with the blank one at the end, the same count that is expected when the record goes
// into the listing. The blanks after the numbers are part of the format.
const std::string kTimeScaleRecord = " *DOR* " + std::string(36, '+') +
                                     "\n TIMESCALE FOR LOCAL TRANSIENTS 0.1235E+06\n TIMESTEP FOR GLOBAL PROCESS     3600.    \n"
                                     " MAX TIMESTEP FOR LOCAL PROCESS  0.000    \n *DOR* " +
                                     std::string(36, '+') + "\n\n";

TEST_F(PrintChannel, ThePrintOutFileReplacesAnEarlierOne) {
  { std::ofstream(printFile()) << "an earlier run's print-out, longer than this one's\n"; }
  s.IECHO = 1;
  s.LUPR = kPrintUnit;
  openPrintChannel();
  timeScale();
  // The whole file is compared, so text kept from the earlier file would show.
  EXPECT_EQ(printBytes(), kTimeScaleRecord);
  EXPECT_TRUE(listingLines().empty());
  // A further start-time call keeps the file that is connected.
  openPrintChannel();
  timeScale();
  // Two records in a row: the second open neither empties the file nor moves back to its start.
  EXPECT_EQ(printBytes(), kTimeScaleRecord + kTimeScaleRecord);
}

TEST_F(PrintChannel, OnTheListingUnitTheLinesGoIntoTheListing) {
  // IPRINT alone is enough to turn the print-out on; most other tests here use IECHO.
  s.IPRINT = 1;
  s.LUPR = s.LULIST;
  openPrintChannel();
  timeScale();
  EXPECT_FALSE(std::filesystem::exists(printFile()));
  std::vector<std::string> lines = listingLines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], " TIMESCALE FOR LOCAL TRANSIENTS 0.1235E+06");
}

TEST_F(PrintChannel, WithBothSwitchesOffNothingIsWritten) {
  // A unit number alone opens nothing while both switches are off.
  s.LUPR = kPrintUnit;
  openPrintChannel();
  timeScale();
  writeStorageSummary();
  EXPECT_FALSE(std::filesystem::exists(printFile()));
  EXPECT_TRUE(listingLines().empty());
  // The listing messages are written all the same.
  listRecord(kPipeResistanceWarning);
  // The warning starts with two empty lines, which belong to the record.
  EXPECT_EQ(listingLines(), (std::vector<std::string>{"", "", " ** Warning : ",
                                                      "               RMPIPE <= 0. RA EFFECTS CAN NOT BE CALCULATED!",
                                                      "               SET Ra TO ZERO TO IGNORE THEM"}));
}

TEST_F(PrintChannel, AUnitOfAnotherFileIsLeftAloneWithOneWarning) {
  const auto other = folder / "weather.txt";
  { std::ofstream(other) << "keep\n"; }
  // The print unit already belongs to another file when the channel is opened.
  zoq::rt::LogicalUnits::instance().assign(kPrintUnit, other);
  s.IECHO = 1;
  s.LUPR = kPrintUnit;
  // Set so that the warning can be traced to this unit; its number is checked below.
  s.unitNumber = 4;
  s.typeNumber = 557;
  openPrintChannel();
  timeScale();
  // Closing the unit first makes sure that anything written to it would be in the file when its
  // bytes are compared.
  zoq::rt::LogicalUnits::instance().close(kPrintUnit);
  EXPECT_EQ(fileBytes(other), "keep\n");
  EXPECT_FALSE(std::filesystem::exists(printFile()));
  const auto& messages = zoq::kernel::Kernel::instance().messages();
  // One message in total: the record written after the refused open adds none.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, zoq::kernel::Severity::Warning);
  EXPECT_EQ(messages[0].unit, 4);
  EXPECT_NE(messages[0].text.find("weather.txt"), std::string::npos);
  // The conflict is only a warning, so the simulation may go on without a print-out.
  EXPECT_FALSE(errorFound());
}

TEST_F(PrintChannel, AFileThatCannotBeOpenedLeavesNoPrintOut) {
  std::filesystem::create_directory(printFile());  // a folder where the file would be
  s.IECHO = 1;
  s.LUPR = kPrintUnit;
  openPrintChannel();
  timeScale();
  EXPECT_EQ(s.printChannelOpen, 0);
  // timeScale() ran after the failed open and must have returned without a message of its own.
  ASSERT_EQ(zoq::kernel::Kernel::instance().messages().size(), 1u);
  EXPECT_EQ(zoq::kernel::Kernel::instance().messages()[0].severity, zoq::kernel::Severity::Warning);
}

TEST_F(PrintChannel, TheStorageSummary) {
  s.IECHO = 1;
  s.LUPR = kPrintUnit;
  openPrintChannel();
  s.VOLTOT = 25000.0f;
  s.CAPM = 2.2e6f;
  s.BSPAC = 3.39829f;
  s.PIPLEN = 2500.0f;
  // The total heat capacity is VOLTOT * CAPM = 25000 * 2.2e6 = 5.5e10. The pipe radius is not set
  // here and comes from the fixture's state.
  writeStorageSummary();
  EXPECT_EQ(printBytes(),
            " D U C T   S T O R A G E\n TOTAL VOLUME   2.50000E+04   TOTAL HEAT CAPACITY   5.50000E+10\n"
            " PIPES : RADIUS  5.50000E-02   SPACING  3.39829E+00   TOTAL LENGTH  2.50000E+03\n");
}

class InputEcho : public PrintChannel {
 protected:
  void SetUp() override {
    PrintChannel::SetUp();
    s.IECHO = 1;
    s.LUPR = kPrintUnit;
    s.DDLU = -1;
    s.RMPIPE = 0.1f;
    s.TSTMAX = 90.0f;
    // The echo lists the mesh and its subregions, which GSETUP() derives from the values above. A
    // fatal failure in SetUp() keeps the test body from running on an incomplete mesh.
    GSETUP();
    ASSERT_FALSE(errorFound());
    openPrintChannel();
  }
  // Returns the whole print-out file, so line indexes are valid for the first echo of a test only;
  // a second call would append to it.
  std::vector<std::string> echo() {
    DSTECH();
    zoq::rt::LogicalUnits::instance().flush(kPrintUnit);
    return fileLines(printFile());
  }
};

// Whole lines are compared, so column positions and trailing blanks matter.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(InputEcho, TheBannerFrame) {
  const std::vector<std::string> lines = echo();
  ASSERT_GT(lines.size(), 21u);
  // The leading "1" is the Fortran carriage control character for a new page.
  EXPECT_EQ(lines[0], "1" + std::string(18, ' ') + std::string(49, '*'));
  for (int k = 1; k <= 16; ++k) {
    // Checked with a fatal assertion before substr(63), which throws when a line is shorter than
    // 63 characters.
    ASSERT_EQ(lines[k].size(), 18u + 50u) << k;
    EXPECT_EQ(lines[k].substr(0, 24), std::string(18, ' ').append(" *****")) << k;
    EXPECT_EQ(lines[k].substr(63), "*****") << k;
  }
  EXPECT_EQ(lines[17], std::string(19, ' ') + std::string(49, '*'));
  EXPECT_EQ(lines[18], "");
  EXPECT_EQ(lines[19], "");
  EXPECT_EQ(lines[20], " ***DST*** INPUT DATA FOR VORN-DST MODEL");
}

TEST_F(InputEcho, OneStorageLayerGivenResistance) {
  const std::vector<std::string> lines = echo();
  const std::vector<std::string> block = {
      " ***DST*** INPUT DATA FOR VORN-DST MODEL",
      " STORAGE VOLUME  0.2500E+05 (m3)",
      " LENGTH OF EACH BOREHOLE  25.00     (m)",
      " DEPTH TO UPPER SURFACE OF STORAGE VOLUME   2.000     (m)",
      " NUMBER OF BOREHOLES   100.0    ",
      " BOREHOLE RADIUS  0.5500E-01 (m)",
      " THERMAL CONDUCTIVITY IN STORAGE VOLUME   2.000     (W/mK)",
      " VOLUMETRIC HEAT CAPACITY OF GROUND IN STORAGE VOLUME  0.2200E+07 (J/m3K)",
      " EFFECTIVE VOLUMETRIC HEAT CAPACITY IN STORAGE VOLUME  0.2198E+07 (J/m3K)",
      " (THE VOLUME TAKEN BY THE \"GHE\" HAS NO HEAT CAPACITY IN THE MODEL)",
      " THERMAL RESISTANCE PIPE-SOIL 0.1000     (mK/W)",
      "  Ra EFFECTS NOT CALCULATED",
  };
  ASSERT_GT(lines.size(), 20u + block.size());
  // The banner and two empty lines take up indexes 0 to 19. The effective capacity leaves out the
  // boreholes: 100 * 25 m * pi * 0.055^2 = 23.8 m3 of 25000 m3, so 2.2e6 becomes 2.198e6.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 20, lines.begin() + 20 + static_cast<long>(block.size())), block);
  // A single layer is echoed without a numbered heading.
  EXPECT_FALSE(contains(lines, " LAYER NUMBER   1 IN THE STORAGE VOLUME"));
  // The literal is split after \xF8 because a hex escape takes in all hex digits that follow, and
  // C is one of them.
  EXPECT_TRUE(contains(lines, " MAX PERMITTED STORAGE TEMPERATURE   90.00     (\xF8" "C)"));
  EXPECT_TRUE(contains(lines, " TEMPERATURE GRADIENT IN THE GROUND  0.3000E-01 (\xF8" "C/m)"));
  EXPECT_TRUE(contains(lines, " MAX DURATION OF SIMULATION   1.000     (YEARS)"));
  EXPECT_TRUE(contains(lines, " NUMBER OF LAYERS   1"));
  EXPECT_TRUE(contains(lines, " LAYER  1"));
  EXPECT_TRUE(contains(lines, "   THICKNESS   1050.     (m)"));
  EXPECT_TRUE(contains(lines, " NUMBER OF BOREHOLES CONNECTED IN SERIES  6 (-)"));
  EXPECT_TRUE(contains(lines, "     RADIAL   SUBREGION NUMBER  1:   2 RADIAL MESHES   OR  33% OF STORE SECTION"));
  // The same 33% as subregion 1 but one mesh more: the share is one of area, and the outermost
  // ring can be split into several meshes.
  EXPECT_TRUE(contains(lines, "     RADIAL   SUBREGION NUMBER  3:   3 RADIAL MESHES   OR  33% OF STORE SECTION"));
  EXPECT_TRUE(
      contains(lines, "     VERTICAL SUBREGION NUMBER  2:   5 VERTICAL MESHES OR  50% OF THE VERTICAL EXTENSION OF THE STORE"));
  // Only the titles of the field tables are checked here, not their values.
  for (const char* title : {" INPUT TEMPERATURES  (DEG C)", " HEAT CONDUCTIVITY  (W/(M*K))",
                            " VOLUMETRIC HEAT CAPACITY  (J/(M3*K))", " INSULATIONS IN R-DIRECTION  ((M2*K)/W)",
                            " INSULATIONS IN Z-DIRECTION  ((M2*K)/W)", " STORAGE VOLUME INDICATED BY A NON-ZERO VALUE",
                            " ***DOR*** INPUT FIELDS FOR LOCAL PROBLEM"})
    EXPECT_TRUE(contains(lines, title)) << title;
  EXPECT_EQ(lines.back(), " " + std::string(40, '*'));
}

TEST_F(InputEcho, LayeredStorageWithUPipesAndHalfPercents) {
  s.NSTL = 2;
  s.THLST(1) = 10.0f;
  s.THLST(2) = 15.0f;
  s.RLAMR(2) = 3.0f;
  s.CR(2) = 2.0e6f;
  // The mean weighted by thickness, (10 * 2.2e6 + 15 * 2.0e6) / 25 = 2.08e6. It is entered by hand
  // because GSETUP() has already run for one layer.
  s.CAPM = 2.08e6f;
  s.NZLOCS(1) = 1;
  s.NZLOCS(2) = 1;
  s.bore.NUPIPE = 2;
  s.bore.RPO = 0.016f;
  s.RAFLAG = 1;
  s.RAMODE = 1;
  s.RAPIPE = 0.25f;
  // Subregions of 12.5 % and 85.9375 % of the section.
  s.NRLOC = 2;
  s.RSTOR = 4.0f;
  s.IRLOC(1) = 2;
  s.IRLOC(2) = 3;
  s.IRLOC(3) = 4;
  s.R(2) = 0.5f;
  s.R(3) = 1.5f;
  s.R(4) = 4.0f;
  const std::vector<std::string> lines = echo();
  EXPECT_TRUE(contains(lines, " MEAN GROUND VOLUMETRIC HEAT CAPACITY IN STORAGE VOLUME  0.2080E+07 (J/m3K)"));
  EXPECT_TRUE(contains(lines, " LAYER NUMBER   2 IN THE STORAGE VOLUME"));
  EXPECT_TRUE(contains(lines, "   THERMAL CONDUCTIVITY OF GROUND LAYER   3.000     (W/mK)"));
  EXPECT_TRUE(contains(lines, " NUMBER OF U PIPES  2 (-)"));
  EXPECT_TRUE(contains(lines, " PIPE OUTER RADIUS  0.1600E-01 (m)"));
  EXPECT_TRUE(contains(lines, " REFERENCE FLUID TEMPERATURE   0.000     (\xF8" "C)"));
  EXPECT_TRUE(contains(lines, " CONSTANT TEMPERATURE (0)/ FLUX (1)  0"));
  EXPECT_TRUE(contains(lines, "  Ra EFFECTS CALCULATED"));
  EXPECT_TRUE(contains(lines, "  Ra calculated for a U-pipe installation."));
  EXPECT_TRUE(contains(lines, " FLUID  0.2500     (mK/W)"));
  // 12.5 is exact in binary, so this pins the rounding of halves: up to 13, not to the even 12.
  EXPECT_TRUE(contains(lines, "     RADIAL   SUBREGION NUMBER  1:   1 RADIAL MESHES   OR  13% OF STORE SECTION"));
  EXPECT_TRUE(contains(lines, "     RADIAL   SUBREGION NUMBER  2:   1 RADIAL MESHES   OR  86% OF STORE SECTION"));
  EXPECT_TRUE(contains(lines, "   THERE ARE  1 SUBREGIONS IN THE STORAGE GROUND' LAYER  2. LAYER THICKNESS IN STORE:   15.00     m"));
}

TEST_F(InputEcho, ResistanceFromAFile) {
  // Changed after GSETUP() ran with -1, so the echo is what sees it; no file is assigned to unit
  // 12 in this test.
  s.DDLU = 12;
  s.RAFLAG = 1;
  s.RAMODE = 0;
  const std::vector<std::string> lines = echo();
  // With a file as the source, the fixed resistance must not be echoed although RMPIPE still holds
  // 0.1.
  EXPECT_FALSE(contains(lines, " THERMAL RESISTANCE PIPE-SOIL 0.1000     (mK/W)"));
  EXPECT_TRUE(contains(lines, "  Ra calculated for a COAXIAL pipe installation."));
  EXPECT_FALSE(contains(lines, " THERMAL RESISTANCE RA BETWEEN UPWARD AND DOWNWARD"));
  EXPECT_TRUE(contains(lines, "  Flow- and temperature-dependent borehole thermal resistance from file"));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::dst
