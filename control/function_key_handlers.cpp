#include "control/function_key_handlers.h"

namespace dumo::control {

void bindFunctionKeys(engine::Session&) {}

}  // namespace dumo::control
