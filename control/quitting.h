// The quit confirmation, reached by a farewell word, by F10 and by F9.
#pragma once

#include "engine/session.h"

namespace dumo::control {

// With "finis" in `message` the program ends at once; otherwise the character asks and
// pleads. Returns only when the user stays, with `message` empty.
void quitDialogue(engine::Session& session);

}  // namespace dumo::control
