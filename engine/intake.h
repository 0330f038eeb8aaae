// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the user's line and classifying it by its shape and words.
#pragma once

#include "engine/session.h"

namespace dumo::engine {

// Reads a non-empty line in the input area into `message` and appends it to the transcript.
void readUserLine(Session& session);
// Sets topicCode from the shape of `message`, then from its keywords; may start the quit
// sequence on a farewell word. Leaves `message` in the form the responders expect.
void analyseMessage(Session& session);

}  // namespace dumo::engine
