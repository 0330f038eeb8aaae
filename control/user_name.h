// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry of the opening, which the change of speaker asks again.
#pragma once

#include "engine/session.h"

namespace dumo::control {

// Asks and confirms the name (a single word of 1 to 13 characters) into `userName`;
// yesNoAnswer is Yes afterwards only when the user said to be the program's creator.
void askUserName(engine::Session& session);
// The first letter of `userName` in upper case when its code is above 90.
void capitaliseFirstLetter(engine::Session& session);

}  // namespace dumo::control
