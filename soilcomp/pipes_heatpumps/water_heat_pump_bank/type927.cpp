// TYPE927, a bank of identical water-to-water heat pumps between a source loop and a load loop,
// with one performance data file per mode. Every call stands by itself: nothing is stored.
#include "pipes_heatpumps/water_heat_pump_bank/type927.h"

#include <array>

#include "pipes_heatpumps/water_heat_pump_bank/heat_pump_bank.h"

namespace soilcomp::heat_pump_bank {

namespace {

constexpr int kCoolingControl = 5;
constexpr int kHeatingControl = 6;

// What sets TYPE927 apart within the phases that the banks share: one rating set per mode.
struct Type927 {
  static constexpr int kParameters = 19;
  static constexpr int kInputs = 8;
  static constexpr InputLayout kLayout{.scaleIndex = 7, .runningIndex = 8};
  static constexpr std::array<std::string_view, kInputs> kInputCodes{
      kLoopInputCodes[0], kLoopInputCodes[1], kLoopInputCodes[2], kLoopInputCodes[3], "CF1", "CF1", "DM1", "DM1"};

  struct Parameters {
    Fluids fluids;
    RatingSet cooling;
    RatingSet heating;
    int N_PUMPS = 0;
  };
  static Parameters readParameters();
  static std::vector<frame::Check> parameterChecks(const Parameters& p);

  // Heating wins when both controls are on.
  static Choice choose(const Parameters& p) {
    if (isOn(frame::input(kHeatingControl))) return {Mode::Heating, &p.heating};
    if (isOn(frame::input(kCoolingControl))) return {Mode::Cooling, &p.cooling};
    return {};
  }
};

Type927::Parameters Type927::readParameters() {
  const auto v = parameterValues<kParameters>();
  const auto whole = [&v](int index) { return frame::wholeNumber(v[index - 1]); };
  Parameters p;
  p.fluids = fluidsFrom(v);
  // The flow ratio axes (parameters 11 and 12) are the same in both files, as are the rated flows.
  p.cooling = {whole(5), {whole(6), whole(7), whole(11), whole(12)}, v[12], v[13], v[16], v[17]};
  p.heating = {whole(8), {whole(9), whole(10), whole(11), whole(12)}, v[14], v[15], v[16], v[17]};
  p.N_PUMPS = whole(19);
  return p;
}

std::vector<frame::Check> Type927::parameterChecks(const Parameters& p) {
  std::vector<frame::Check> checks = fluidChecks(p.fluids);
  const RatingSet& c = p.cooling;
  const RatingSet& h = p.heating;
  checks.insert(checks.end(), {
      {c.lu < 10, 5, kCoolingUnitMessage},
      {c.counts[0] < 2, 6, kSourceTemperaturesCooling},
      {c.counts[1] < 2, 7, kLoadTemperaturesCooling},
      {h.lu < 10, 8, kHeatingUnitMessage},
      {h.counts[0] < 2, 9, "There must be at least two source temperatures in heating."},
      {h.counts[1] < 2, 10, "There must be at least two load temperatures in heating."},
      {c.counts[2] < 2, 11, "There must be at least two source flow rates."},
      {c.counts[3] < 2, 12, "There must be at least two load flow rates."},
      {!(c.ratedCapacity > 0), 13, kCoolingCapacityMessage},
      {!(c.ratedPower > 0), 14, kCoolingPowerMessage},
      {!(h.ratedCapacity > 0), 15, kHeatingCapacityMessage},
      {!(h.ratedPower > 0), 16, kHeatingPowerMessage},
      {!(c.ratedSourceFlow > 0), 17, kSourceFlowMessage},
      {!(c.ratedLoadFlow > 0), 18, kLoadFlowMessage},
      {p.N_PUMPS < 1, 19, kPumpsMessage},
  });
  return checks;
}

// Static storage shared by every unit of the type; the kernel's re-read call brings the
// parameters up to date for the unit called.
BankType<Type927> model;

}  // namespace

}  // namespace soilcomp::heat_pump_bank

void TYPE927(void) { soilcomp::frame::dispatchQueryCall(soilcomp::heat_pump_bank::model); }
