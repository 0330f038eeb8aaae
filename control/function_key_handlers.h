// The function keys of the dialogue and their handlers.
#pragma once

#include "engine/session.h"

namespace dumo::control {

void bindFunctionKeys(engine::Session& session);

}  // namespace dumo::control
