// The type routines that the runner knows: the component routines of the tool set's libraries, each
// with its calling convention (the kernel must know it before the first call), and the runner's own
// column printer.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "zoqkernel/kernel.h"

namespace zoq::zoqexe {

struct RoutineEntry {
  int type = 0;
  std::string_view routine;  // export name
  std::string_view library;  // library name; the file is lib<name>.so
  kernel::Convention convention = kernel::Convention::Query;
};

// The type number of the runner's built-in column printer.
inline constexpr int kColumnPrinterType = 9001;

std::span<const RoutineEntry> componentRoutines();
std::optional<RoutineEntry> findRoutine(int type);  // the printer is not in the table
bool isKnownType(int type);                         // a component routine or the printer

}  // namespace zoq::zoqexe
