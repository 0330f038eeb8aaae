// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two key routines behind every yes/no question and every pause.
#pragma once

#include "engine/session.h"

namespace dumo::control {

// Waits for S or N (either case): yesNoAnswer Yes or No. A small "g" sets skipOpening and
// returns with yesNoAnswer as it was. Keys typed before the question answer it.
void askYesNo(engine::Session& session);
// "PREMI UN TASTO" at row 23, column 5, then any key (a "g" or "G" sets skipOpening).
void waitForKey(engine::Session& session);
// Pauses until a key is pressed, or `seconds` have passed (none: without limit); the key
// is only looked at, and stays queued for whatever reads the keyboard next.
void pauseForKey(engine::Session& session, std::optional<double> seconds = std::nullopt);

}  // namespace dumo::control
