// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// F8: the choice between the mono screen and the colour screen with its four schemes.
#pragma once

#include "engine/session.h"

namespace dumo::control {

// Asks "HAI LA VGA?": a yes moves on to the next colour scheme, anything else goes back to
// mono. Ends on a redrawn conversation screen and leaves `message` as it was, so the line
// typed with the key is still answered.
void handleF8(engine::Session& session);

}  // namespace dumo::control
