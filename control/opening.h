// The opening dialogue and the key routines the whole program uses to wait for a key.
#pragma once

#include "engine/session.h"

namespace dumo::control {

void runOpening(engine::Session& session);

}  // namespace dumo::control
