#include "zoqrt/units.h"

#include <cerrno>
#include <cstring>

namespace zoq::rt {

LogicalUnits& LogicalUnits::instance() {
  static LogicalUnits table;
  return table;
}

void LogicalUnits::assign(int lu, const std::filesystem::path& file) {
  auto it = units_.find(lu);
  if (it != units_.end() && it->second.file != file) close(lu);
  units_[lu].file = file;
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
  if (entry.stream && entry.access == access) return true;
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
  return true;
}

bool LogicalUnits::isOpen(int lu) const {
  auto it = units_.find(lu);
  return it != units_.end() && it->second.stream;
}

bool LogicalUnits::writeLine(int lu, std::string_view line) {
  auto it = units_.find(lu);
  if (it == units_.end() || !it->second.stream || it->second.access != Access::Write) return false;
  std::FILE* f = it->second.stream;
  return std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fputc('\n', f) != EOF;
}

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
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void LogicalUnits::rewind(int lu) {
  auto it = units_.find(lu);
  if (it != units_.end() && it->second.stream) std::rewind(it->second.stream);
}

void LogicalUnits::flush(int lu) {
  auto it = units_.find(lu);
  if (it != units_.end() && it->second.stream) std::fflush(it->second.stream);
}

void LogicalUnits::close(int lu) {
  auto it = units_.find(lu);
  if (it != units_.end() && it->second.stream) {
    std::fclose(it->second.stream);
    it->second.stream = nullptr;
  }
}

void LogicalUnits::closeAll() {
  for (auto& [lu, entry] : units_) close(lu);
}

void LogicalUnits::reset() {
  closeAll();
  units_.clear();
}

}  // namespace zoq::rt
