// ROZE246: a field of identical boreholes with double U-tubes (two independent circuits), the
// ground by a g-function with load aggregation, the borehole by a node network along depth.
//
// The model keeps its state in static storage, so one unit of the type runs per deck; a second
// unit is refused at its first call. After a failed start the ordinary calls do nothing.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "borehole_parameters.h"
#include "gfunction_file.h"
#include "gfunction_table.h"
#include "lapack.h"
#include "load_aggregation.h"
#include "model_constants.h"
#include "node_network.h"
#include "roze246.h"
#include "zoq_kernel.h"
#include "zoqrt/units.h"

namespace borecomp {
namespace {

constexpr zoq_int kInterfaceVersion = 17;
constexpr zoq_int kInputs = 4;
// 18 fixed outputs and four profiles of up to 20 levels: 18 + 4 x 20 = 98.
constexpr zoq_int kOutputs = 98;
constexpr zoq_int kStoredValues = 20;
constexpr int kStoredPoints = 1;     // NGPT
constexpr int kStoredCounts = 2;     // NQ1 .. NQ4 at 2 .. 5
// Used for the normalisation of the load history, while the node network uses the shorter kTwoPi.
// The two differ by about 1e-9 of their value, so merging them would shift results in the last
// digits.
constexpr double kFieldTwoPi = 6.28318530718;

struct Call {
  double dt = 0, stop = 0;
  zoq_int unit = 0, type = 0;
};

// State that outlives a call. The aggregated loads and `previous` belong to finished steps,
// whereas `solution` is replaced by every iteration that solves. The aggregation counts are not
// here but in the kernel's static array.
struct BoreholeModel {
  // Ownership and progress of the run.
  int owner = 0;
  // Set once a unit has taken ownership in this run; tells versionSigning that a run has already
  // been set up and must be released.
  bool declared = false;
  // True only after startTime has passed all its checks; ordinary and end-of-step calls depend on
  // it.
  bool started = false;
  bool singularReported = false;

  BoreholeParameters par;
  std::array<double, 2> inlet{};  // TIN1, TIN2
  std::array<double, 2> flow{};   // MFL1, MFL2 per borehole, kg/s
  std::array<FluidProperties, 2> fluid{};
  BoreholeCoefficients coefficients;
  // Time step in hours; the node network gets it in seconds.
  double dt = 0;

  GFunctionTable table;
  // Keeps a pointer to `table` above, so the two must stay together at a fixed address.
  StepResponse response;
  LoadLevels loads;
  double historyTemperature = 0;  // TBHIST

  LevelTemperatures previous{};  // TPREV
  NetworkWorkspace workspace;
  NetworkSolution solution;
};

// Constructed at the first call and kept until the program ends, so a later run in the same
// process finds the old state and has to reset it.
BoreholeModel& model() {
  static BoreholeModel m;
  return m;
}

// Tests the lowest bit only, since Fortran compilers represent true as 1 or as -1.
bool flag(zoq_logical value) { return (value & 1) != 0; }

// The text lengths go last and by value, as Fortran expects for character arguments, so the texts
// need no terminating null.
void message(const Call& call, std::string_view severity, const std::string& text) {
  const zoq_int code = -1;
  MESSAGES(&code, text.data(), severity.data(), &call.unit, &call.type, static_cast<zoq_strlen>(text.size()),
           static_cast<zoq_strlen>(severity.size()));
}

void report(const Call& call, const std::string& text) { message(call, "Fatal", text); }

// The 5 is the length of "Fatal" and has to change with that word.
void badParameter(const ParameterFault& fault) {
  FOUNDBADPARAMETER(&fault.index, "Fatal", fault.message.data(), 5, static_cast<zoq_strlen>(fault.message.size()));
}

double parameter(int index) { return ZOQMIXFUNCTIONS_mp_GETPARAMETERVALUE(&index); }
double input(int index) { return ZOQMIXFUNCTIONS_mp_GETINPUTVALUE(&index); }
void output(int index, double value) { SETOUTPUTVALUE(&index, &value); }
int storedInteger(int index) { return static_cast<int>(ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(&index)); }
void storeInteger(int index, int value) {
  const double v = value;
  SETSTATICARRAYVALUE(&index, &v);
}

void readParameters(BoreholeModel& m) {
  std::array<double, kParameterCount> deck{};
  for (int i = 1; i <= kParameterCount; ++i) deck[i - 1] = parameter(i);
  m.par = convertParameters(deck);
}

// Inputs 2 and 4 are kg/h for the whole field: 7200 kg/h over 4 boreholes becomes 0.5 kg/s each.
// The division requires a checked number of boreholes, so this runs after the parameter checks.
void readInputs(BoreholeModel& m) {
  m.inlet = {input(1), input(3)};
  m.flow = {input(2) / 3600.0 / m.par.boreholes, input(4) / 3600.0 / m.par.boreholes};
}

AggregationCounts storedCounts() {
  AggregationCounts nq{};
  for (int l = 0; l < 4; ++l) nq[l] = storedInteger(kStoredCounts + l);
  return nq;
}

void storeCounts(const AggregationCounts& nq) {
  for (int l = 0; l < 4; ++l) storeInteger(kStoredCounts + l, nq[l]);
}

GroundForGFunction groundOf(const BoreholeParameters& p) {
  return {p.materials.groundConductivity, p.groundCapacity, p.geometry.boreholeRadius, p.geometry.length};
}

// Fortran text is padded with blanks to its full length; a text of blanks alone gives an empty
// string.
std::string trimmedText(const char* text, std::size_t length) {
  std::string_view view(text, length);
  const auto end = view.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(view.substr(0, end + 1));
}

// Reads the g-function file and builds the table; false, with the faults reported, when unusable.
bool buildTable(BoreholeModel& m, const Call& call) {
  const zoq_int lu = m.par.gFunctionUnit;
  char buffer[ZOQ_KERNEL_TEXT_LENGTH];
  ZOQMIXFUNCTIONS_mp_GETLUFILENAME(buffer, ZOQ_KERNEL_TEXT_LENGTH, &lu);
  const std::string name = trimmedText(buffer, sizeof buffer);
  auto& units = zoq::rt::LogicalUnits::instance();
  std::string error;
  if (name.empty()) {
    report(call, "No g-function file is assigned to logical unit " + std::to_string(lu) + ".");
    return false;
  }
  // A name that fills the kernel's text may have been cut: opening it could reach another file.
  if (name.size() == sizeof buffer) {
    report(call, "The name of the g-function file is longer than " + std::to_string(sizeof buffer) + " characters.");
    return false;
  }
  units.assign(lu, name);
  if (!units.open(lu, zoq::rt::Access::Read, zoq::rt::OpenStatus::Old, &error)) {
    report(call, "The g-function file cannot be opened: " + error + ".");
    return false;
  }
  units.rewind(lu);
  const GFunctionFile file = readGFunctionRecords([&](std::string& line) { return units.readLine(lu, line); });
  m.table = collectGFunctionPoints(file, m.dt, groundOf(m.par));
  // All faults of the table are reported before the start is given up, so that a user sees them in
  // one run.
  const auto faults = gFunctionTableFaults(m.table, call.stop);
  for (const auto& fault : faults) report(call, fault);
  if (!faults.empty()) return false;
  // The spline has to be ready before the step response evaluates the table.
  setUpSpline(m.table);
  m.response.reset(&m.table, m.dt);
  storeInteger(kStoredPoints, m.table.points());
  return true;
}

// Properties are taken at each circuit's inlet temperature. This runs at the start and in the
// first iteration of a step, so later iterations of that step keep the same resistances even if
// the inlets move.
void updateFluidsAndResistances(BoreholeModel& m) {
  std::array<CircuitFlow, 2> circuits;
  for (int c = 0; c < 2; ++c) {
    m.fluid[c] = circuitProperties(m.par.fluid[c], m.inlet[c]);
    circuits[c] = {m.flow[c], m.fluid[c]};
  }
  m.coefficients = BHRESIST(m.par.geometry, m.par.materials, circuits, m.par.capacityMultiplier);
}

// Hours for the fluid to pass down and up: 2 pi r^2 HBH is the volume of both legs. With 1000
// kg/m3, a radius of 0.013 m, 100 m and 0.3 kg/s it is 106 kg, or 354 s, about 0.098 h. Without
// flow the result is 0 instead of a division by zero.
double transitTime(const BoreholeModel& m, int c) {
  if (m.flow[c] == 0.0) return 0.0;
  const double rpi = m.par.geometry.pipeInnerRadius;
  return m.fluid[c].density * kTwoPi * (rpi * rpi) * m.par.geometry.length / m.flow[c] / 3600.0;
}

// Outputs 1 to 18 from the given temperatures and the last coefficients.
void setFlowOutputs(const BoreholeModel& m, double outlet1, double outlet2, double groundHeat, double wall) {
  const BoreholeCoefficients& c = m.coefficients;
  output(1, outlet1);
  output(2, m.flow[0] * 3600.0 * m.par.boreholes);
  output(3, outlet2);
  output(4, m.flow[1] * 3600.0 * m.par.boreholes);
  // W to kJ/h: 1000 W is written as 3600.
  output(5, 3.6 * groundHeat);
  output(6, wall);
  output(7, 0.0);
  output(8, c.halves.wall);
  output(9, c.halves.adjacent);
  output(10, c.halves.opposite);
  output(11, c.pipeResistance[0]);
  output(12, c.pipeResistance[1]);
  output(13, transitTime(m, 0));
  output(14, c.flow[0].reynolds);
  output(15, c.flow[0].pressureDrop);
  output(16, transitTime(m, 1));
  output(17, c.flow[1].reynolds);
  output(18, c.flow[1].pressureDrop);
}

// Profiles: circuit 1 down (node 1), circuit 1 up (3), circuit 2 down (2), circuit 2 up (4).
void setProfileOutputs(const BoreholeModel& m) {
  const int n = m.par.levels;
  constexpr int kProfileNode[4] = {1, 3, 2, 4};
  for (int p = 0; p < 4; ++p) {
    // Profiles lie without gaps, so their place depends on the number of levels: with 10 levels
    // circuit 2 starts downward at output 18 + 2 x 10 + 1 = 39.
    for (int k = 1; k <= n; ++k) output(18 + p * n + k, m.solution.node[unknownOf(k, kProfileNode[p]) - 1]);
  }
}

void declare() {
  const zoq_int parameters = kParameterCount, inputs = kInputs, zero = 0, outputs = kOutputs, mode = 1,
                stored = kStoredValues;
  SETNUMBEROFPARAMETERS(&parameters);
  SETNUMBEROFINPUTS(&inputs);
  SETNUMBEROFDERIVATIVES(&zero);
  SETNUMBEROFOUTPUTS(&outputs);
  SETITERATIONMODE(&mode);
  SETNUMBERSTOREDVARIABLES(&stored, &zero);
  SETNUMBEROFDISCRETECONTROLS(&zero);
}

std::int64_t stepsOfRun(const Call& call) {
  // The caller must have checked that the time step is positive.
  const double span = (call.stop - ZOQMIXFUNCTIONS_mp_GETSIMULATIONSTARTTIME()) / call.dt;
  // Written as a negated comparison so that a NaN span gives 0 as well.
  if (!(span > 0)) return 0;
  // The cap keeps the conversion to an integer in range. The small subtraction stops rounding
  // noise from adding a step: a span of 8760.0000000001 gives 8760, not 8761.
  return static_cast<std::int64_t>(std::ceil(std::min(span, 1.0e15) - 1e-9));
}

void startTime(BoreholeModel& m, const Call& call) {
  // Cleared first, so that every early return below leaves the model idle.
  m.started = false;
  m.singularReported = false;
  m.dt = call.dt;
  if (!(m.dt > 0.0)) {
    report(call, "The time step of the simulation must be larger than 0.");
    return;
  }
  readParameters(m);
  // The length of the run is passed along with the parameters, which is why the time step is
  // checked before this.
  const auto faults = parameterFaults(m.par, stepsOfRun(call));
  for (const auto& fault : faults) badParameter(fault);
  if (!faults.empty()) return;
  readInputs(m);
  useOneLapackThread();
  if (!buildTable(m, call)) return;
  // Level counts start at zero together with the cleared loads; the two describe the same history
  // and must be reset together.
  storeCounts({0, 0, 0, 0});
  // Must precede setFlowOutputs, which writes the resistances and Reynolds numbers found here.
  updateFluidsAndResistances(m);

  const double tini = m.par.initialTemperature;
  for (auto& level : m.previous) level.fill(tini);
  m.loads.clear();
  // So that an end of step before any iteration keeps the initial state.
  m.solution.node.assign(static_cast<std::size_t>(networkOrder(m.par.levels)), tini);
  m.solution.groundHeat = 0.0;
  m.solution.wallTemperature = tini;
  m.solution.outletTemperature = {tini, tini};
  m.historyTemperature = tini;

  setFlowOutputs(m, tini, tini, 0.0, tini);
  setProfileOutputs(m);
  m.started = true;
}

// A re-read may change values, not the shapes that the arrays and counts were set up for.
bool rereadParameters(BoreholeModel& m, const Call& call) {
  const BoreholeParameters before = m.par;
  readParameters(m);
  // Levels and blocks determine how the stored temperatures and the aggregated loads are indexed,
  // so a change in mid-run would misread them. The number of boreholes is checked because
  // readInputs divides by it.
  const bool sameShape = m.par.levels == before.levels && m.par.blocks.length == before.blocks.length &&
                         m.par.blocks.wait == before.blocks.wait && m.par.boreholes >= 1 &&
                         m.par.fluid[0].type <= kMaxFluidType && m.par.fluid[1].type <= kMaxFluidType;
  if (sameShape) return true;
  report(call, "A re-read of the parameters may not change the depth levels or the load aggregation, "
               "nor give fewer than one borehole or a fluid type above 3.");
  m.started = false;
  return false;
}

// Must run exactly once per step: aggregationStep opens a slot each time, and a second call would
// push the history on by a step that never happened.
void firstIterationOfStep(BoreholeModel& m) {
  AggregationCounts nq = storedCounts();
  aggregationStep(nq, m.loads, m.par.blocks);
  const double normalisation =
      m.par.boreholes * kFieldTwoPi * m.par.geometry.length * m.par.materials.groundConductivity;
  // Stays fixed for the whole step. The rate of the current step is not known yet and enters
  // through the wall equation of the network.
  m.historyTemperature =
      m.par.initialTemperature + superposedHistory(nq, m.loads, m.par.blocks, normalisation, m.response);
  storeCounts(nq);
  updateFluidsAndResistances(m);
}

void ordinaryCall(BoreholeModel& m, const Call& call) {
  readInputs(m);
  // The iteration count arrives as a real number, so the first iteration, 0, is recognised by a
  // threshold instead of by equality.
  if (ZOQMIXFUNCTIONS_mp_GETTIMESTEPITERATION() < 0.5) firstIterationOfStep(m);

  NetworkInputs in;
  in.levels = m.par.levels;
  in.length = m.par.geometry.length;
  // Hours to seconds, to match capacities in J and resistances per W.
  in.timeStep = 3600.0 * m.dt;
  in.massFlow = m.flow;
  in.specificHeat = {m.fluid[0].specificHeat, m.fluid[1].specificHeat};
  in.inletTemperature = m.inlet;
  in.coefficients = m.coefficients;
  in.groundConductivity = m.par.materials.groundConductivity;
  in.stepResponse = m.response.at(1);
  in.historyTemperature = m.historyTemperature;
  in.boreholes = m.par.boreholes;
  // On failure the solution is untouched and no outputs are written. The warning appears once per
  // run, because the same failure could recur in every iteration.
  if (!solveNodeNetwork(in, m.previous, m.workspace, m.solution)) {
    if (!m.singularReported) {
      message(call, "Warning",
              "The matrix of the borehole node network is singular; the outputs of the last solution are kept.");
      m.singularReported = true;
    }
    return;
  }
  const NetworkSolution& s = m.solution;
  setFlowOutputs(m, s.outletTemperature[0], s.outletTemperature[1], s.groundHeat, s.wallTemperature);
  setProfileOutputs(m);
}

// Only here do the temperatures advance, so all iterations of a step start from the same previous
// state and can be repeated freely.
void endOfStep(BoreholeModel& m) {
  keepLevelTemperatures(m.solution, m.par.levels, m.previous);
  // Fills the slot that the first iteration opened. Before any iteration the count is 0 and the
  // initial heat of 0 goes into element 0, which exists at each level.
  m.loads.q[0][storedInteger(kStoredCounts)] = m.solution.groundHeat;
}

// A new run begins with the version signing after an earlier run's declarations.
void versionSigning(BoreholeModel& m) {
  SETTYPEVERSION(&kInterfaceVersion);
  // Several units may sign in turn; only the first signing after a declared run finds the flag set
  // and releases the ownership.
  if (m.declared) {
    m.owner = 0;
    m.declared = false;
    m.started = false;
  }
}

// A refused unit is declared as well, and its number then fails the owner test in ROZE246. If unit
// 5 came first, unit 9 gets the fatal message and its later calls do nothing.
void firstCall(BoreholeModel& m, const Call& call) {
  declare();
  if (m.owner == 0) {
    m.owner = call.unit;
    m.declared = true;
    return;
  }
  if (m.owner != call.unit) {
    report(call, "Only one unit of type 246 can run in a deck; unit " + std::to_string(m.owner) +
                     " is one already.");
  }
}

}  // namespace
}  // namespace borecomp

// The kernel calls this for every phase of a run, and the order of the tests decides which phase
// wins. Signing and first calls come before the owner test, since no owner exists until then.
// End-of-step calls return before the inputs are read, so they cannot trigger another solution.
extern "C" void ROZE246() {
  using namespace borecomp;
  BoreholeModel& m = model();
  Call call;
  (void)ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIME();
  call.dt = ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIMESTEP();
  call.stop = ZOQMIXFUNCTIONS_mp_GETSIMULATIONSTOPTIME();
  call.unit = ZOQMIXFUNCTIONS_mp_GETCURRENTUNIT();
  call.type = ZOQMIXFUNCTIONS_mp_GETCURRENTTYPE();

  if (flag(ZOQMIXFUNCTIONS_mp_GETISVERSIONSIGNINGTIME())) {
    versionSigning(m);
    return;
  }
  if (flag(ZOQMIXFUNCTIONS_mp_GETISLASTCALLOFSIMULATION())) return;
  const bool owner = call.unit == m.owner;
  if (flag(ZOQMIXFUNCTIONS_mp_GETISENDOFTIMESTEP())) {
    if (owner && m.started) endOfStep(m);
    return;
  }
  if (flag(ZOQMIXFUNCTIONS_mp_GETISFIRSTCALLOFSIMULATION())) {
    firstCall(m, call);
    return;
  }
  if (!owner) return;
  if (flag(ZOQMIXFUNCTIONS_mp_GETISSTARTTIME())) {
    startTime(m, call);
    return;
  }
  if (!m.started) return;
  // A refused re-read has already cleared `started`, so the following calls stop at the test
  // above.
  if (flag(ZOQMIXFUNCTIONS_mp_GETISREREADPARAMETERS()) && !rereadParameters(m, call)) return;
  ordinaryCall(m, call);
}
