/*
 * Maps logical unit numbers to files and to the C streams open on them, in one table for the whole
 * process. A unit gets its file first, is then opened for reading or for writing, used line by
 * line and closed. Closing drops the stream but keeps the file and the read mark, so the unit can
 * be opened again. Failed writes and flushes leave a mark on the entry, which close turns into its
 * result.
 */
#include "zoqrt/units.h"

#include <cerrno>
#include <cstring>

namespace zoq::rt {

LogicalUnits& LogicalUnits::instance() {
  static LogicalUnits table;
  return table;
}

// The same path again changes nothing, so an open stream and the read mark survive; another path
// closes the stream and clears the mark.
void LogicalUnits::assign(int lu, const std::filesystem::path& file) {
  auto it = units_.find(lu);
  if (it != units_.end() && it->second.file != file) close(lu);
  Entry& entry = units_[lu];
  if (entry.file != file) entry.read = false;
  entry.file = file;
}

std::optional<std::filesystem::path> LogicalUnits::fileName(int lu) const {
  auto it = units_.find(lu);
  if (it == units_.end()) return std::nullopt;
  return it->second.file;
}

bool LogicalUnits::open(int lu, Access access, OpenStatus status, std::string* error) {
  auto fail = [&](std::string text) {
    if (error) *error = std::move(text);
    return false;
  };
  auto it = units_.find(lu);
  if (it == units_.end()) return fail("no file is assigned to logical unit " + std::to_string(lu));
  Entry& entry = it->second;
  // Returns before the status checks and before fopen, whose "wb" would empty a file already being
  // written.
  if (entry.stream && entry.access == access) return true;
  // Checked before the close below, so a refused write leaves a reading stream open and in place.
  if (access == Access::Write && entry.read) {
    return fail("logical unit " + std::to_string(lu) + " is read by this run from \"" + entry.file.string() + "\"");
  }
  if (entry.stream) close(lu);

  std::error_code ec;
  const bool exists = std::filesystem::exists(entry.file, ec);
  if (status == OpenStatus::Old && !exists) return fail("file \"" + entry.file.string() + "\" does not exist");
  if (status == OpenStatus::New && exists) return fail("file \"" + entry.file.string() + "\" exists already");

  const char* mode = access == Access::Read ? "rb" : "wb";
  entry.stream = std::fopen(entry.file.c_str(), mode);
  if (!entry.stream) {
    return fail("cannot open file \"" + entry.file.string() + "\": " + std::strerror(errno));
  }
  entry.access = access;
  entry.writeFailed = false;
  if (access == Access::Read) entry.read = true;
  return true;
}

void LogicalUnits::noteRead(int lu) {
  auto it = units_.find(lu);
  if (it != units_.end()) it->second.read = true;
}

bool LogicalUnits::isOpen(int lu) const {
  auto it = units_.find(lu);
  return it != units_.end() && it->second.stream;
}

bool LogicalUnits::writeLine(int lu, std::string_view line) {
  auto it = units_.find(lu);
  if (it == units_.end() || !it->second.stream || it->second.access != Access::Write) return false;
  std::FILE* f = it->second.stream;
  const bool written = std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fputc('\n', f) != EOF;
  if (!written) it->second.writeFailed = true;
  return written;
}

// An empty line gives true with empty text, while false means the end of the file or a unit not
// open for reading. A last line without a newline still counts: "a\nb" gives a, then b.
bool LogicalUnits::readLine(int lu, std::string& line) {
  auto it = units_.find(lu);
  if (it == units_.end() || !it->second.stream || it->second.access != Access::Read) return false;
  std::FILE* f = it->second.stream;
  line.clear();
  int c = std::fgetc(f);
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    line.push_back(static_cast<char>(c));
    c = std::fgetc(f);
  }
  // Files are opened in binary mode, so the carriage return of a CRLF line end arrives here as
  // data.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void LogicalUnits::rewind(int lu) {
  auto it = units_.find(lu);
  if (it != units_.end() && it->second.stream) std::rewind(it->second.stream);
}

void LogicalUnits::flush(int lu) {
  auto it = units_.find(lu);
  if (it != units_.end() && it->second.stream && std::fflush(it->second.stream) != 0) it->second.writeFailed = true;
}

bool LogicalUnits::close(int lu) {
  auto it = units_.find(lu);
  if (it == units_.end() || !it->second.stream) return true;
  Entry& entry = it->second;
  // Buffered lines reach the file only now: a full disk shows here.
  const bool closed = std::fclose(entry.stream) == 0;
  entry.stream = nullptr;
  const bool whole = closed && !entry.writeFailed;
  entry.writeFailed = false;
  return whole;
}

std::vector<std::filesystem::path> LogicalUnits::closeAll(int keptOpen) {
  std::vector<std::filesystem::path> notWhole;
  for (auto& [lu, entry] : units_) {
    if (lu != keptOpen && !close(lu)) notWhole.push_back(entry.file);
  }
  return notWhole;
}

// Closing comes first, while the entries still hold their streams; clearing then drops the files
// and read marks too.
void LogicalUnits::reset() {
  closeAll();
  units_.clear();
}

}  // namespace zoq::rt
