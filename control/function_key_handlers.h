// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The function keys of the dialogue and their handlers. Each handler runs between two
// steps of the program and, except F8, ends with resumeDialogue.
#pragma once

#include "engine/session.h"

namespace dumo::control {

// Binds F1-F6, F8, F9 and F10; F7 stays free. Called once the opening has ended.
void bindFunctionKeys(engine::Session& session);

void handleF1(engine::Session& session);   // the list of the keys
void handleF2(engine::Session& session);   // help file: objectives of the program
void handleF3(engine::Session& session);   // help file: teaching ideas and methods
void handleF4(engine::Session& session);   // help file: suggestions for a good dialogue
void handleF5(engine::Session& session);   // the explanation of the opening, again
void handleF6(engine::Session& session);   // change of speaker
void handleF10(engine::Session& session);  // quit confirmation

// The eleven lines of the key list, each followed by an empty line, then a pause.
void showKeyList(engine::Session& session);
// Empties `message`: the line typed with the key is dropped and a new one asked for.
void resumeDialogue(engine::Session& session);

}  // namespace dumo::control
