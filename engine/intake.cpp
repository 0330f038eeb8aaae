// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/intake.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

// What each byte adds to the four counters of the character statistics, packed in one
// number: punctuation from bit 0, vowels from bit 16, digits from bit 32, Qs from bit 48,
// summed over at most 2^16 - 1 characters at a time so that no counter runs into the next.
// Counting the Qs spares most lines the search for one.
constexpr int kVowelShift = 16;
constexpr int kDigitShift = 32;
constexpr int kQShift = 48;
constexpr std::uint64_t kCounterMask = (std::uint64_t{1} << kVowelShift) - 1;
constexpr auto kCountedAtOnce = static_cast<std::size_t>(kCounterMask);

consteval std::array<std::uint64_t, 256> makeCounts() {
    std::array<std::uint64_t, 256> counts{};
    for (const char c : kPunctuation) counts[static_cast<unsigned char>(c)] = 1;
    for (const char c : kVowels)
        counts[static_cast<unsigned char>(c)] = std::uint64_t{1} << kVowelShift;
    for (const char c : kDigits)
        counts[static_cast<unsigned char>(c)] = std::uint64_t{1} << kDigitShift;
    counts['Q'] = std::uint64_t{1} << kQShift;
    return counts;
}
constexpr std::array<std::uint64_t, 256> kCounts = makeCounts();

bool isShortAnswer(std::string_view message, std::string_view upper) {
    if (message.size() >= 4) return false;
    return upper == "SI" || upper == "NO" || message == "sì"_cp || message == "Sì"_cp;
}

// How many characters of a line are punctuation, vowels and digits.
struct CharacterCounts {
    int punctuation = 0;
    int vowels = 0;
    int digits = 0;
    int qs = 0;
};

// Copies `message` into `upper` in upper case, counting the characters of the copy in the
// same pass.
CharacterCounts copyInUpperCase(Edition e, std::string_view message, std::string& upper) {
    const auto& table = upperCaseTable(e);
    upper.resize(message.size());
    // Through plain pointers: a store through the string's own could change its fields.
    const auto* const in = reinterpret_cast<const unsigned char*>(message.data());
    char* const out = upper.data();
    CharacterCounts counts;
    for (std::size_t from = 0; from < message.size(); from += kCountedAtOnce) {
        const std::size_t to = std::min(message.size(), from + kCountedAtOnce);
        std::uint64_t packed = 0;
        for (std::size_t i = from; i < to; ++i) {
            const unsigned char u = table[in[i]];
            out[i] = static_cast<char>(u);
            packed += kCounts[u];
        }
        counts.punctuation += static_cast<int>(packed & kCounterMask);
        counts.vowels += static_cast<int>((packed >> kVowelShift) & kCounterMask);
        counts.digits += static_cast<int>((packed >> kDigitShift) & kCounterMask);
        counts.qs += static_cast<int>(packed >> kQShift);
    }
    return counts;
}

// The character statistics of `m`, the upper-case line of four characters or more, whose
// characters `counts` counted: spots random typing and digits.
Topic classifyCharacters(std::string_view m, const CharacterCounts& counts) {
    if (counts.qs > 0) {
        const auto q = m.find('Q');
        if (q + 1 >= m.size() || m[q + 1] != 'U') return Topic::RandomTyping;
    }
    const int others =
        static_cast<int>(m.size()) - counts.punctuation - (counts.vowels + counts.digits);
    if (others == 0 || counts.vowels == 0) return Topic::RandomTyping;
    if (counts.digits > 0) return Topic::Numbers;
    const float ratio = static_cast<float>(others) / static_cast<float>(counts.vowels);
    if (ratio < 0.25f || ratio > 3.0f) return Topic::RandomTyping;
    // Without a branch a character, so that the compiler compares many at once.
    const auto* const c = reinterpret_cast<const unsigned char*>(m.data());
    unsigned char triple = 0;
    for (std::size_t i = 2; i < m.size(); ++i)
        triple |= static_cast<unsigned char>((c[i] == c[i - 1]) & (c[i] == c[i - 2]));
    return triple != 0 ? Topic::RandomTyping : Topic::None;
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
    const CharacterCounts counts = copyInUpperCase(e, st.message, st.lastMessage);
    if (st.message.back() == '?') {
        st.topicCode = Topic::Question;
        return;
    }
    if (st.message.back() == '!') st.topicCode = Topic::Exclamation;
    if (isShortAnswer(st.message, st.lastMessage)) {
        st.topicCode = Topic::YesNo;
        return;
    }
    if (st.message.size() >= 4) {
        const Topic shape = classifyCharacters(st.lastMessage, counts);
        if (shape == Topic::RandomTyping) {
            st.topicCode = shape;
            st.message = st.lastMessage;  // that responder gets the line in upper case
            return;
        }
        if (shape == Topic::Numbers) st.topicCode = shape;
    }

    // The scan reads the upper-case line (lastMessage holds it) as if a blank stood
    // before it; the responders get the line in lower case.
    scanKeywords(session, st.lastMessage);
    st.message = st.lastMessage;
    toLowerInPlace(e, st.message);
}

}  // namespace dumo::engine
