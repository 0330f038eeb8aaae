// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/intake.h"

#include <array>
#include <string_view>

#include "control/quitting.h"
#include "engine/keyword_table.h"
#include "engine/line_editor.h"
#include "engine/transcript.h"
#include "platform/cp437.h"
#include "screen/conversation_screen.h"

namespace dumo::engine {

namespace {
constexpr std::string_view kDigits = "1234567890";
constexpr std::string_view kVowels = "AEIOUY";
constexpr std::string_view kPunctuation = " !£$%&/()=  ?^*#@-_.:,;<>\""_cp;

// Which of the three sets of the character statistics each byte belongs to.
enum CharacterClass : unsigned char { kOther, kPunctuationClass, kVowelClass, kDigitClass };

consteval std::array<CharacterClass, 256> makeClasses() {
    std::array<CharacterClass, 256> classes{};
    for (const char c : kPunctuation) classes[static_cast<unsigned char>(c)] = kPunctuationClass;
    for (const char c : kVowels) classes[static_cast<unsigned char>(c)] = kVowelClass;
    for (const char c : kDigits) classes[static_cast<unsigned char>(c)] = kDigitClass;
    return classes;
}
constexpr std::array<CharacterClass, 256> kClasses = makeClasses();

bool isShortAnswer(std::string_view message, std::string_view upper) {
    if (message.size() >= 4) return false;
    return upper == "SI" || upper == "NO" || message == "sì"_cp || message == "Sì"_cp;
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
    st.lastMessage = st.message;
    toUpperInPlace(e, st.lastMessage);
    if (st.message.back() == '?') {
        st.topicCode = Topic::Question;
        return;
    }
    if (st.message.back() == '!') st.topicCode = Topic::Exclamation;
    if (isShortAnswer(st.message, st.lastMessage)) {
        st.topicCode = Topic::YesNo;
        return;
    }
    classifyCharacters(session);
    if (st.topicCode == Topic::RandomTyping) return;

    // The scan looks at a blank and the upper-case line; the responders get it in lower case.
    st.message.insert(0, 1, ' ');
    toUpperInPlace(e, st.message);
    scanKeywords(session);
    toLowerInPlace(e, st.message);
    st.message.erase(0, 1);
}

void classifyCharacters(Session& session) {
    auto& st = session.state;
    if (st.message.size() < 4) return;
    toUpperInPlace(session.edition, st.message);
    const std::string& m = st.message;

    const auto q = m.find('Q');
    if (q != std::string::npos && (q + 1 >= m.size() || m[q + 1] != 'U')) {
        st.topicCode = Topic::RandomTyping;
        return;
    }
    int punctuation = 0, vowels = 0, digits = 0;
    for (const char c : m) {
        const CharacterClass k = kClasses[static_cast<unsigned char>(c)];
        punctuation += k == kPunctuationClass;
        vowels += k == kVowelClass;
        digits += k == kDigitClass;
    }
    const int others = static_cast<int>(m.size()) - punctuation - (vowels + digits);
    if (others == 0 || vowels == 0) {
        st.topicCode = Topic::RandomTyping;
        return;
    }
    if (digits > 0) {
        st.topicCode = Topic::Numbers;
        return;
    }
    const float ratio = static_cast<float>(others) / static_cast<float>(vowels);
    if (ratio < 0.25f || ratio > 3.0f) {
        st.topicCode = Topic::RandomTyping;
        return;
    }
    bool triple = false;
    for (std::size_t i = 2; i < m.size(); ++i)
        triple = triple || (m[i] == m[i - 1] && m[i] == m[i - 2]);
    if (triple) st.topicCode = Topic::RandomTyping;
}

}  // namespace dumo::engine
