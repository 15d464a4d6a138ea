/*
 * Finds a routine's address by trying its shared library in each folder in order, and builds that
 * folder list from the executable's place and a colon-separated search path.
 */
#include "library_loader.h"

#include <dlfcn.h>

namespace zoq::zoqexe {

// The first folder that yields the symbol wins; `error` is written only on failure and lists what
// each folder lacked.
std::optional<ResolvedRoutine> LibraryLoader::resolve(const RoutineEntry& entry, std::string& error) {
  const std::string fileName = "lib" + std::string(entry.library) + ".so";
  std::string tried;
  for (const auto& folder : folders_) {
    const auto file = folder / fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      tried += "\n    not found: " + file.string();
      continue;
    }
    // A loaded library is reused for later routines; a failed load leaves null, so the next call
    // tries again.
    void*& handle = handles_[file];
    // RTLD_NOW makes unresolved functions fail here rather than at a later call.
    if (!handle) handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      tried += "\n    cannot load " + file.string() + ": " + (why ? why : "unknown reason");
      continue;
    }
    dlerror();
    void* address = dlsym(handle, std::string(entry.routine).c_str());
    if (!address) {
      tried += "\n    " + file.string() + " does not export " + std::string(entry.routine);
      continue;
    }
    return ResolvedRoutine{entry, file, address};
  }
  error = "the routine " + std::string(entry.routine) + " of type " + std::to_string(entry.type) + " (library " +
          std::string(entry.library) + ") was not found:" + (tried.empty() ? "\n    no library folder" : tried);
  return std::nullopt;
}

std::vector<std::filesystem::path> libraryFolders(const std::filesystem::path& executable, const char* searchPath) {
  std::vector<std::filesystem::path> folders;
  std::error_code ec;
  auto exe = std::filesystem::weakly_canonical(executable, ec);
  if (ec) exe = executable;
  // For /opt/x/bin/run this is /opt/x/lib, searched before the path's folders.
  folders.push_back(exe.parent_path().parent_path() / "lib");
  std::string path = searchPath ? searchPath : "";
  std::size_t start = 0;
  while (start <= path.size()) {
    auto end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    // Empty parts are dropped: "/a::/b" adds /a and /b.
    if (end > start) folders.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

}  // namespace zoq::zoqexe
