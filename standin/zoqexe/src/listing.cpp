/*
 * Formats messages, deck lines and errors for the two result files. Listing sends each line at
 * once through the kernel's listing unit, which its constructor opens and finishResultFiles later
 * closes; Log keeps its lines in memory until write puts them all out.
 */
#include "listing.h"

#include <cstdio>
#include <fstream>

#include "column_printer.h"
#include "zoqrt/units.h"

namespace zoq::zoqexe {

using kernel::Kernel;
using kernel::Message;

std::string formatMessage(const Message& m) {
  std::string word;
  switch (m.severity) {
    case kernel::Severity::Error:
      word = "Fatal";
      break;
    case kernel::Severity::Warning:
      word = "Warning";
      break;
    case kernel::Severity::Notice:
      // Only a notice can bring its own word: an error reads "Fatal" whatever its severityWord
      // holds.
      word = m.severityWord.empty() ? "Notice" : m.severityWord;
      break;
  }
  std::string text = "*** " + word + " at time " + exactNumber(m.time) + ", unit " + std::to_string(m.unit) +
                     ", type " + std::to_string(m.type);
  if (m.subject == Message::Subject::Parameter) text += ", parameter " + std::to_string(m.index);
  if (m.subject == Message::Subject::Input) text += ", input " + std::to_string(m.index);
  return text + ": " + m.text;
}

Listing::Listing(const std::filesystem::path& file) : file_(file) {
  auto& units = rt::LogicalUnits::instance();
  // The unit must have its file before open, which replaces an earlier listing.
  units.assign(Kernel::kListingUnit, file);
  ok_ = units.open(Kernel::kListingUnit, rt::Access::Write, rt::OpenStatus::Replace);
}

void Listing::line(const std::string& text) { rt::LogicalUnits::instance().writeLine(Kernel::kListingUnit, text); }

void Listing::heading(const std::string& text) {
  blank();
  line(text);
}

void Listing::deckEcho(const std::vector<std::string>& lines) {
  heading("Deck:");
  char number[32];
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Deck lines count from 1: index 6 prints as 7, right-aligned in six columns, then two blanks.
    std::snprintf(number, sizeof number, "%6zu  ", i + 1);
    line(number + lines[i]);
  }
}

void Listing::ignoredStatements(const Deck& deck) {
  if (deck.ignored.empty()) return;
  blank();
  for (const auto& s : deck.ignored) line("    line " + std::to_string(s.line) + ": " + s.keyword + " ignored");
}

void Listing::error(const DeckError& error) { line(formatDeckError(error)); }

bool Log::write() const {
  std::ofstream out(file_, std::ios::binary | std::ios::trunc);
  for (const auto& l : lines_) out << l << '\n';
  // Closing flushes the buffered rest, so a full disk may show in fail() only after this.
  out.close();
  return !out.fail();
}

}  // namespace zoq::zoqexe
