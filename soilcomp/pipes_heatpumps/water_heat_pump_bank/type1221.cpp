// TYPE1221, the heat pump bank with two rating sets per mode: each set has its own performance
// data file, rated capacity, power and flows, and its own control signal. The rest is TYPE927's.
#include "pipes_heatpumps/water_heat_pump_bank/type1221.h"

#include <array>

#include "pipes_heatpumps/water_heat_pump_bank/heat_pump_bank.h"

namespace soilcomp::heat_pump_bank {

namespace {

constexpr int kCooling1Control = 5;
constexpr int kCooling2Control = 6;
constexpr int kHeating1Control = 7;
constexpr int kHeating2Control = 8;

// What sets TYPE1221 apart within the phases that the banks share: two rating sets per mode.
struct Type1221 {
  static constexpr int kParameters = 27;
  static constexpr int kInputs = 10;
  static constexpr InputLayout kLayout{.scaleIndex = 9, .runningIndex = 10};
  static constexpr std::array<std::string_view, kInputs> kInputCodes{
      kLoopInputCodes[0], kLoopInputCodes[1], kLoopInputCodes[2], kLoopInputCodes[3], "CF1", "CF1", "CF1", "CF1",
      "DM1", "DM1"};

  struct Parameters {
    Fluids fluids;
    std::array<RatingSet, 2> cooling;  // sets 1 and 2
    std::array<RatingSet, 2> heating;
    int N_PUMPS = 0;
  };
  static Parameters readParameters();
  static std::vector<frame::Check> parameterChecks(const Parameters& p);

  // One set runs: heating before cooling, set 2 before set 1.
  static Choice choose(const Parameters& p) {
    if (isOn(frame::input(kHeating2Control))) return {Mode::Heating, &p.heating[1]};
    if (isOn(frame::input(kHeating1Control))) return {Mode::Heating, &p.heating[0]};
    if (isOn(frame::input(kCooling2Control))) return {Mode::Cooling, &p.cooling[1]};
    if (isOn(frame::input(kCooling1Control))) return {Mode::Cooling, &p.cooling[0]};
    return {};
  }
};

Type1221::Parameters Type1221::readParameters() {
  const auto v = parameterValues<kParameters>();
  const auto whole = [&v](int index) { return frame::wholeNumber(v[index - 1]); };
  const auto at = [&v](int index) { return v[index - 1]; };
  Parameters p;
  p.fluids = fluidsFrom(v);
  // Both sets of a mode share the file's grid; all four files share the flow ratio axes.
  const GridCounts coolingGrid{whole(7), whole(8), whole(13), whole(14)};
  const GridCounts heatingGrid{whole(11), whole(12), whole(13), whole(14)};
  for (int k = 0; k < 2; ++k) {
    p.cooling[k] = {whole(5 + k), coolingGrid, at(15 + k), at(17 + k), at(23 + k), at(25 + k)};
    p.heating[k] = {whole(9 + k), heatingGrid, at(19 + k), at(21 + k), at(23 + k), at(25 + k)};
  }
  p.N_PUMPS = whole(27);
  return p;
}

std::vector<frame::Check> Type1221::parameterChecks(const Parameters& p) {
  std::vector<frame::Check> checks = fluidChecks(p.fluids);
  const auto& c = p.cooling;
  const auto& h = p.heating;
  checks.insert(checks.end(), {
      {c[0].lu < 10, 5, kCoolingUnitMessage},
      {c[1].lu < 10, 6, kCoolingUnitMessage},
      {c[0].counts[0] < 2, 7, kSourceTemperaturesCooling},
      {c[0].counts[1] < 2, 8, kLoadTemperaturesCooling},
      {h[0].lu < 10, 9, kHeatingUnitMessage},
      {h[1].lu < 10, 10, kHeatingUnitMessage},
      {h[0].counts[0] < 1, 11, "There must be at least one source temperature in heating."},
      {h[0].counts[1] < 1, 12, "There must be at least one load temperature in heating."},
      {c[0].counts[2] < 1, 13, "There must be at least one source flow rate."},
      {c[0].counts[3] < 1, 14, "There must be at least one load flow rate."},
      {!(c[0].ratedCapacity > 0), 15, kCoolingCapacityMessage},
      {!(c[1].ratedCapacity > 0), 16, kCoolingCapacityMessage},
      {!(c[0].ratedPower > 0), 17, kCoolingPowerMessage},
      {!(c[1].ratedPower > 0), 18, kCoolingPowerMessage},
      {!(h[0].ratedCapacity > 0), 19, kHeatingCapacityMessage},
      {!(h[1].ratedCapacity > 0), 20, kHeatingCapacityMessage},
      {!(h[0].ratedPower > 0), 21, kHeatingPowerMessage},
      {!(h[1].ratedPower > 0), 22, kHeatingPowerMessage},
      {!(c[0].ratedSourceFlow > 0), 23, kSourceFlowMessage},
      {!(c[1].ratedSourceFlow > 0), 24, kSourceFlowMessage},
      {!(c[0].ratedLoadFlow > 0), 25, kLoadFlowMessage},
      {!(c[1].ratedLoadFlow > 0), 26, kLoadFlowMessage},
      {p.N_PUMPS < 1, 27, kPumpsMessage},
  });
  return checks;
}

// Static storage shared by every unit of the type; the kernel's re-read call brings the
// parameters up to date for the unit called.
BankType<Type1221> model;

}  // namespace

}  // namespace soilcomp::heat_pump_bank

void TYPE1221(void) { soilcomp::frame::dispatchQueryCall(soilcomp::heat_pump_bank::model); }
