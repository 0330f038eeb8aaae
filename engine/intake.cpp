// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/intake.h"

#include <string_view>

#include "control/quitting.h"
#include "engine/keyword_table.h"
#include "engine/line_editor.h"
#include "engine/line_marks.h"
#include "engine/transcript.h"
#include "platform/cp437.h"
#include "screen/conversation_screen.h"

namespace dumo::engine {

namespace {
// `message` is shorter than four characters.
bool isShortAnswer(std::string_view message, std::string_view upper) {
    return upper == "SI" || upper == "NO" || message == "sì"_cp || message == "Sì"_cp;
}

// The character statistics of `m`, the upper-case line of four characters or more, that
// `marks` marked: spots random typing and digits.
Topic classifyCharacters(std::string_view m, const LineMarks& marks) {
    if (marks.hasQ) {
        const auto q = m.find('Q');
        if (q + 1 >= m.size() || m[q + 1] != 'U') return Topic::RandomTyping;
    }
    const int others = static_cast<int>(m.size()) - marks.punctuationAndDigits - marks.vowels;
    if (others == 0 || marks.vowels == 0) return Topic::RandomTyping;
    if (marks.hasDigit) return Topic::Numbers;
    const float ratio = static_cast<float>(others) / static_cast<float>(marks.vowels);
    if (ratio < 0.25f || ratio > 3.0f) return Topic::RandomTyping;
    return marks.tripled ? Topic::RandomTyping : Topic::None;
}
}  // namespace

void readUserLine(Session& session) {
    auto& st = session.state;
    for (;;) {
        session.display.moveCursor(screen::kInputRow, screen::kInputFirstColumn);
        st.message = readTextLine(session, "Scrivi qui e poi premi enter >"_cp);
        // A function key typed during the line is served now; its handler empties message.
        session.checkpoint();
        if (!st.message.empty()) break;
        session.display.beep();
    }
    st.message = capitaliseFirst(session.edition, st.message);
    appendUserLine(st.transcript, st.userName, st.message);
}

void analyseMessage(Session& session) {
    auto& st = session.state;
    const Edition e = session.edition;
    if (equalsInUpperCase(e, st.message, "ADDIO") || equalsInUpperCase(e, st.message, "CIAO")) {
        control::quitDialogue(session);
    } else if (equalsInUpperCase(e, st.message, "ARRIVEDERCI")) {
        st.message = control::kEndAtOnce;
        control::quitDialogue(session);
    }
    // The quit sequence returns only when the user stays, with message emptied.
    if (st.message.empty()) return;

    if (equalsInUpperCase(e, st.message, st.lastMessage)) {
        st.topicCode = Topic::Repetition;
        return;
    }
    if (st.message.back() == '?') {
        markLine(e, st.message, st.lastMessage, false);
        st.topicCode = Topic::Question;
        return;
    }
    if (st.message.back() == '!') st.topicCode = Topic::Exclamation;
    if (st.message.size() < 4) {
        const LineMarks marks = markLine(e, st.message, st.lastMessage, false);
        if (isShortAnswer(st.message, st.lastMessage)) {
            st.topicCode = Topic::YesNo;
            return;
        }
        scanKeywords(session, st.lastMessage, marks);
        st.message = st.lastMessage;
        toLowerInPlace(e, st.message);
        return;
    }
    // The responders get the line in lower case, but random typing in upper case.
    const LineMarks marks = markLine(e, st.message, st.lastMessage, true);
    const Topic shape = classifyCharacters(st.lastMessage, marks);
    if (shape == Topic::RandomTyping) {
        st.topicCode = shape;
        st.message = st.lastMessage;
        return;
    }
    if (shape == Topic::Numbers) st.topicCode = shape;
    // The scan reads the upper-case line (lastMessage holds it) as if a blank stood
    // before it.
    scanKeywords(session, st.lastMessage, marks);
}

}  // namespace dumo::engine
