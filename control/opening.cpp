#include "control/opening.h"

namespace dumo::control {

void runOpening(engine::Session&) {}

}  // namespace dumo::control
