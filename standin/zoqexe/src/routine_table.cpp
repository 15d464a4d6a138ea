/*
 * Maps type numbers to library routines through one fixed table, which is searched from the top,
 * so the first row with a type wins.
 */
#include "routine_table.h"

#include <algorithm>
#include <array>

namespace zoq::zoqexe {

namespace {

using kernel::Convention;

// The size is part of the type: a new row needs a higher count, and a count above the rows would
// add empty entries of type 0.
constexpr std::array<RoutineEntry, 11> kRoutines = {{
    {997, "TYPE997", "Soilcomp", Convention::Query},
    {557, "DEVU557", "Soilcomp", Convention::Info},
    {951, "TYPE951", "Soilcomp", Convention::Query},
    {952, "TYPE952", "Soilcomp", Convention::Query},
    {919, "TYPE919", "Soilcomp", Convention::Query},
    {927, "TYPE927", "Soilcomp", Convention::Query},
    {1221, "TYPE1221", "Soilcomp", Convention::Query},
    {246, "ROZE246", "Borecomp", Convention::Query},
    {76, "TYPE76", "Scopefeed", Convention::Info},
    {155, "RIDI155", "Mcoupler", Convention::Info},
    {127, "DOZE127", "Storecomp", Convention::Info},
}};

}  // namespace

std::span<const RoutineEntry> componentRoutines() { return kRoutines; }

std::optional<RoutineEntry> findRoutine(int type) {
  auto it = std::find_if(kRoutines.begin(), kRoutines.end(), [&](const RoutineEntry& e) { return e.type == type; });
  if (it == kRoutines.end()) return std::nullopt;
  return *it;
}

// The printer needs its own test because findRoutine returns nothing for it.
bool isKnownType(int type) { return type == kColumnPrinterType || findRoutine(type).has_value(); }

}  // namespace zoq::zoqexe
