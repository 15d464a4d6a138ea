// TYPE919, a water-to-air heat pump unit: a liquid stream exchanges heat with air mixed from return
// and fresh air behind two dampers; a desuperheater heats a dhw stream, two auxiliary stages the
// air. Its performance comes from four data files that the kernel interpolates. Nothing is stored.
#include "pipes_heatpumps/water_air_heat_pump/type919.h"

#include "pipes_heatpumps/water_air_heat_pump/heat_pump_computation.h"
#include "pipes_heatpumps/water_air_heat_pump/heat_pump_interface.h"

namespace soilcomp::water_air_heat_pump {

namespace {

class WaterAirHeatPump {
 public:
  void firstCall(const frame::CallContext&) {
    frame::declareSizes({.parameters = kParameters, .inputs = kInputs, .outputs = kOutputs, .storedStatic = 0});
    frame::declareUnitCodes(kInputCodes, kOutputCodes);
  }

  // The initial outputs depend on the inputs only: they are set whatever the checks found.
  bool startTime(const frame::CallContext&) {
    p_ = readParameters();
    frame::reportBadParameters(parameterChecks(p_));
    const auto out = initialOutputs();
    for (int i = 1; i <= kOutputs; ++i) frame::setOutput(i, out[i]);
    return true;
  }

  bool rereadParameters(const frame::CallContext&) {
    p_ = readParameters();
    return true;
  }

  void iterate(const frame::CallContext& call) {
    const Inputs in = readInputs();
    if (frame::inputGroupFails(inputChecks(in))) return;
    computeAndSetOutputs(call, p_, in);
  }

 private:
  Parameters p_;
};

// Static storage shared by every unit of the type; the kernel's re-read call brings the
// parameters up to date for the unit called.
WaterAirHeatPump model;

}  // namespace

}  // namespace soilcomp::water_air_heat_pump

void TYPE919(void) { soilcomp::frame::dispatchQueryCall(soilcomp::water_air_heat_pump::model); }
