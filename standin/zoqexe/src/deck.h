// What the runner reads from a deck: the statements of the subset it runs, with the deck line of
// every value so that each later error can point at its line. Values stay texts here (numbers, names
// or expressions); they are evaluated once the constants are known.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zoq::zoqexe {

// A value as the deck writes it, and the line it stands in (lines count from 1).
struct DeckValue {
  std::string text;
  int line = 0;
};

// NAME = expression, of a CONSTANTS or an EQUATIONS statement. Names are kept upper-cased: the
// deck language does not tell case apart.
struct Definition {
  std::string name;
  std::string expression;
  int line = 0;
};

struct InputSource {
  enum class Kind { Unconnected, Output, Name };
  Kind kind = Kind::Unconnected;
  int unit = 0;  // Output: the unit and its output, counted from 1
  int output = 0;
  std::string name;  // Name: a constant or an equation (upper-cased)
  int line = 0;
};

struct DeckUnit {
  int number = 0;
  int type = 0;
  std::string label;  // the free text after the type, may be empty
  int line = 0;       // of the UNIT statement

  std::vector<DeckValue> parameters;
  std::vector<InputSource> inputs;
  std::vector<DeckValue> initialValues;  // one per input
  std::vector<std::string> labels;       // LABELS texts, label 1 first
  int derivatives = 0;
  // Lines of the unit's PARAMETERS, INPUTS, LABELS and DERIVATIVES statements (0: none yet); each
  // may stand once per unit.
  int parametersLine = 0, inputsLine = 0, labelsLine = 0, derivativesLine = 0;
};

// ASSIGN file lu: the file as written (quotes taken off), not yet resolved against the deck.
struct Assignment {
  std::string file;
  int logicalUnit = 0;
  int line = 0;
};

// A statement of the keyword list that the runner accepts and does not act on.
struct IgnoredStatement {
  std::string keyword;
  int line = 0;
};

struct Deck {
  std::vector<std::string> lines;  // the deck as read, without line ends

  std::optional<int> version;
  std::vector<Definition> constants;
  std::vector<Definition> equations;
  std::optional<std::vector<DeckValue>> simulation;  // start, stop, step
  std::vector<DeckValue> tolerances;                 // e1 [e2]
  std::vector<DeckValue> limits;                     // m [n [k]]
  std::vector<Assignment> assignments;
  std::vector<DeckUnit> units;
  std::vector<IgnoredStatement> ignored;
  int endLine = 0;
};

// An error of the deck: its line, what is wrong, and the text of the line it stands in.
struct DeckError {
  int line = 0;
  std::string message;
  std::string text;
};

// Thrown where a deck fault is found; carries the error as the listing shows it.
struct DeckFault : std::runtime_error {
  explicit DeckFault(DeckError e) : std::runtime_error(e.message), error(std::move(e)) {}
  DeckError error;
};

// "*** Error in line N: message" and, on a line of its own, the offending text.
std::string formatDeckError(const DeckError& error);

}  // namespace zoq::zoqexe
