// Node sizing: a span divided into node sizes that start from a first size and grow geometrically,
// written into a slice of the caller's size array.
//
// The size array is the caller's SIZE(1..MAXN): `size[0]` is SIZE(1) and MAXN is `size.size()`.
// `firstSlot` is ISTART, the 1-based slot that receives the first size written. A caller fills
// one array in segments by passing, as the next first slot, the slot after those already filled.
// On failure (`errorFlag` 1) neither the count nor the sizes may be used; a first slot below 1 or
// not below MAXN fails before anything is written.
#pragma once

#include <span>

namespace soilcomp {

struct NodeSeries {
  double firstSize = 0;   // size of the node at the small end
  double multiplier = 1;  // ratio of each size to the one before
  double span = 0;        // distance to be divided
};

struct NodeSizing {
  int count = 0;      // number of sizes written
  int errorFlag = 0;  // 0 success, 1 failure
  bool failed() const { return errorFlag > 0; }
};

// Growing sizes from the first slot on: the first size first, the largest (levelled) last.
NodeSizing NODE_SMALLTOLARGE(const NodeSeries& series, std::span<double> size, int firstSlot);
// The same sizes in reverse order: the largest first, the first size last.
NodeSizing NODE_LARGETOSMALL(const NodeSeries& series, std::span<double> size, int firstSlot);
// Small at both ends, largest in the middle, mirror-symmetric.
NodeSizing NODE_SMALLTOSMALL(const NodeSeries& series, std::span<double> size, int firstSlot);
// A slab cut by its mid-plane: the node the mid-plane halves first, the first size last; half of
// the first size written plus the others make half the span.
NodeSizing NODE_HALFSLAB(const NodeSeries& series, std::span<double> size, int firstSlot);

}  // namespace soilcomp
