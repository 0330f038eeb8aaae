// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The big-letter operations and the screen redraw, as the dialogue calls them: on the
// session's own message, layout and face.
#pragma once

#include <string>
#include <string_view>

#include "engine/session.h"
#include "screen/big_letters.h"
#include "screen/conversation_screen.h"

namespace dumo::engine {

inline void redrawScreen(Session& s) {
    screen::redrawScreen(s.display, s.state.faceExpression, s.state.faceScale);
}
inline void sayInCircles(Session& s) {
    screen::sayInCircles(s.display, s.state.letters, s.state.message);
}
inline void sayInBubbles(Session& s) {
    screen::sayInBubbles(s.display, s.state.letters, s.state.message);
}
inline void sayInBlocks(Session& s) {
    screen::sayInBlocks(s.display, s.state.letters, s.state.message, s.state.faceExpression);
}
inline void sayInBoxes(Session& s) {
    screen::sayInBoxes(s.display, s.state.letters, s.state.message);
}
inline void sayInRings(Session& s) {
    screen::sayInRings(s.display, s.state.letters, s.state.message);
}
inline void sayReply(Session& s) {
    screen::sayReply(s.display, s.state.letters, s.state.message, s.state.reply,
                     s.state.faceExpression);
}

// One of the five styles above, as a caller hands it on.
using BigLetterDisplay = void (*)(Session&);

// Puts a text of the program into `message` and writes it in big letters in one of the
// styles.
inline void showInBigLetters(Session& s, std::string_view text, BigLetterDisplay style) {
    s.state.message = std::string(text);
    style(s);
}

}  // namespace dumo::engine
