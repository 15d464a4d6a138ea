#include "horizontal_ghx/ghx_model.h"

namespace soilcomp::ghx {

// Hook of the ordinary call: the inputs, restore, iterations and outputs replace this body. Until
// then an ordinary call leaves the outputs and the store as the start time set them.
void ordinaryCall(const frame::CallContext&, GhxStatics&) {}

}  // namespace soilcomp::ghx
