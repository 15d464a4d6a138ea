// The bytes of a settings file "ZOQEdit.DFT" through ZoqEdit's reader: what it reads writes back and
// reads again as the same settings (the writer always stores five link applications).
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "common/core/settings_file.h"

using namespace zoqedit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Settings read = decodeSettingsFile(bytes, Settings{});
  const Settings again = decodeSettingsFile(encodeSettingsFile(read), Settings{});
  read.Path.LinkCount = 5;
  if (!(again == read)) __builtin_trap();
  return 0;
}
