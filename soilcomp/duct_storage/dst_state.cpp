#include "duct_storage/dst_state.h"

#include <type_traits>

namespace soilcomp::dst {

// Plain data only, so that the static instance is zero-filled before any call.
static_assert(std::is_trivial_v<DstState>);
static_assert(sizeof(BoreholeRecord) == 16 * 4, "the borehole record is sixteen consecutive words");

namespace {
constinit DstState state{};
}

DstState& dstState() { return state; }

}  // namespace soilcomp::dst
