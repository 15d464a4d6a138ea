// What the water-to-water heat pump banks share: the fluids, a rating set with its performance
// data file, the inputs and their checks, the off state, the interpolation, the energy balance of
// each mode, the 14 outputs and the call phases around them.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "pipes_heatpumps/common/query_frame.h"

namespace soilcomp::heat_pump_bank {

inline constexpr int kOutputs = 14;

// Parameters 1 to 4 of both banks.
struct Fluids {
  double CP_SOURCE = 0;   // kJ/kg K
  double CP_LOAD = 0;
  double RHO_SOURCE = 0;  // kg/m3
  double RHO_LOAD = 0;
};
Fluids fluidsFrom(std::span<const double> values);
std::vector<frame::Check> fluidChecks(const Fluids& f);

// Parameters 1 to N of the unit called, as read.
template <std::size_t N>
std::array<double, N> parameterValues() {
  std::array<double, N> v{};
  for (std::size_t i = 0; i < N; ++i) v[i] = frame::parameter(static_cast<int>(i + 1));
  return v;
}

// Grid counts of a performance data file, in the order its independent variables are asked:
// source inlet temperature, load inlet temperature, source flow ratio, load flow ratio.
using GridCounts = std::array<int, 4>;

// What one heat pump of a set is rated at, and the file that scales it.
struct RatingSet {
  int lu = 0;
  GridCounts counts{};
  double ratedCapacity = 0;    // kJ/h
  double ratedPower = 0;       // kJ/h
  double ratedSourceFlow = 0;  // l/s, per heat pump
  double ratedLoadFlow = 0;
};

enum class Mode { Heating, Cooling };

// The set that the control signals chose; none when no control is on.
struct Choice {
  Mode mode = Mode::Heating;
  const RatingSet* set = nullptr;
};

// Where a bank's scale factor and number running sit among its inputs (1 to 4 are the loops').
struct InputLayout {
  int scaleIndex = 0;
  int runningIndex = 0;
};

// An ordinary call once the controls have chosen: the input checks with their error query, then
// the off state, or the chosen set's interpolation and balance; the outputs unless an error ended
// the call.
void ordinaryCall(const InputLayout& layout, const Fluids& f, int N_PUMPS, const Choice& choice);

// What the start time sets whatever the checks found: the outlets at the inlets, the rest 0.
void setInitialOutputs();

// A control signal is on at 0.5 and above.
inline bool isOn(double signal) { return signal >= 0.5; }

// Unit codes of inputs 1 to 4 and of the 14 outputs; each bank adds its control inputs.
inline constexpr std::array<std::string_view, 4> kLoopInputCodes{"TE1", "MF1", "TE1", "MF1"};
inline constexpr std::array<std::string_view, kOutputs> kOutputCodes{
    "TE1", "MF1", "TE1", "MF1", "PW1", "PW1", "PW1", "DM1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1"};

// Messages that several parameters or both banks share.
inline constexpr std::string_view kCoolingUnitMessage =
    "The logical unit number for the file with the cooling performance data cannot be less than 10.";
inline constexpr std::string_view kHeatingUnitMessage =
    "The logical unit number for the file with the heating performance data cannot be less than 10.";
inline constexpr std::string_view kCoolingCapacityMessage =
    "The rated cooling capacity per heat pump must be greater than 0.";
inline constexpr std::string_view kCoolingPowerMessage = "The rated cooling power per heat pump must be greater than 0.";
inline constexpr std::string_view kHeatingCapacityMessage =
    "The rated heating capacity per heat pump must be greater than 0.";
inline constexpr std::string_view kHeatingPowerMessage = "The rated heating power per heat pump must be greater than 0.";
inline constexpr std::string_view kSourceFlowMessage =
    "The rated source flow rate per heat pump must be greater than 0.";
inline constexpr std::string_view kLoadFlowMessage = "The rated load flow rate per heat pump must be greater than 0.";
inline constexpr std::string_view kPumpsMessage = "The number of identical heat pumps must be at least 1.";
inline constexpr std::string_view kSourceTemperaturesCooling =
    "There must be at least two source temperatures in cooling.";
inline constexpr std::string_view kLoadTemperaturesCooling = "There must be at least two load temperatures in cooling.";

// The call phases that both banks share. `Kind` names a bank's counts and unit codes, reads its
// parameters and their checks, and chooses the set that its controls run.
template <class Kind>
class BankType {
 public:
  void firstCall(const frame::CallContext&) {
    frame::declareSizes({.parameters = Kind::kParameters, .inputs = Kind::kInputs, .outputs = kOutputs});
    frame::declareUnitCodes(Kind::kInputCodes, kOutputCodes);
  }

  // The initial outputs are set whatever the checks found.
  bool startTime(const frame::CallContext&) {
    p_ = Kind::readParameters();
    frame::reportBadParameters(Kind::parameterChecks(p_));
    setInitialOutputs();
    return true;
  }

  bool rereadParameters(const frame::CallContext&) {
    p_ = Kind::readParameters();
    return true;
  }

  void iterate(const frame::CallContext&) { ordinaryCall(Kind::kLayout, p_.fluids, p_.N_PUMPS, Kind::choose(p_)); }

 private:
  typename Kind::Parameters p_;
};

}  // namespace soilcomp::heat_pump_bank
