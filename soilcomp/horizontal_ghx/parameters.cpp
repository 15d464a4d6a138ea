/*
 * Reads the parameter list into GhxParameters and checks it, collecting faults instead of stopping
 * at the first. The list has no fixed layout: the counts at its head decide where later entries
 * lie, so they are read first and the other readers take them from the structure. Checks are
 * mostly rows of data, each with an index, a value, a limit and a sentence, run through one
 * function that appends a fault for each row that fails. Reading and checking are separate steps,
 * and the readers themselves report nothing.
 */
#include "horizontal_ghx/parameters.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace soilcomp::ghx {

// Messages are compared by their text, so equal sentences stored at different addresses still
// match.
bool operator==(const ParameterFault& a, const ParameterFault& b) {
  return a.index == b.index && std::string_view(a.message) == std::string_view(b.message);
}

namespace {

// Counts come straight from the list, and their products can pass the range of int. Saturating
// keeps a huge count huge: 65536 * 65536 would wrap to 0 in 32 bits, but here becomes the largest
// int and still fails its maximum check.
int clampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// How a value fails its check.
enum class FailsWhen {
  AtOrBelow,  // "must be greater than"
  Below,      // "cannot be negative", "cannot be less than"
  Above,      // "cannot be greater than"
  Equal,      // "cannot be the same as"
};

// One check of one entry: the entry's index, the value as checked (rounded for the integers), the
// limit and the sentence.
struct Rule {
  int index;
  double value;
  FailsWhen failsWhen;
  double limit;
  const char* message;
};

// The limit itself is the difference between the first two cases: a value of 0 against a limit of
// 0 fails AtOrBelow and passes Below.
bool fails(const Rule& rule) {
  switch (rule.failsWhen) {
    case FailsWhen::AtOrBelow: return rule.value <= rule.limit;
    case FailsWhen::Below: return rule.value < rule.limit;
    case FailsWhen::Above: return rule.value > rule.limit;
    case FailsWhen::Equal: return rule.value == rule.limit;
  }
  return false;
}

// Faults are appended in the order of the rules, after those already in the list, and one entry
// may yield several.
void collectFaults(const std::vector<Rule>& rules, std::vector<ParameterFault>& faults) {
  for (const Rule& rule : rules) {
    if (fails(rule)) faults.push_back({rule.index, rule.message});
  }
}

// The loop bounds over the fixed-size arrays: the re-read takes counts that passed their checks at
// the start time, but an array is never indexed past its end whatever the deck holds.
int layersToRead(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Volumetric heat capacity of a soil layer (kJ/m3 K): far beyond any soil, and far enough below the
// largest double that the model's products with node sizes and temperatures stay finite.
constexpr double kLargestSoilHeatCapacity = 1e100;

constexpr const char* kPipesPerLayerMessage = "The number of pipes in each layer must be greater than 0.";
constexpr const char* kPipeLayersZeroMessage = "The number of layers of piping must be greater than 0.";
constexpr const char* kPipeLayersMaxMessage = "The number of layers of piping is greater than the maximum number.";
constexpr const char* kTotalPipesMessage =
    "The total number of pipes (number of pipes per layer times the number of piping layers) is greater than the "
    "maximum number.";
constexpr const char* kSoilLayersZeroMessage = "The number of layers of soil must be greater than 0.";
constexpr const char* kSoilLayersMaxMessage = "The number of layers of soil is greater than the maximum number.";

// These small builders let the first-call check and the full count check share index, limit and
// sentence for the same fault.
Rule pipesPerLayerRule(const ParameterCounts& c) { return {1, double(c.NPL), FailsWhen::AtOrBelow, 0, kPipesPerLayerMessage}; }
Rule pipeLayersZeroRule(const ParameterCounts& c) { return {2, double(c.NLP), FailsWhen::AtOrBelow, 0, kPipeLayersZeroMessage}; }
Rule pipeLayersMaxRule(const ParameterCounts& c) {
  return {2, double(c.NLP), FailsWhen::Above, kMaxPipeLayers, kPipeLayersMaxMessage};
}
// The total is a product of entries 1 and 2, and its fault is charged to entry 1.
Rule totalPipesRule(const ParameterCounts& c) { return {1, double(c.NPT), FailsWhen::Above, kMaxPipes, kTotalPipesMessage}; }
Rule soilLayersZeroRule(const ParameterCounts& c) { return {3, double(c.NSL), FailsWhen::AtOrBelow, 0, kSoilLayersZeroMessage}; }
Rule soilLayersMaxRule(const ParameterCounts& c) {
  return {3, double(c.NSL), FailsWhen::Above, kMaxSoilLayers, kSoilLayersMaxMessage};
}

}  // namespace

// The length of the whole list: 49 single entries, one depth per pipe layer, four properties per
// soil layer and two entries per pipe. With NLP = 2, NSL = 1 and 3 pipes per layer, that is 49 + 4
// + 2 + 12 = 67, which is also the index of the last pipe's direction.
int parameterCount(const ParameterCounts& c) {
  return clampToInt(49 + 4 * std::int64_t{c.NSL} + c.NLP + 2 * std::int64_t{c.NPT});
}

// The shift that pipe depths and soil layers give to all entries behind them. With NLP = 2 and NSL
// = 1 it is 6, so the first entry after the soil layers, B + 35, is number 41.
int indexBase(const ParameterCounts& c) { return clampToInt(std::int64_t{c.NLP} + 4 * std::int64_t{c.NSL}); }

// Must stay in step with the B + 44 from which readMainEntries takes LU_OUT.
int outputUnitIndex(const ParameterCounts& c) { return indexBase(c) + 44; }

// Reads just the three counts that parameterCount depends on, so the list's length can be worked
// out before anything behind them is read.
ParameterCounts readFirstCallCounts(const ParameterSource& source) {
  ParameterCounts c;
  c.NPL = roundToInteger(source(1));
  c.NLP = roundToInteger(source(2));
  c.NSL = roundToInteger(source(3));
  // The product is formed in 64 bits, where two int factors cannot overflow, and only then
  // narrowed.
  c.NPT = clampToInt(std::int64_t{c.NLP} * c.NPL);
  return c;
}

// Adds the axial node count, which has no influence on where the other entries lie.
ParameterCounts readCounts(const ParameterSource& source) {
  ParameterCounts c = readFirstCallCounts(source);
  c.NAX = roundToInteger(source(4));
  return c;
}

// NAX is not checked here, as readFirstCallCounts does not read it. The total of pipes comes last
// in this list, while countFaults has it ahead of the soil layers.
std::vector<ParameterFault> firstCallFaults(const ParameterCounts& c) {
  std::vector<ParameterFault> faults;
  collectFaults({pipesPerLayerRule(c), pipeLayersZeroRule(c), pipeLayersMaxRule(c), soilLayersZeroRule(c),
         soilLayersMaxRule(c), totalPipesRule(c)},
        faults);
  return faults;
}

// The rules run in the order given, so a count that breaks several limits is reported once for
// each. Two negative pipe counts have a positive product, but each is still caught by its own
// rule.
std::vector<ParameterFault> countFaults(const ParameterCounts& c) {
  std::vector<ParameterFault> faults;
  collectFaults({pipesPerLayerRule(c),
         pipeLayersZeroRule(c),
         pipeLayersMaxRule(c),
         totalPipesRule(c),
         soilLayersZeroRule(c),
         soilLayersMaxRule(c),
         {4, double(c.NAX), FailsWhen::AtOrBelow, 0, "The number of nodes along the pipe axis must be greater than 0."},
         {4, double(c.NAX), FailsWhen::Above, kMaxAxialNodes,
          "The number of nodes along the pipe axis is greater than the maximum number."}},
        faults);
  return faults;
}

// The counts in p must be set before this call, because both the loops and the indices depend on
// them.
void readMainEntries(const ParameterSource& source, GhxParameters& p) {
  p.LENGTH_PIPE = source(5);
  p.DI_PIPE = source(6);
  p.DO_PIPE = source(7);
  p.K_PIPE = source(8);
  p.R_CONTACT = source(9);
  p.SPACING_PIPE = source(10);
  const int pipeLayers = layersToRead(p.NLP, kMaxPipeLayers);
  // Entry 11 holds the first layer's depth, which goes into element 0.
  for (int L = 1; L <= pipeLayers; ++L) p.DEPTH_PIPE[L - 1] = source(10 + L);

  // The offset uses the count as given, not the limited one of the loop above, so the indices
  // follow the list's layout even when fewer depths are read.
  const int n = p.NLP;
  p.LENGTH_LEFTEXT = source(n + 11);
  p.LENGTH_RIGHTEXT = source(n + 12);
  p.LENGTH_FRONTEXT = source(n + 13);
  p.LENGTH_BACKEXT = source(n + 14);
  p.R_SURFINSUL = source(n + 15);
  p.DEPTH_PERIMINSUL = source(n + 16);
  p.R_PERIMINSUL = source(n + 17);
  p.DEPTH_GROUNDWATER = source(n + 18);
  p.THICKNESS_GROUNDWATER = source(n + 19);
  // Without a region its depth means nothing, and is cleared before it is checked.
  if (p.THICKNESS_GROUNDWATER <= 0) p.DEPTH_GROUNDWATER = 0;
  p.DIST_LEFTFAR = source(n + 20);
  p.DIST_RIGHTFAR = source(n + 21);
  p.DIST_FRONTFAR = source(n + 22);
  p.DIST_BACKFAR = source(n + 23);
  p.DIST_DEEPEARTH = source(n + 24);
  p.MODE_LEFT = roundToInteger(source(n + 25));
  p.MODE_RIGHT = roundToInteger(source(n + 26));
  p.MODE_FRONT = roundToInteger(source(n + 27));
  p.MODE_BACK = roundToInteger(source(n + 28));
  p.MODE_BOTTOM = roundToInteger(source(n + 29));
  p.TINIT_FLUID = source(n + 30);
  p.CP_FLUID = source(n + 31);
  p.RHO_FLUID = source(n + 32);
  p.K_FLUID = source(n + 33);
  p.MU_FLUID = source(n + 34);
  const int soilLayers = layersToRead(p.NSL, kMaxSoilLayers);
  // Each layer takes four entries in a row: S = 1 reads n + 35 to n + 38, right behind the
  // viscosity at n + 34, and S = 2 goes on at n + 39.
  for (int S = 1; S <= soilLayers; ++S) {
    p.K_SOIL[S - 1] = source(n + 31 + 4 * S);
    p.RHO_SOIL[S - 1] = source(n + 32 + 4 * S);
    p.CP_SOIL[S - 1] = source(n + 33 + 4 * S);
    p.THICKNESS_SOIL[S - 1] = source(n + 34 + 4 * S);
  }

  // From here on the soil layers lie in front as well: the last layer's thickness is entry B + 34,
  // and the next is B + 35.
  const int B = indexBase(p);
  p.TMEAN_SURF = source(B + 35);
  p.TAMP_SURF = source(B + 36);
  p.DAY_MINSURF = source(B + 37);
  p.SIZE_MINNODE = source(B + 38);
  p.MULT_NODE = source(B + 39);
  p.FACTOR_PIPELENGTH = source(B + 40);
  p.MULT_PIPENODE = source(B + 41);
  p.MODE_SURFPIPE = roundToInteger(source(B + 42));
  p.MODE_SURFSOIL = roundToInteger(source(B + 43));
  p.LU_OUT = roundToInteger(source(B + 44));
  p.TOL_CONV = source(B + 45);
  p.EMIS_SOIL = source(B + 46);
  p.ABS_SOIL = source(B + 47);
  p.EMIS_SOILPIPE = source(B + 48);
  p.ABS_SOILPIPE = source(B + 49);
}

// Units 1 to 9 are refused; zero, negative numbers and 10 upwards pass.
bool outputUnitAccepted(int LU_OUT) { return LU_OUT < 1 || LU_OUT > 9; }

// Works on the values already read and rounded, and trusts the counts to have been checked by
// countFaults. Rules are added in rising order of index, so the faults come out in the order of
// the list. The initial fluid temperature and the mean surface temperature have no rule, so those
// entries accept any value.
std::vector<ParameterFault> mainEntryFaults(const GhxParameters& p) {
  using F = FailsWhen;
  std::vector<Rule> rules = {
      {5, p.LENGTH_PIPE, F::AtOrBelow, 0, "The pipe length must be greater than 0."},
      {6, p.DI_PIPE, F::AtOrBelow, 0, "The inside diameter of the pipe must be greater than 0."},
      {7, p.DO_PIPE, F::AtOrBelow, p.DI_PIPE, "The outside diameter of the pipe must be greater than the inside diameter."},
      {8, p.K_PIPE, F::AtOrBelow, 0, "The thermal conductivity of the pipe must be greater than 0."},
      {9, p.R_CONTACT, F::Below, 0, "The pipe/soil contact resistance cannot be negative."},
  };
  // One pipe per layer has no spacing to check.
  if (p.NPL > 1) {
    // With a spacing equal to the diameter neighbouring pipes would touch, so equality fails too.
    rules.push_back({10, p.SPACING_PIPE, F::AtOrBelow, p.DO_PIPE,
                     "The horizontal spacing between pipes must be greater than the outside diameter of the pipes."});
  }
  const int pipeLayers = layersToRead(p.NLP, kMaxPipeLayers);
  for (int L = 1; L <= pipeLayers; ++L) {
    if (L == 1) {
      // The top of the pipe has to lie below the surface: an outside diameter of 0.04 needs a
      // depth of more than 0.02.
      rules.push_back({11, p.DEPTH_PIPE[0], F::AtOrBelow, 0.5 * p.DO_PIPE,
                       "The depth of the first piping layer must be greater than half the outside diameter of the "
                       "pipes."});
    } else {
      // Each layer is measured against the one before it, which also forces the depths to
      // increase: with a diameter of 0.03 and a previous depth of 1.0, the next must exceed 1.03.
      // A layer is compared even when the previous one has failed its own check.
      rules.push_back({10 + L, p.DEPTH_PIPE[L - 1], F::AtOrBelow, p.DEPTH_PIPE[L - 2] + p.DO_PIPE,
                       "The depth of the piping layer must be greater than the depth of the previous layer plus the "
                       "outside diameter of the pipes."});
    }
  }

  const int n = p.NLP;
  // The indices repeat the offsets of readMainEntries and have to change together with them. A
  // groundwater depth is already 0 here when the thickness is not positive, so a negative depth is
  // reported only if there is a region. Each mode has two rows, since one row can hold a single
  // limit.
  const std::vector<Rule> surroundings = {
      {n + 11, p.LENGTH_LEFTEXT, F::Below, 0, "The length of the left surface extension cannot be negative."},
      {n + 12, p.LENGTH_RIGHTEXT, F::Below, 0, "The length of the right surface extension cannot be negative."},
      {n + 13, p.LENGTH_FRONTEXT, F::Below, 0, "The length of the front surface extension cannot be negative."},
      {n + 14, p.LENGTH_BACKEXT, F::Below, 0, "The length of the back surface extension cannot be negative."},
      {n + 15, p.R_SURFINSUL, F::Below, 0, "The R-value for the surface insulation cannot be negative."},
      {n + 16, p.DEPTH_PERIMINSUL, F::Below, 0, "The approximate depth of perimeter insulation cannot be negative."},
      {n + 17, p.R_PERIMINSUL, F::Below, 0, "The R-value for the perimeter insulation cannot be negative."},
      {n + 18, p.DEPTH_GROUNDWATER, F::Below, 0,
       "The depth below the surface of the groundwater flow region cannot be negative."},
      {n + 19, p.THICKNESS_GROUNDWATER, F::Below, 0, "The thickness of the groundwater flow region cannot be negative."},
      {n + 20, p.DIST_LEFTFAR, F::AtOrBelow, 0, "The left surface far-field distance must be greater than 0."},
      {n + 21, p.DIST_RIGHTFAR, F::AtOrBelow, 0, "The right surface far-field distance must be greater than 0."},
      {n + 22, p.DIST_FRONTFAR, F::AtOrBelow, 0, "The front surface far-field distance must be greater than 0."},
      {n + 23, p.DIST_BACKFAR, F::AtOrBelow, 0, "The back surface far-field distance must be greater than 0."},
      {n + 24, p.DIST_DEEPEARTH, F::AtOrBelow, 0, "The distance to deep earth conditions must be greater than 0."},
      {n + 25, double(p.MODE_LEFT), F::Below, 1, "The left surface boundary mode cannot be less than 1."},
      {n + 25, double(p.MODE_LEFT), F::Above, 2, "The left surface boundary mode cannot be greater than 2."},
      {n + 26, double(p.MODE_RIGHT), F::Below, 1, "The right surface boundary mode cannot be less than 1."},
      {n + 26, double(p.MODE_RIGHT), F::Above, 2, "The right surface boundary mode cannot be greater than 2."},
      {n + 27, double(p.MODE_FRONT), F::Below, 1, "The front surface boundary mode cannot be less than 1."},
      {n + 27, double(p.MODE_FRONT), F::Above, 2, "The front surface boundary mode cannot be greater than 2."},
      {n + 28, double(p.MODE_BACK), F::Below, 1, "The back surface boundary mode cannot be less than 1."},
      {n + 28, double(p.MODE_BACK), F::Above, 2, "The back surface boundary mode cannot be greater than 2."},
      {n + 29, double(p.MODE_BOTTOM), F::Below, 1, "The bottom surface boundary mode cannot be less than 1."},
      {n + 29, double(p.MODE_BOTTOM), F::Above, 2, "The bottom surface boundary mode cannot be greater than 2."},
      {n + 31, p.CP_FLUID, F::AtOrBelow, 0, "The specific heat of the fluid must be greater than 0."},
      {n + 32, p.RHO_FLUID, F::AtOrBelow, 0, "The density of the fluid must be greater than 0."},
      {n + 33, p.K_FLUID, F::AtOrBelow, 0, "The thermal conductivity of the fluid must be greater than 0."},
      {n + 34, p.MU_FLUID, F::AtOrBelow, 0, "The viscosity of the fluid must be greater than 0."},
  };
  rules.insert(rules.end(), surroundings.begin(), surroundings.end());

  const int soilLayers = layersToRead(p.NSL, kMaxSoilLayers);
  for (int S = 1; S <= soilLayers; ++S) {
    // The 4 * S is moved into i, so i + 31 to i + 34 are the same entries that were read as n + 31
    // + 4 * S onwards.
    const int i = n + 4 * S;
    rules.push_back({i + 31, p.K_SOIL[S - 1], F::AtOrBelow, 0, "The thermal conductivity of the soil layer must be greater than 0."});
    rules.push_back({i + 32, p.RHO_SOIL[S - 1], F::AtOrBelow, 0, "The density of the soil layer must be greater than 0."});
    // The cell capacities multiply this by node volumes, and the solution divides conductances by
    // them: past this bound they overflow and the grid goes to NaN.
    rules.push_back({i + 32, p.RHO_SOIL[S - 1] * p.CP_SOIL[S - 1], F::Above, kLargestSoilHeatCapacity,
                     "The density of the soil layer is too large: density times specific heat must not exceed "
                     "1E+100."});
    rules.push_back({i + 33, p.CP_SOIL[S - 1], F::AtOrBelow, 0, "The specific heat of the soil layer must be greater than 0."});
    rules.push_back({i + 34, p.THICKNESS_SOIL[S - 1], F::AtOrBelow, 0, "The thickness of the soil layer must be greater than 0."});
  }

  const int B = indexBase(p);
  // Second half of the single entries, counted from B as in the reader. A multiplier of exactly 1
  // passes, and the day may be negative down to -365.
  const std::vector<Rule> surface = {
      {B + 36, p.TAMP_SURF, F::Below, 0, "The amplitude of the surface temperature cannot be less than 0."},
      {B + 37, p.DAY_MINSURF, F::Below, -365, "The day of minimum surface temperature cannot be less than -365."},
      {B + 38, p.SIZE_MINNODE, F::AtOrBelow, 0, "The size of the smallest node must be greater than 0."},
      {B + 39, p.MULT_NODE, F::Below, 1, "The node size multiplier cannot be less than 1."},
      {B + 40, p.FACTOR_PIPELENGTH, F::AtOrBelow, 0, "The pipe length factor must be greater than 0."},
      {B + 41, p.MULT_PIPENODE, F::Below, 1, "The pipe diameter node size multiplier cannot be less than 1."},
      {B + 42, double(p.MODE_SURFPIPE), F::Below, 1,
       "The surface temperature calculation mode for the surface directly above the pipes cannot be less than 1."},
      {B + 42, double(p.MODE_SURFPIPE), F::Above, 3,
       "The surface temperature calculation mode for the surface directly above the pipes cannot be greater than 3."},
      {B + 43, double(p.MODE_SURFSOIL), F::Below, 1,
       "The surface temperature calculation mode for the soil surface cannot be less than 1."},
      {B + 43, double(p.MODE_SURFSOIL), F::Above, 3,
       "The surface temperature calculation mode for the soil surface cannot be greater than 3."},
  };
  rules.insert(rules.end(), surface.begin(), surface.end());

  std::vector<ParameterFault> faults;
  collectFaults(rules, faults);
  // The forbidden units form a closed range in the middle, which no single Rule can express, so
  // this fault is added by hand. The rules collected so far end at B + 43 and the next start at B
  // + 45, which keeps the index order.
  if (!outputUnitAccepted(p.LU_OUT)) {
    faults.push_back({B + 44, "The logical unit number for the output data file cannot be between 0 and 10."});
  }
  // Emissivities and absorptances are fractions, and both ends, 0 and 1, are accepted.
  collectFaults({{B + 45, p.TOL_CONV, F::AtOrBelow, 0, "The convergence tolerance must be greater than 0."},
         {B + 46, p.EMIS_SOIL, F::Below, 0, "The emissivity of the soil cannot be less than 0."},
         {B + 46, p.EMIS_SOIL, F::Above, 1, "The emissivity of the soil cannot be greater than 1."},
         {B + 47, p.ABS_SOIL, F::Below, 0, "The absorptance of the soil cannot be less than 0."},
         {B + 47, p.ABS_SOIL, F::Above, 1, "The absorptance of the soil cannot be greater than 1."},
         {B + 48, p.EMIS_SOILPIPE, F::Below, 0, "The emissivity of the soil directly above the pipes cannot be less than 0."},
         {B + 48, p.EMIS_SOILPIPE, F::Above, 1,
          "The emissivity of the soil directly above the pipes cannot be greater than 1."},
         {B + 49, p.ABS_SOILPIPE, F::Below, 0, "The absorptance of the soil directly above the pipes cannot be less than 0."},
         {B + 49, p.ABS_SOILPIPE, F::Above, 1,
          "The absorptance of the soil directly above the pipes cannot be greater than 1."}},
        faults);
  return faults;
}

// The pipe pairs start right behind the last surface property: pipe 1 has its inlet at B + 50 and
// its direction at B + 51, pipe 2 at B + 52 and B + 53.
void readPipeEntries(const ParameterSource& source, GhxParameters& p) {
  const int B = indexBase(p);
  const int pipes = layersToRead(p.NPT, kMaxPipes);
  for (int pipe = 1; pipe <= pipes; ++pipe) {
    p.INLET[pipe - 1] = roundToInteger(source(B + 48 + 2 * pipe));
    p.IDIRECTION[pipe - 1] = roundToInteger(source(B + 49 + 2 * pipe));
  }
}

// Needs readPipeEntries to have filled the arrays; the faults come pipe by pipe, the inlet's ahead
// of the direction's.
std::vector<ParameterFault> pipeEntryFaults(const GhxParameters& p) {
  using F = FailsWhen;
  const int B = indexBase(p);
  const int pipes = layersToRead(p.NPT, kMaxPipes);
  std::vector<ParameterFault> faults;
  for (int pipe = 1; pipe <= pipes; ++pipe) {
    const double inlet = p.INLET[pipe - 1];
    const double direction = p.IDIRECTION[pipe - 1];
    // The same index as in readPipeEntries, so a fault points at the entry the value came from.
    const int inletIndex = B + 48 + 2 * pipe;
    const int directionIndex = inletIndex + 1;
    // An inlet of 0 is legal and names no other pipe. With 4 pipes, pipe 3 may hold 0, 1, 2 or 4:
    // 3 would feed it from itself, and 5 is above the total.
    collectFaults({{inletIndex, inlet, F::Below, 0, "The inlet value for the pipe cannot be less than 0."},
           {inletIndex, inlet, F::Above, double(p.NPT), "The inlet value for the pipe cannot be greater than number of pipes."},
           {inletIndex, inlet, F::Equal, double(pipe), "The inlet value for the pipe cannot be the same as the pipe number."},
           {directionIndex, direction, F::Below, 1, "The pipe direction parameter cannot be less than 1."},
           {directionIndex, direction, F::Above, 2, "The pipe direction parameter cannot be greater than 2."}},
          faults);
  }
  return faults;
}

// Reads the whole list without checking it; a caller that wants faults runs the fault functions on
// the result.
GhxParameters readAllParameters(const ParameterSource& source) {
  GhxParameters p;
  // Only the counts part of p is assigned, and it has to come first: both readers below find their
  // entries through NLP, NSL and NPT.
  static_cast<ParameterCounts&>(p) = readCounts(source);
  readMainEntries(source, p);
  readPipeEntries(source, p);
  return p;
}

}  // namespace soilcomp::ghx
