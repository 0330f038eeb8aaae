// The reply dispatcher: one responder per topic code, then the reply is capitalised,
// added to the transcript and spoken.
#pragma once

#include "engine/session.h"

namespace dumo::engine {

void dispatchReply(Session& session);

}  // namespace dumo::engine
