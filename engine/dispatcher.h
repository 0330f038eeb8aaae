// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reply dispatcher: one responder per topic code, then the reply is capitalised,
// added to the transcript and spoken.
#pragma once

#include "engine/session.h"
#include "engine/topic.h"

namespace dumo::engine {

// One responder: it leaves its whole answer in `reply`.
using Responder = void (*)(Session&);

// The responder of a topic code, from the dispatcher's table; the general replies for a code
// without a row.
Responder responderFor(Topic topic);

// composeReply, then the reply in big letters.
void dispatchReply(Session& session);
// Everything of a reply but showing it: seeds the generator from the clock, runs the one
// responder for topicCode, capitalises the reply, appends it to the transcript and
// reports it to onReply.
void composeReply(Session& session);

}  // namespace dumo::engine
