// A unit's stored values moved in runs, and a record of what the unit itself last put there, so
// that a call need not read back values the kernel cannot have changed.
#pragma once

#include <map>
#include <optional>
#include <span>

namespace soilcomp::frame {

// A run of consecutive stored values from index `first` (from 1) on: one kernel call per value and
// nothing else per value.
void readStoredRun(int first, std::span<double> values);
void writeStoredRun(int first, std::span<const double> values);

// What each unit last wrote into, or read from, its initial and final blocks of stored values. Only
// the unit itself writes its store, so until its next write the kernel holds exactly these values,
// and a call may take them from here instead of reading them back one by one. A model forgets a
// unit's record whenever a first call, start time or last call of the unit begins.
template <class Blocks>
class KnownBlocks {
 public:
  struct Known {
    std::optional<Blocks> initial, final;
  };
  Known& of(int unit) { return units_[unit]; }
  void forget(int unit) { units_.erase(unit); }

 private:
  std::map<int, Known> units_;
};

}  // namespace soilcomp::frame
