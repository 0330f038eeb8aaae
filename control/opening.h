// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The opening dialogue: greeting, name, age, how to talk to the character, a topic to
// start with. A "g" at any pause or yes/no question cuts it short at the next check.
#pragma once

#include "engine/session.h"

namespace dumo::control {

// Runs once after the title, before the keys are bound; leaves the age in `age`.
void runOpening(engine::Session& session);
// Asks again until `age` lies between 3 and 99.
void checkAge(engine::Session& session);

}  // namespace dumo::control
