// One line through the list-directed reader: a read that wants fewer values sees a prefix of the
// whole line's items, and the reals of a line are its items spelled out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "zoqrt/list_read.h"

using namespace zoq::rt;

namespace {

void require(bool fact) {
  if (!fact) __builtin_trap();
}

// The same value, a NaN being the same as a NaN: "NaN" is a real the reader takes.
bool sameValue(double a, double b) { return a == b || (a != a && b != b); }

bool sameItem(const ListItem& a, const ListItem& b) {
  if (a.count != b.count || a.value.has_value() != b.value.has_value()) return false;
  return !a.value || sameValue(*a.value, *b.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const ListItems all = readListItems(line);
  std::size_t values = 0;
  for (const ListItem& item : all.items) values += item.count;
  for (std::size_t wanted = 1; wanted <= 3; ++wanted) {
    const ListItems some = readListItems(line, wanted);
    require(some.items.size() <= all.items.size());
    for (std::size_t i = 0; i < some.items.size(); ++i) require(sameItem(some.items[i], all.items[i]));
  }
  // Spelled out only when that stays small: a line may stand for millions of values.
  if (values <= 4096) {
    const auto reals = readListDirected(line);
    if (reals) {
      require(!all.fault);
      std::size_t at = 0;
      for (const ListItem& item : all.items) {
        for (std::size_t copy = 0; copy < item.count; ++copy, ++at) {
          require(item.value.has_value());
          require(sameValue((*reals)[at], *item.value));
        }
      }
      require(at == reals->size());
    }
  }
  return 0;
}
