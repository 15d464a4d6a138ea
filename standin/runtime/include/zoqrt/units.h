// The process-wide table of logical units, shared by the kernel and every component library.
//
// A logical unit is a number that names a file: the deck's ASSIGN statements name the files, and
// the kernel and the components open, write, read and close them by number. A unit opened again on
// the file it already has open is left as it is.
#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zoq::rt {

enum class OpenStatus {
  Unknown,  // open the file, creating it when missing; writing starts at its beginning
  Old,      // the file must exist
  New,      // the file must not exist
  Replace,  // create or truncate
};

enum class Access { Read, Write };

class LogicalUnits {
 public:
  // The one table of the process.
  static LogicalUnits& instance();

  // Names the file of a unit without opening it; a unit already open on another file is closed.
  void assign(int lu, const std::filesystem::path& file);
  std::optional<std::filesystem::path> fileName(int lu) const;

  // Opens the unit's assigned file. Returns false with a message (naming the file) when the unit has
  // no file or the file cannot be opened. A unit already open on its file is not reopened; one this
  // run has read is never opened for writing, which would empty the file it reads.
  bool open(int lu, Access access, OpenStatus status, std::string* error = nullptr);
  bool isOpen(int lu) const;
  // Notes that the unit's file was read by name (a data file), as an open for reading would.
  void noteRead(int lu);

  // Writes one line and its line end. False when the unit is not open for writing or the write
  // failed; a failed write is remembered until the unit is closed.
  bool writeLine(int lu, std::string_view line);
  // Reads the next line without its line end (CRLF or LF). False at the end or when not open for reading.
  bool readLine(int lu, std::string& line);
  // Back to the start of an open unit.
  void rewind(int lu);

  void flush(int lu);
  // Closes the unit; false when a write to it or the close failed, so that its file is not whole.
  bool close(int lu);
  // Closes every unit but `keptOpen` (0: none) and returns the files that were not written whole.
  std::vector<std::filesystem::path> closeAll(int keptOpen = 0);
  // Closes every unit and forgets every assignment (a new run, or a new test).
  void reset();

 private:
  struct Entry {
    std::filesystem::path file;
    std::FILE* stream = nullptr;
    Access access = Access::Read;
    bool writeFailed = false;
    bool read = false;  // by this run, since the file was assigned
  };
  std::map<int, Entry> units_;
};

}  // namespace zoq::rt
