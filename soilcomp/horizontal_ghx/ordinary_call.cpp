/*
 * Carries one call of a unit from its kernel inputs to its stored temperatures and outputs.
 * ordinaryCall checks the inputs, reads the grid and the start-of-step temperatures, and hands
 * them to computeCall, which builds the model in the shared workspace, runs the passes and turns
 * the last one into outputs. computeCall reports trouble only through the flags of its outcome.
 * ordinaryCall reads those flags before it writes, so a call with non-finite results reaches
 * neither the final blocks nor the outputs.
 */
#include "horizontal_ghx/ordinary_call.h"

#include <cmath>

#include "horizontal_ghx/call_setup.h"
#include "horizontal_ghx/cell_flags.h"
#include "horizontal_ghx/ghx_model.h"
#include "horizontal_ghx/ground_temperature.h"
#include "horizontal_ghx/initial_state.h"
#include "horizontal_ghx/inputs_restore.h"
#include "horizontal_ghx/internal_iterations.h"
#include "horizontal_ghx/outputs.h"
#include "horizontal_ghx/soil_grid.h"

namespace soilcomp::ghx {

namespace {

// The one instance outlives the call, so a unit's end-of-step temperatures stay here only until
// the next call overwrites them.
CallWorkspace& sharedWorkspace() {
  static CallWorkspace w;
  return w;
}

// The deep-earth value is taken at the grid's bottom depth with the diffusivity of the last soil
// layer, index NSL - 1, whatever layers lie above it.
UndisturbedGround undisturbedGround(const GhxParameters& p, const SoilGrid& g, double day) {
  const SurfaceClimate climate = surfaceClimate(p);
  UndisturbedGround u;
  u.t_surface = undisturbedSurfaceTemperature(climate, day);
  const int last = p.NSL - 1;
  u.t_deep_earth = undisturbedGroundTemperature(
      climate, day, gridBottomDepth(p), soilDiffusivityPerDay(p.K_SOIL[last], p.RHO_SOIL[last], p.CP_SOIL[last]));
  u.column = undisturbedRowTemperatures(p, g, day);
  return u;
}

// Infinities fail as well as NaN; an empty span passes.
bool allFinite(std::span<const double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

// The values go into `stored` first and are written from there, so the unit's copy in memory and
// its final blocks come from the same numbers.
void storeFinalState(const StoreLayout& l, const CallState& s, Store& store, StoredTemperatures& stored) {
  stored.soil.assign(s.tf_soil.begin(), s.tf_soil.end());
  stored.fluid.assign(s.fluid.tf.begin(), s.fluid.tf.end());
  stored.column.assign(s.tf_vert.begin(), s.tf_vert.end());
  writeFinalTemperatures(l, stored, store);
}

CallOutcome computeCall(const GhxParameters& p, const CircuitPlan& circuits, const SoilGrid& grid, CellFlags& flags,
                        const GhxInputs& inputs, const StartOfStep& start, double time, double dt, CallWorkspace& w) {
  const double FLOW_CIRCUIT = inputs.FLOW_INLET / static_cast<double>(circuits.NCIRCUIT);
  // The flags may still hold the marks of an earlier call, so they are reset to this grid's size
  // before marking.
  flags.reset(grid.NX, grid.NY, grid.NZ);
  markCells(p, grid, flags);
  const PipeQuantities pipes = pipeQuantities(p, grid, FLOW_CIRCUIT);
  const UndisturbedGround undisturbed = undisturbedGround(p, grid, dayOfYear(time));

  prepareCallModel({p, circuits, grid, flags, pipes, inputs, undisturbed, start.soil, dt}, w.model, w.faces_of);
  // Until this line the state holds the temperatures of the previous call; it has to follow the
  // model's preparation, which it reads.
  w.state.startFrom(w.model, start.soil, start.fluid, start.column);
  runInternalIterations(w.model, w.state);
  const CallState& s = w.state;

  CallOutcome outcome;
  outcome.directions_legal = s.directions_legal;
  outcome.limit_reached = s.limitReached();
  outcome.finite = s.finite && allFinite(s.tf_soil) && allFinite(s.fluid.tf) && allFinite(s.tf_vert);
  // This return leaves the outputs at zero and finiteOutputs at true, so a caller has to look at
  // `finite` first.
  if (!outcome.finite) return outcome;

  // The spans set below view the workspace and `start` without copying, so neither may change
  // before callOutputs returns.
  const PaddedGrid& g = w.model.cells.grid;
  CallEnd end;
  end.capacity = w.model.cells.capacity;
  end.ti_soil = start.soil;
  end.tf_soil = s.tf_soil;
  end.tave_soil = s.soil_current.data();
  end.sy = g.sy, end.sz = g.sz;
  end.ti_fluid = s.fluid.ti, end.tf_fluid = s.fluid.tf, end.q_env = s.fluid.q_env;
  end.tave_vert = s.tave_vert;
  end.tsurf_o = s.tsurf_o, end.tsurf_i = s.tsurf_i;
  end.surface = s.sums;
  end.t_deep_earth = w.model.t_deep_earth;
  end.t_outlet = s.fluid.t_outlet;

  CallFlows flows;
  flows.T_INLET = inputs.T_INLET;
  flows.FLOW_INLET = inputs.FLOW_INLET;
  flows.FLOW_CIRCUIT = FLOW_CIRCUIT;
  flows.NCIRCUIT = circuits.NCIRCUIT;
  flows.RE_FLUID = pipes.RE_FLUID;
  flows.MASS_NODE = pipes.MASS_NODE;
  flows.VEL_GWAXIAL = inputs.VEL_GWAXIAL;
  flows.VEL_GWTRANS = inputs.VEL_GWTRANS;
  flows.dt = dt;
  outcome.outputs = callOutputs(p, grid, flows, end);
  outcome.finiteOutputs = allFinite(outcome.outputs);
  return outcome;
}

void ordinaryCall(const frame::CallContext& call, GhxStatics& statics) {
  const GhxParameters& p = statics.parameters;
  const CircuitPlan& circuits = statics.circuits;
  const GhxInputs inputs = readInputs(frame::input);
  // The checks also look at the flow of a single circuit: an inlet flow of 1000 over 4 circuits
  // gives 250.
  const double FLOW_CIRCUIT = inputs.FLOW_INLET / static_cast<double>(circuits.NCIRCUIT);
  // All input faults are reported before the call gives up, not just the first.
  for (const InputFault& fault : inputFaults(inputs, FLOW_CIRCUIT)) frame::reportBadInput(fault.index, fault.message);
  if (frame::errorFound()) return;

  KernelStore store;
  // The store layout follows from the grid, and the start-of-step blocks are found through the
  // layout, which fixes the order of these reads.
  statics.grid = readGrid(p, store);
  const StoreLayout layout = storeLayout(p, statics.grid);
  // The initial blocks change only at the unit's end of step: a second pass of a step, and the first
  // after the end of step, find them as the unit left them.
  auto& known = statics.knownBlocks.of(call.unit);
  if (!known.initial || !known.initial->fits(layout)) known.initial = readStartOfStep(layout, store);
  const StartOfStep& start = *known.initial;
  CallWorkspace& w = sharedWorkspace();
  CallOutcome outcome =
      computeCall(p, circuits, statics.grid, statics.flags, inputs, start, call.time, call.timeStep, w);

  if (!outcome.directions_legal) frame::reportMessage(call, frame::kFatal, kIllegalLayoutMessage);
  if (outcome.limit_reached) frame::reportMessage(call, frame::kWarning, kIterationLimitMessage);
  if (!outcome.finite) {
    // A field that is not a number would be carried into every later step: stop here, store nothing.
    frame::reportMessage(call, frame::kFatal, kNotFiniteMessage);
    return;
  }
  if (!outcome.finiteOutputs) {
    // Finite temperatures whose heat flows overflow: the next units would take them as inputs.
    frame::reportMessage(call, frame::kFatal, kNotFiniteOutputsMessage);
    return;
  }
  // The final copy is created once and then overwritten by each later call that gets this far.
  if (!known.final) known.final.emplace();
  storeFinalState(layout, w.state, store, *known.final);
  // Output 2 takes the kernel's own input value in place of the one computeCall passed through.
  outcome.outputs[1] = frame::input(2);
  for (int n = 0; n < kOutputCount; ++n) frame::setOutput(n + 1, outcome.outputs[n]);
}

}  // namespace soilcomp::ghx
