// The duct storage example run by ZOQEXE: a year of injection, extraction and still hours whose
// energy balance closes at every hour and over the year, with its print-out in DST.DAT.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "deck_run.h"

namespace ZOQ_UNITY_ID {

using namespace examples;

// The printed columns of one hour.
struct Hour {
  double time, outlet, flow, storage, fluid, top, side, bottom, stored;
};

std::vector<Hour> hours(const fs::path& file) {
  std::vector<Hour> rows;
  for (auto& r : readColumns(file).rows)
    rows.push_back({r["TIME"], r["Tout"], r["Flow"], r["Tstore"], r["Qfluid"], r["Qtop"], r["Qside"], r["Qbottom"],
                    r["Qstored"]});
  return rows;
}

std::size_t linesStartingWith(const std::vector<std::string>& lines, const std::string& start) {
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
}

TEST(DuctStorageDeck, AYearOfInjectionAndExtractionBalancesItsEnergy) {
  const fs::path folder = freshRunFolder("duct_storage", {"duct_storage.dck"});
  ASSERT_EQ(runDeck(folder / "duct_storage.dck"), 0) << "see " << (folder / "duct_storage.LST");
  const auto rows = hours(folder / "duct_storage.out");
  ASSERT_EQ(rows.size(), 8761u);

  // The stored-heat rate comes from the 4-byte mean storage temperature, a sum over the storage
  // cells and the local fields: one unit of its last place (between 8 and 32 C) in an hour is this
  // many kJ/h for the 27000 m3 of 2.2 MJ/(m3 K), and the sums round by a few of them.
  const double storageResolution = 2.2e6 * 27000 * std::ldexp(1.0, -19) / 3600 * 3.6;
  double injected = 0, extracted = 0, lost = 0, stored = 0;
  int stillHours = 0;
  for (const Hour& h : rows) {
    SCOPED_TRACE("hour " + std::to_string(h.time));
    const double losses = h.top + h.side + h.bottom;
    ASSERT_NEAR(h.stored, h.fluid - losses, 8 * storageResolution + 1e-5 * (std::fabs(h.fluid) + std::fabs(losses)));
    if (h.flow == 0) {
      ASSERT_EQ(h.fluid, 0);
      ++stillHours;
    }
    (h.fluid > 0 ? injected : extracted) += h.fluid;
    lost += losses;
    stored += h.stored;
  }
  EXPECT_GT(injected, 1e8);
  EXPECT_LT(extracted, -1e7);
  EXPECT_GT(stillHours, 1000);
  // Over the year: heat from the fluid = change of the stored heat + the losses (kJ, 1 h steps).
  EXPECT_NEAR(injected + extracted, stored + lost, 1e-5 * injected);
  const double storedFromTemperatures = (rows.back().storage - rows.front().storage) * 2.2e6 * 27000 *
                                        (1 - std::pow(0.055 / (3.94850 * 0.525), 2)) / 1000;
  EXPECT_NEAR(stored, storedFromTemperatures, 1e-3 * std::fabs(storedFromTemperatures));
}

TEST(DuctStorageDeck, WritesItsEchoAndRecordsIntoDstDat) {
  const fs::path folder = freshRunFolder("duct_storage_printout", {"duct_storage.dck"});
  ASSERT_EQ(runDeck(folder / "duct_storage.dck"), 0);
  const auto lines = readLines(folder / "DST.DAT");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], " D U C T   S T O R A G E");
  EXPECT_EQ(linesStartingWith(lines, " ***DST*** INPUT DATA"), 1u);
  // DST1 every 720 h and DST2 every 4380 h over 8760 h; no DST3 or DST4.
  EXPECT_EQ(linesStartingWith(lines, " *DST1* TAIRH="), 12u);
  EXPECT_EQ(linesStartingWith(lines, " *DST2* GLOBAL TEMPERATURE FIELD"), 2u);
  EXPECT_EQ(linesStartingWith(lines, " *DST3*"), 0u);
  EXPECT_EQ(linesStartingWith(lines, " *DST4*"), 0u);
  EXPECT_EQ(linesStartingWith(lines, " *DST1* POINT  1 RADIUS="), 12u);
  EXPECT_EQ(linesStartingWith(lines, " *DST1* ACCUMULATED HEAT LOSS THROUGH : TOP="), 12u);
  EXPECT_EQ(linesStartingWith(lines, " *DST*" + std::string(20, '*') + "   1Y   0D  0H    0.S "), 1u);
  const std::string listing = readFile(folder / "duct_storage.LST");
  EXPECT_NE(listing.find("0 errors, 0 warnings."), std::string::npos);
}

}  // namespace ZOQ_UNITY_ID
