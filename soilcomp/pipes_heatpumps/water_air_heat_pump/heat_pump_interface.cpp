/*
 * Reads the parameters and inputs of one unit into arrays counted from 1, builds the lists of
 * conditions that refuse them, and supplies the unit codes and starting outputs. Slot 0 of the
 * arrays goes unused, so an index in a check is the same number that the check reports. The
 * readers only fetch and convert; judging the values is left to the check lists, which therefore
 * have to be built from what the readers return. The starting outputs take another path: they ask
 * the kernel for the inputs directly and see them unconverted.
 */
#include "pipes_heatpumps/water_air_heat_pump/heat_pump_interface.h"

namespace soilcomp::water_air_heat_pump {

namespace {

// Last parameter read as a whole number: the mode, the logical units and the grid counts end here,
// and the real-valued properties and ratings begin at 14. Moving a parameter across this boundary
// changes how it is read.
constexpr int kLastWholeNumber = 13;

}  // namespace

// Fills P[1] to P[28] and leaves P[0] at 0. Whole numbers are stored as doubles too, so a mode
// entered as 1.95 becomes 2.05, then 2, before the checks compare it.
Parameters readParameters() {
  Parameters p;
  for (int i = 1; i <= kParameters; ++i) {
    p.P[i] = i <= kLastWholeNumber ? frame::wholeParameter(i) : frame::parameter(i);
  }
  return p;
}

Inputs readInputs() {
  Inputs in;
  for (int i = 1; i <= kInputs; ++i) in.in[i] = frame::input(i);
  // Percent becomes a fraction here, once, on the local copy: 55 is held as 0.55. The limits of 0
  // and 1 in inputChecks rely on this, so without the division an ordinary humidity of 55 would be
  // refused.
  in.in[5] /= 100;
  in.in[10] /= 100;
  return in;
}

// Each entry pairs a condition that is true when the value is bad with the parameter's number and
// its message. The conditions are all evaluated as the list is built, so one bad parameter does
// not hide another. Powers and heater capacities may be 0, whereas the ratings may not.
std::vector<frame::Check> parameterChecks(const Parameters& p) {
  return {
      {p[1] < 1 || p[1] > 2, 1, "The mode must be 1 or 2."},
      {p[2] < 10, 2, "The logical unit number for the file with the cooling performance data cannot be less than 10."},
      {p[3] < 10, 3, "The logical unit number for the file with the heating performance data cannot be less than 10."},
      {p[4] < 10, 4, "The logical unit number for the file with the cooling correction data cannot be less than 10."},
      {p[5] < 10, 5, "The logical unit number for the file with the heating correction data cannot be less than 10."},
      {p[6] < 1, 6, "The number of water flow steps cannot be less than 1."},
      {p[7] < 1, 7, "The number of water temperature steps in cooling cannot be less than 1."},
      {p[8] < 1, 8, "The number of water temperature steps in heating cannot be less than 1."},
      {p[9] < 1, 9, "The number of wet bulb steps steps cannot be less than 1."},
      {p[10] < 1, 10, "The number of dry bulb steps in cooling cannot be less than 1."},
      {p[11] < 1, 11, "The number of dry bulb steps in heating cannot be less than 1."},
      {p[12] < 1, 12, "The number of air flow steps in cooling cannot be less than 1."},
      {p[13] < 1, 13, "The number of air flow steps in heating cannot be less than 1."},
      // The liquid's density and both specific heats divide the computation: 0 is refused too.
      {!(p[14] > 0), 14, "The density of the liquid stream must be greater than 0."},
      {!(p[15] > 0), 15, "The specific heat of the liquid stream must be greater than 0."},
      {!(p[16] > 0), 16, "The specific heat of the dhw stream must be greater than 0."},
      {p[17] < 0, 17, "The blower power cannot be negative."},
      {p[18] < 0, 18, "The controller power cannot be negative."},
      {p[19] < 0, 19, "The capacity of the stage 1 auxiliary heater cannot be negative."},
      {p[20] < 0, 20, "The capacity of the stage 2 auxiliary heater cannot be negative."},
      {p[21] <= 0, 21, "The total airflow rate must be greater than 0."},
      {p[22] <= 0, 22, "The rated total cooling capacity must be greater than 0."},
      {p[23] <= 0, 23, "The rated sensible cooling capacity must be greater than 0."},
      {p[24] <= 0, 24, "The rated cooling power must be greater than 0."},
      {p[25] <= 0, 25, "The rated heating capacity must be greater than 0."},
      {p[26] <= 0, 26, "The rated heating power must be greater than 0."},
      {p[27] <= 0, 27, "The rated airflow rate must be greater than 0."},
      {p[28] <= 0, 28, "The rated liquid flow rate must be greater than 0."},
  };
}

// Expects the converted inputs from readInputs. The limits themselves pass: a flow of 0, a
// humidity of exactly 1, or a damper drop equal to the air pressure raises no entry. An input can
// have two entries, one for each end of its range.
std::vector<frame::Check> inputChecks(const Inputs& in) {
  return {
      {in[2] < 0, 2, "The inlet fluid flow rate is negative."},
      {in[4] < 0, 4, "The return air humidity ratio is negative."},
      {in[4] > 1, 4, "The return air humidity ratio is greater than 1."},
      {in[5] < 0, 5, "The return air relative humidity is negative."},
      {in[5] > 1, 5, "The return air relative humidity is greater than 1."},
      {in[6] < 0, 6, "The return air pressure is negative."},
      {in[7] < 0, 7, "The return air damper pressure drop is negative."},
      {in[7] > in[6], 7, "The return air damper pressure drop is greater than the return air pressure."},
      {in[9] < 0, 9, "The fresh air humidity ratio is negative."},
      {in[9] > 1, 9, "The fresh air humidity ratio is greater than 1."},
      {in[10] < 0, 10, "The fresh air relative humidity is negative."},
      {in[10] > 1, 10, "The fresh air relative humidity is greater than 1."},
      {in[11] < 0, 11, "The fresh air pressure is negative."},
      {in[12] < 0, 12, "The fresh air damper pressure drop is negative."},
      {in[12] > in[11], 12, "The fresh air damper pressure drop is greater than the fresh air pressure."},
      {in[14] < 0, 14, "The inlet dhw flow rate is negative."},
      {in[20] < 0, 20, "The fraction of outside air is negative."},
      {in[20] > 1, 20, "The fraction of outside air is greater than 1."},
      {in[23] < 0, 23, "The desuperheater UA in cooling is negative."},
      {in[24] < 0, 24, "The desuperheater UA in heating is negative."},
      {in[25] < 0, 25, "The fraction of the rated cooling power is negative."},
      {in[26] < 0, 26, "The fraction of the rated cooling capacity is negative."},
      {in[27] < 0, 27, "The fraction of the rated heating power is negative."},
      {in[28] < 0, 28, "The fraction of the rated heating capacity is negative."},
  };
}

// Counted from 0, unlike Inputs: the code of input i is at i - 1, so the first "PC1", at index 4,
// belongs to input 5. Order matters, because a code left out shifts those after it and leaves an
// empty one at the end.
const std::array<std::string_view, kInputs> kInputCodes{
    "TE1", "MF1", "TE1", "DM1", "PC1", "PR4", "PR4", "TE1", "DM1", "PC1", "PR4", "PR4", "TE1", "MF1", "CF1",
    "CF1", "CF1", "CF1", "CF1", "DM1", "TE1", "TE1", "UA1", "UA1", "DM1", "DM1", "DM1", "DM1", "PR4"};

const std::array<std::string_view, kOutputs> kOutputCodes{
    "TE1", "MF1", "TE1", "DM1", "PC1", "MF1", "PR4", "TE1", "MF1", "PW1", "PW1", "PW1", "PW1",
    "PW1", "PW1", "PW1", "DM1", "DM1", "PW1", "TE1", "MF1", "PW1", "PW1", "PW1", "PW1"};

// The braces set the whole array to 0, and only outputs 1, 3, 4, 5, 7 and 8 then get a value.
// Output 5 is a percentage, as its code "PC1" is also that of input 5, so the raw input is copied:
// 55 stays 55, where readInputs would give 0.55.
std::array<double, kOutputs + 1> initialOutputs() {
  std::array<double, kOutputs + 1> out{};
  out[1] = frame::input(1);
  out[3] = frame::input(3);
  out[4] = frame::input(4);
  out[5] = frame::input(5);
  out[8] = frame::input(13);
  // The outlet pressure of the unit at rest: the return air after its damper.
  out[7] = frame::input(6) - frame::input(7);
  return out;
}

}  // namespace soilcomp::water_air_heat_pump
