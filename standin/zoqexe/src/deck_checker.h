// The checks of a deck that need no component: the simulation times, the tolerances and limits,
// known types, connections to units that stand in the deck, and every value evaluated. The result is
// the run plan: numbers in place of texts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "deck.h"
#include "expressions.h"
#include "simulation.h"

namespace zoq::zoqexe {

struct PlannedUnit {
  const DeckUnit* deck = nullptr;
  std::vector<double> parameters;
  std::vector<double> initialValues;
};

struct PlannedAssignment {
  int logicalUnit = 0;
  std::filesystem::path file;
  int line = 0;
};

struct RunPlan {
  SimulationSettings settings;
  std::vector<PlannedUnit> units;
  std::vector<PlannedAssignment> assignments;
};

struct CheckResult {
  RunPlan plan;
  std::vector<DeckError> errors;  // every fault found, in deck order; the plan is valid when empty
};

// `deckFile` is the deck's path; ASSIGN files are resolved against its folder.
CheckResult checkDeck(const Deck& deck, const Expressions& expressions, const std::filesystem::path& deckFile);

// An ASSIGN file name as a path: "\" and "/" both separate folders, "***" stands for the deck name
// without its extension, and a relative name is taken in the deck's folder. Case is kept as written.
std::filesystem::path resolveAssignedFile(const std::string& file, const std::filesystem::path& deckFile);

// The file itself when it exists; else a file of its folder whose name differs from it only in case
// (decks written on a case-blind system name their data files so); else the path as given.
std::filesystem::path existingCaseVariant(const std::filesystem::path& file);

}  // namespace zoq::zoqexe
