// Finds the routine of each type in the component libraries: the folders are searched in order
// for lib<name>.so, each library is loaded once and stays loaded for the life of the process.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "routine_table.h"

namespace zoq::zoqexe {

struct ResolvedRoutine {
  RoutineEntry entry;
  std::filesystem::path libraryFile;
  void* address = nullptr;
};

class LibraryLoader {
 public:
  explicit LibraryLoader(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

  // The routine's address, or null with a message saying where it was looked for.
  std::optional<ResolvedRoutine> resolve(const RoutineEntry& entry, std::string& error);

  const std::vector<std::filesystem::path>& folders() const { return folders_; }

 private:
  std::vector<std::filesystem::path> folders_;
  std::map<std::filesystem::path, void*> handles_;
};

// The library folders of a run: the "lib" folder beside the executable's folder, then the folders
// of ZOQMIX_LIBRARY_PATH (separated by ":"), as given in `searchPath`.
std::vector<std::filesystem::path> libraryFolders(const std::filesystem::path& executable, const char* searchPath);

}  // namespace zoq::zoqexe
