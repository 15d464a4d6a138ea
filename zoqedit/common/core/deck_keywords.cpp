/*
 * Supplies one shared keyword list by reference, so callers need no copy of it.
 */
#include "common/core/deck_keywords.h"

namespace zoqedit {

const QStringList& DeckKeywords() {
  // Built on the first call and kept until the program exits, so the returned reference stays
  // valid between calls.
  static const QStringList keywords = {
      "VERSION",  "SIMULATION", "TOLERANCES", "LIMITS",     "NAN_CHECK", "OVERWRITE_CHECK", "TIME_REPORT",
      "CONSTANTS", "EQUATIONS", "ACCELERATE", "LOOP",       "DFQ",       "NOCHECK",         "EQSOLVER",
      "SOLVER",   "ACCELERATE", "ASSIGN",     "DESIGNATE",  "INCLUDE",   "END",             "UNIT",
      "PARAMETERS", "INPUTS",   "DERIVATIVES", "TRACE",     "ETRACE",    "FORMAT",          "NOLIST",
      "LIST",     "MAP",        "WIDTH"};
  return keywords;
}

}  // namespace zoqedit
