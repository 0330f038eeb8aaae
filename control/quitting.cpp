#include "control/quitting.h"

#include "control/program_exit.h"

namespace dumo::control {

void quitDialogue(engine::Session& session) {
    endProgram(session);
}

}  // namespace dumo::control
