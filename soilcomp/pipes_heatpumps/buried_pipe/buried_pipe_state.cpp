/*
 * Moves a unit's temperatures between the workspace, an in-memory record per unit and the kernel's
 * stored values. Writes fill the record first and the store from it, so both hold the same
 * numbers; reads take the record if its sizes fit the layout and otherwise go to the store. Within
 * a step loadStartState comes before the solution and saveEndState after it, and copyEndOntoStart
 * then turns the end level into the next start.
 */
#include "pipes_heatpumps/buried_pipe/buried_pipe_state.h"

namespace soilcomp::buried_pipe {

namespace {

// One time level, fluid block and soil block, from their first indexes.
StoredTemperatures readLevel(const StoreLayout& layout, int fluidFirst, int soilFirst) {
  StoredTemperatures t{std::vector<double>(static_cast<std::size_t>(layout.NF)),
                       std::vector<double>(static_cast<std::size_t>(layout.S))};
  frame::readStoredRun(fluidFirst, t.fluid);
  frame::readStoredRun(soilFirst, t.soil);
  return t;
}

void writeLevel(const StoredTemperatures& t, int fluidFirst, int soilFirst) {
  frame::writeStoredRun(fluidFirst, t.fluid);
  frame::writeStoredRun(soilFirst, t.soil);
}

// Keeps a level as the unit writes it, reusing the record's own arrays.
void keep(std::optional<StoredTemperatures>& kept, const StoreLayout& layout, const double* fluid,
          const double* soil) {
  if (!kept) kept.emplace();
  kept->fluid.assign(fluid, fluid + layout.NF);
  kept->soil.assign(soil, soil + layout.S);
}

}  // namespace

void storeInitialState(const StoreLayout& layout, double initialFluidTemperature, const Workspace& w,
                       KnownTemperatures::Known& known) {
  const std::vector<double> fluid(static_cast<std::size_t>(layout.NF), initialFluidTemperature);
  keep(known.initial, layout, fluid.data(), w.TI_SOIL.data());
  keep(known.final, layout, fluid.data(), w.TF_SOIL.data());
  writeLevel(*known.initial, layout.fluidStart(1), layout.soilStart(1));
  writeLevel(*known.final, layout.fluidEnd(1), layout.soilEnd(1));
}

void loadStartState(const StoreLayout& layout, Workspace& w, KnownTemperatures::Known& known) {
  // Without a record, as after a forget, or with one of other sizes, the level is read back from
  // the store.
  if (!known.initial || !known.initial->fits(layout)) {
    known.initial = readLevel(layout, layout.fluidStart(1), layout.soilStart(1));
  }
  const StoredTemperatures& start = *known.initial;
  // Workspace fluid nodes count from 1 and the record from 0; soil indexes agree.
  for (int i = 1; i <= layout.NF; ++i) w.TI_FLUID[i] = w.TAVE_FLUID[i] = start.fluid[i - 1];
  for (int k = 0; k < layout.S; ++k) w.TI_SOIL[k] = w.TF_SOIL[k] = w.TAVE[k] = start.soil[k];
}

void saveEndState(const StoreLayout& layout, const Workspace& w, KnownTemperatures::Known& known) {
  keep(known.final, layout, &w.TF_FLUID[1], w.TF_SOIL.data());
  writeLevel(*known.final, layout.fluidEnd(1), layout.soilEnd(1));
}

void copyEndOntoStart(const StoreLayout& layout, KnownTemperatures::Known& known) {
  if (!known.final || !known.final->fits(layout)) {
    known.final = readLevel(layout, layout.fluidEnd(1), layout.soilEnd(1));
  }
  // With NF = 10 and S = 40, values 11..20 and 71..110 are copied onto 1..10 and 21..60.
  writeLevel(*known.final, layout.fluidStart(1), layout.soilStart(1));
  known.initial = known.final;
}

}  // namespace soilcomp::buried_pipe
