// TYPE927, a bank of identical water-to-water heat pumps between a source loop and a load loop,
// with one performance data file per mode. Every call stands by itself: nothing is stored.
#include "pipes_heatpumps/water_heat_pump_bank/type927.h"

#include <array>

#include "pipes_heatpumps/water_heat_pump_bank/heat_pump_bank.h"

namespace soilcomp::heat_pump_bank {

namespace {

constexpr int kParameters = 19;
constexpr int kInputs = 8;
constexpr int kCoolingControl = 5;
constexpr int kHeatingControl = 6;
constexpr int kScale = 7;
constexpr int kRunning = 8;

struct Parameters {
  Fluids fluids;
  RatingSet cooling;
  RatingSet heating;
  int N_PUMPS = 0;
};

Parameters readParameters() {
  std::array<double, kParameters> v{};
  for (int i = 1; i <= kParameters; ++i) v[i - 1] = frame::parameter(i);
  const auto whole = [&v](int index) { return frame::wholeNumber(v[index - 1]); };
  Parameters p;
  p.fluids = fluidsFrom(v);
  // The flow ratio axes (parameters 11 and 12) are the same in both files, as are the rated flows.
  p.cooling = {whole(5), {whole(6), whole(7), whole(11), whole(12)}, v[12], v[13], v[16], v[17]};
  p.heating = {whole(8), {whole(9), whole(10), whole(11), whole(12)}, v[14], v[15], v[16], v[17]};
  p.N_PUMPS = whole(19);
  return p;
}

std::vector<frame::Check> parameterChecks(const Parameters& p) {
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

class Bank {
 public:
  void firstCall(const frame::CallContext&) {
    frame::declareSizes({.parameters = kParameters, .inputs = kInputs, .outputs = kOutputs, .storedStatic = 0});
    static constexpr std::array<std::string_view, kInputs> inputCodes{
        kLoopInputCodes[0], kLoopInputCodes[1], kLoopInputCodes[2], kLoopInputCodes[3], "CF1", "CF1", "DM1", "DM1"};
    frame::declareUnitCodes(inputCodes, kOutputCodes);
  }

  bool startTime(const frame::CallContext&) {
    p_ = readParameters();
    frame::reportBadParameters(parameterChecks(p_));
    setInitialOutputs();
    return true;
  }

  bool rereadParameters(const frame::CallContext&) {
    p_ = readParameters();
    return true;
  }

  void iterate(const frame::CallContext&) {
    const bool cooling = isOn(frame::input(kCoolingControl));
    const bool heating = isOn(frame::input(kHeatingControl));
    // Heating wins when both controls are on.
    Choice choice;
    if (heating) {
      choice = {Mode::Heating, &p_.heating};
    } else if (cooling) {
      choice = {Mode::Cooling, &p_.cooling};
    }
    ordinaryCall({kScale, kRunning}, p_.fluids, p_.N_PUMPS, choice);
  }

 private:
  Parameters p_;
};

// Static storage shared by every unit of the type; the kernel's re-read call brings the
// parameters up to date for the unit called.
Bank model;

}  // namespace

}  // namespace soilcomp::heat_pump_bank

void TYPE927(void) { soilcomp::frame::dispatchQueryCall(soilcomp::heat_pump_bank::model); }
