#include "horizontal_ghx/soil_file.h"

#include "zoqrt/format.h"
#include "zoqrt/units.h"

namespace soilcomp::ghx {

namespace {

// Free-format records: a blank, then integers in fields of 12.
constexpr const char* kCountsLayout = "1X,3I12";
constexpr const char* kLayerLayout = "1X,A,I12";
// Value rows: up to 1000 values of F8.3, one blank between them.
constexpr const char* kRowLayout = "F8.3,999(1X,F8.3)";

void appendRow(std::vector<std::string>& lines, const double* first, int count) {
  const std::vector<zoq::rt::FormatValue> values(first, first + count);
  for (std::string& line : zoq::rt::formatLines(kRowLayout, values)) lines.push_back(std::move(line));
}

void appendLines(std::vector<std::string>& lines, std::vector<std::string> more) {
  for (std::string& line : more) lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> soilFileLines(const SoilGrid& g, const std::vector<double>& finalSoil) {
  std::vector<std::string> lines;
  lines.reserve(4 + static_cast<std::size_t>(g.NZ) * (1 + g.NY));
  appendLines(lines, zoq::rt::formatLines(kCountsLayout, {g.NX, g.NY, g.NZ}));
  appendRow(lines, g.DX.data(), g.NX);
  appendRow(lines, g.DY.data(), g.NY);
  appendRow(lines, g.DZ.data(), g.NZ);
  for (int k = 1; k <= g.NZ; ++k) {
    appendLines(lines, zoq::rt::formatLines(kLayerLayout, {"Vertical Layer =", k}));
    for (int j = g.NY; j >= 1; --j) {
      appendRow(lines, finalSoil.data() + static_cast<std::size_t>(k - 1) * g.NX * g.NY + static_cast<std::size_t>(j - 1) * g.NX,
                g.NX);
    }
  }
  return lines;
}

bool writeSoilFile(int lu, const std::vector<std::string>& lines) {
  auto& units = zoq::rt::LogicalUnits::instance();
  bool written = true;
  for (const std::string& line : lines) {
    if (!units.writeLine(lu, line)) {
      written = false;
      break;
    }
  }
  // The model keeps the file open to the end of the run; what it wrote must reach the disk anyway.
  units.flush(lu);
  return written;
}

}  // namespace soilcomp::ghx
