// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How to talk to the character, told in the opening and again by F5.
#pragma once

#include "engine/session.h"

namespace dumo::control {

// The explanation screens, ending with the list of the keys to remember.
void explainHowItWorks(engine::Session& session);

}  // namespace dumo::control
