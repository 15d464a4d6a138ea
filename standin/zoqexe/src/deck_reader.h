// Reading a deck: text in, deck model (or the first error with its line) out. Pure: no files, no
// evaluation. Numbers, names and expressions stay texts; the expression evaluator takes them on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deck.h"

namespace zoq::zoqexe {

struct DeckReadResult {
  Deck deck;                       // deck.lines always holds the deck's lines
  std::optional<DeckError> error;  // the first error; the deck is then incomplete
};

DeckReadResult readDeck(std::string_view text);

// The deck's lines without their line ends (LF or CRLF).
std::vector<std::string> splitLines(std::string_view text);

// The statement keywords that the deck language knows.
bool isDeckKeyword(std::string_view upperCaseWord);

std::string toUpper(std::string_view text);

}  // namespace zoq::zoqexe
