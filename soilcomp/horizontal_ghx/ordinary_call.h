// The ordinary call of a unit: its inputs and their checks, its state from the store, the internal
// iterations, the end-of-step temperatures into the store and the 25 outputs.
#pragma once

#include <array>

#include "horizontal_ghx/call_setup.h"
#include "horizontal_ghx/cell_flags.h"
#include "horizontal_ghx/inputs_restore.h"
#include "horizontal_ghx/internal_iterations.h"
#include "horizontal_ghx/parameters.h"
#include "horizontal_ghx/pipe_circuits.h"
#include "horizontal_ghx/stored_state.h"

namespace soilcomp::ghx {

// Texts the ordinary call sends to the kernel.
inline constexpr const char* kIterationLimitMessage =
    "The maximum number of internal iterations has been reached without convergence.  Check the energy balance "
    "outputs and loosen the tolerances if needed or increase the internal iteration limit.";
inline constexpr const char* kNotFiniteMessage =
    "The soil temperatures of the horizontal ground heat exchanger are no longer finite numbers.  Nothing was "
    "stored for this call; check the inputs and the parameters.";
inline constexpr const char* kNotFiniteOutputsMessage =
    "The outputs of the horizontal ground heat exchanger are no longer finite numbers.  Nothing was stored for "
    "this call; check the inputs and the parameters.";

// The working arrays of a call. The model keeps one, shared by every unit of the type, as the
// kernel calls one unit at a time; each call rebuilds it from its own unit's store before use.
struct CallWorkspace {
  CallModel model;
  std::optional<CellFacesCache> faces_of;
  CallState state;
};

struct CallOutcome {
  bool finite = true;            // every end-of-step temperature is a number
  bool finiteOutputs = true;     // and so is every output
  bool directions_legal = true;  // every pipe's flow direction was 1 or 2
  bool limit_reached = false;    // the internal iterations stopped at their pass limit
  std::array<double, kOutputCount> outputs{};
};

// One call's computation from the unit's grid and start-of-step state, without the kernel; the
// cell flags are rebuilt into `flags`, the end-of-step temperatures stay in `workspace.state`.
CallOutcome computeCall(const GhxParameters& parameters, const CircuitPlan& circuits, const SoilGrid& grid,
                        CellFlags& flags, const GhxInputs& inputs, const StartOfStep& start, double time, double dt,
                        CallWorkspace& workspace);

// The unit's end-of-step temperatures into the final blocks of its store; `stored` is left holding
// the values stored.
void storeFinalState(const StoreLayout& layout, const CallState& state, Store& store, StoredTemperatures& stored);


}  // namespace soilcomp::ghx
