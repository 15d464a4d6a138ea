// A recent-file list "ZOQEDIT.FNL" through ZoqEdit's reader, its File menu items and one more name.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <QString>

#include "shell/core/recent_files.h"

using namespace zoqedit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reader takes a file: one of this process's own, so that fuzzing jobs side by side never share it.
  static const std::string file = "/tmp/zoq_fuzz_recent_" + std::to_string(getpid()) + ".FNL";
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return 0;
  std::fwrite(data, 1, size, out);
  std::fclose(out);
  RecentFileList list;
  if (list.load(QString::fromStdString(file))) {
    list.menuItems();
    list.add("C:\\Decks\\fuzz.dck");
    if (list.entries().size() > RecentFileLimit) __builtin_trap();
  }
  return 0;
}
