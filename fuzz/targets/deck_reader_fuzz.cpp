// A deck through everything that reads it before a run: the reader, the expressions of its constants
// and equations, the checks, and the equations evaluated once.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "deck_checker.h"
#include "deck_reader.h"
#include "expressions.h"

using namespace zoq::zoqexe;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const DeckReadResult read = readDeck(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.error) {
    formatDeckError(*read.error);
    return 0;
  }
  try {
    Expressions expressions(read.deck);
    // A folder that does not exist: assigned files are resolved without touching any.
    const CheckResult checked = checkDeck(read.deck, expressions, "/nonexistent/zoq-fuzz/deck.dck");
    if (checked.errors.empty()) {
      expressions.setOutputReader([](int unit, int output) { return unit + 0.5 * output; });
      expressions.setTime(checked.plan.settings.start);
      expressions.evaluate();
    }
  } catch (const DeckFault& fault) {
    formatDeckError(fault.error);
  }
  return 0;
}
