// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/answers.h"

#include <string>

#include "engine/reply_helpers.h"
#include "responders/general_replies.h"

namespace dumo::responders {

namespace {
constexpr std::size_t kShortestSwapped = 8;  // shorter phrases are quoted whole
constexpr std::size_t kCutFrom = 9;          // cut at the first blank from the tenth place
constexpr int kFirstGeneralVariant = 10;

// The first of these words found is replaced by its counterpart, and whatever stood
// before it is dropped. The four-letter words come before "tuo" so that "tuoi" is not read
// as "tuo" and an "i".
struct PossessiveSwap {
    std::string_view word;
    std::string_view counterpart;
};
constexpr std::array<PossessiveSwap, 8> kPossessiveSwaps = {{
    {"mio"_cp, "tuo"_cp},
    {"miei"_cp, "tuoi"_cp},
    {"tuoi"_cp, "miei"_cp},
    {"mia"_cp, "tua"_cp},
    {"tua"_cp, "mia"_cp},
    {"tuo"_cp, "mio"_cp},
    {"mie"_cp, "tue"_cp},
    {"tue"_cp, "mie"_cp},
}};

// A yes is "SI" in any case, or the accented "sì" in any case its edition knows.
bool isYes(engine::Session& session) {
    const engine::Edition e = session.edition;
    const std::string_view message = session.state.message;
    constexpr std::string_view accented = "sì"_cp;
    const char upperAccented[] = {
        static_cast<char>(engine::toUpper(e, 's')),
        static_cast<char>(engine::toUpper(e, static_cast<unsigned char>(accented[1])))};
    static_assert(accented.size() == sizeof upperAccented);
    return engine::equalsInUpperCase(e, message, "SI") ||
           engine::equalsInUpperCase(e, message, {upperAccented, sizeof upperAccented});
}

// The phrase quoted back: the message in lower case, swapped and cut when it has 8
// characters or more, whole otherwise.
std::string possessivePhrase(engine::Session& session) {
    std::string phrase = session.lower(session.state.message);
    if (phrase.size() < kShortestSwapped) return phrase;
    for (const PossessiveSwap& swap : kPossessiveSwaps) {
        const auto at = phrase.find(swap.word);
        if (at == std::string::npos) continue;
        phrase = std::string(swap.counterpart) + phrase.substr(at + swap.word.size());
        break;
    }
    if (phrase.size() > kCutFrom) {
        const auto blank = phrase.find(' ', kCutFrom);
        if (blank != std::string::npos) phrase.resize(blank);
    }
    return phrase;
}
}  // namespace

void replyYesNo(engine::Session& session) {
    engine::drawVariant(session, 10);
    session.state.faceExpression = 2;
    replyFromTable(session, isYes(session) ? std::span<const Row>(kYesReplies) : kNoReplies);
}

void replyPossessive(engine::Session& session) {
    auto& st = session.state;
    st.faceExpression = 2;
    const std::string phrase = possessivePhrase(session);
    drawQuotingVariant(session, phrase, 11, 7);
    replyFromTable(session, kPossessiveReplies, {phrase});
}

void replyAboutMe(engine::Session& session) {
    auto& st = session.state;
    engine::drawVariant(session, 15);
    st.faceExpression = 1;
    if (st.variantNumber >= kFirstGeneralVariant) {
        replyGeneral(session);
        return;
    }
    replyFromTable(session, kAboutMeReplies);
}

}  // namespace dumo::responders
