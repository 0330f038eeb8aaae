// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reply tables as data: a row is the pieces a reply joins, in order, with nothing added
// between them. One builder turns any row into text.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/reply_helpers.h"
#include "engine/session.h"
#include "platform/cp437.h"

namespace dumo::responders {

enum class Piece : unsigned char {
    Text,              // the row's own fixed text
    UserName,          // as entered
    UpperUserName,     // in upper case
    Message,           // the message in the form the analysis left it
    UpperMessage,      // the message in upper case
    MessageTail,       // the message's tail (messageTail), its capital taken
    UpperMessageTail,  // the same in upper case
    LastWordUpper,     // the message's last words (lastWords) in upper case
    MatchedFragment,   // the keyword fragment, blanks included
    Reply,             // the reply as it stands before this row replaces it
    Phrase,            // the responder's own working text (a quoted phrase, a verb, ...)
    FullPhrase,        // a second working text, for the responders that have one
};
using enum Piece;

struct Part {
    Piece piece = Text;
    std::string_view text;
    constexpr Part() = default;
    constexpr Part(Piece p) : piece(p) {}
    constexpr Part(std::string_view t) : text(t) {}
};

struct Row {
    static constexpr std::size_t kMaxParts = 11;
    std::array<Part, kMaxParts> parts{};
    std::size_t count = 0;
    bool quotesReply = false;   // holds a Reply piece
    bool extendsReply = false;  // opens with the one Reply piece: the reply grows in place

    template <typename... P>
    constexpr Row(P... p)
        : parts{{Part(p)...}},
          count(sizeof...(P)),
          quotesReply(((Part(p).piece == Reply) || ...)),
          extendsReply(count > 0 && parts[0].piece == Reply &&
                       (0 + ... + (Part(p).piece == Reply ? 1 : 0)) == 1) {
        static_assert(sizeof...(P) <= kMaxParts);
    }
    constexpr std::span<const Part> pieces() const { return {parts.data(), count}; }
};

// The responder's working texts that Phrase and FullPhrase stand for: never views of
// `reply`, which a row that does not quote it is written over from its first piece.
struct Phrases {
    std::string_view phrase;
    std::string_view fullPhrase;
    constexpr Phrases(std::string_view p = {}, std::string_view f = {})
        : phrase(p), fullPhrase(f) {}
};
// The phrases of a row that quotes none: one constant, where a default argument `{}` would
// have every call build an empty pair on its stack.
inline constexpr Phrases kNoPhrases{};

// The draw of a reply that quotes `phrase` back: a phrase already in wordMemory is drawn
// again from 4 to 3 + `againSpread`; a new one is remembered after the anti-repeat rule.
void drawQuotingVariant(engine::Session& session, std::string_view phrase, int spread,
                        int againSpread);

std::string buildReply(engine::Session& session, const Row& row,
                       const Phrases& phrases = kNoPhrases);
// Sets reply to the text of `row`.
void replyFromRow(engine::Session& session, const Row& row, const Phrases& phrases = kNoPhrases);
// Sets reply to the row of `table` that variantNumber selects; the last row serves every
// higher number (the tables' "other" row).
void replyFromTable(engine::Session& session, std::span<const Row> table,
                    const Phrases& phrases = kNoPhrases);

}  // namespace dumo::responders
