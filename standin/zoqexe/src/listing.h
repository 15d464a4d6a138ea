// The two result files of a run, beside the deck and named after it: the listing (.LST), written
// through the kernel's listing unit as the run goes so that lines of components that write to the
// listing unit fall in their place, and the log (.log), written at the end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "deck.h"
#include "zoqkernel/kernel.h"

namespace zoq::zoqexe {

// "*** Fatal at time t, unit u, type t[, parameter i|, input i]: text"
std::string formatMessage(const kernel::Message& message);

class Listing {
 public:
  // Assigns the kernel's listing unit to the file and opens it; `ok()` says whether that worked.
  explicit Listing(const std::filesystem::path& file);
  bool ok() const { return ok_; }
  const std::filesystem::path& file() const { return file_; }

  void line(const std::string& text);
  void blank() { line(""); }
  void heading(const std::string& text);
  void deckEcho(const std::vector<std::string>& lines);
  void ignoredStatements(const Deck& deck);
  void error(const DeckError& error);

 private:
  std::filesystem::path file_;
  bool ok_ = false;
};

class Log {
 public:
  explicit Log(std::filesystem::path file) : file_(std::move(file)) {}
  void line(std::string text) { lines_.push_back(std::move(text)); }
  // Writes the collected lines; false when the file cannot be written.
  bool write() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::vector<std::string> lines_;
};

}  // namespace zoq::zoqexe
