// The horizontal ground heat exchanger as the kernel calls it: the phases of a call and the static
// values that every unit of the type shares.
//
// The statics hold the values of the unit read last (at its start time or its re-read); each call
// of a unit takes its grid and temperatures afresh from the unit's store.
#pragma once

#include <set>

#include "horizontal_ghx/cell_flags.h"
#include "horizontal_ghx/parameters.h"
#include "horizontal_ghx/pipe_circuits.h"
#include "horizontal_ghx/soil_grid.h"
#include "horizontal_ghx/stored_state.h"
#include "pipes_heatpumps/common/known_store.h"
#include "pipes_heatpumps/common/query_frame.h"

namespace soilcomp::ghx {

struct GhxStatics {
  GhxParameters parameters;
  CircuitPlan circuits;  // NCIRCUIT, NOUTLET, X_OUTLET, ORDER of the parameters' INLET
  SoilGrid grid;         // the grid of the unit called last; the ordinary call restores it
  CellFlags flags;       // likewise rebuilt by every call that uses it

  // Units whose start time filled their store, and those of them with an open soil file.
  std::set<int> startedUnits;
  std::set<int> unitsWithSoilFile;

  // What each unit last wrote into, or read from, its initial and final temperature blocks.
  frame::KnownBlocks<StoredTemperatures> knownBlocks;
};

GhxStatics& ghxStatics();

// The unit's store through the kernel, one kernel call per value; a run of values is a tight loop
// of those calls with nothing else per value.
class KernelStore : public Store {
 public:
  double get(int index) const override { return frame::stored(index); }
  void set(int index, double value) override { frame::setStored(index, value); }
  void getRun(int first, std::span<double> values) const override;
  void setRun(int first, std::span<const double> values) override;
};

class GhxModel {
 public:
  void firstCall(const frame::CallContext& call);
  bool startTime(const frame::CallContext& call);
  bool rereadParameters(const frame::CallContext& call);
  void iterate(const frame::CallContext& call);
  void endOfStep(const frame::CallContext& call);
  void lastCall(const frame::CallContext& call);
};

// The ordinary call of a unit (inputs, state restore, internal iterations, outputs and the final
// blocks of the store), with the statics of this unit's parameters in place.
void ordinaryCall(const frame::CallContext& call, GhxStatics& statics);

// The messages of the model that are not parameter reports.
inline constexpr const char* kIllegalLayoutMessage =
    "An illegal pipe layout has been specIfied.  Please make sure that the number of inlets and outlets is the same "
    "and non-zero.";
inline constexpr const char* kSoilFileWriteMessage =
    "The elevated soil temperature thermal model was unable to write to the specified output file.  Please make sure "
    "that this file is not open in another application.";

}  // namespace soilcomp::ghx
