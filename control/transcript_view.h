// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// F9: the whole dialogue on the screen, then printing it, starting again or leaving.
#pragma once

#include "engine/session.h"

namespace dumo::control {

// A transcript of fewer than 10 characters only redraws the screen. Otherwise the
// transcript scrolls past, and three questions follow: print? start again? leave?
void handleF9(engine::Session& session);

}  // namespace dumo::control
