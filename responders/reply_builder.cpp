// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/reply_builder.h"

#include <algorithm>

#include "engine/reply_helpers.h"
#include "engine/text_search.h"

namespace dumo::responders {

void drawQuotingVariant(engine::Session& session, std::string_view phrase, int spread,
                        int againSpread) {
    auto& st = session.state;
    const bool quotedBefore = engine::findText(st.wordMemory, phrase) != std::string_view::npos;
    st.variantNumber = session.random.below(spread);
    if (quotedBefore) st.variantNumber = session.random.below(againSpread) + 4;
    engine::avoidRepeat(session);
    if (!quotedBefore) {
        st.wordMemory += ' ';
        st.wordMemory += phrase;
    }
}

namespace {
void appendInUpperCase(engine::Edition edition, engine::ReplyText& out, std::string_view text) {
    const auto& upper = engine::upperCaseTable(edition);
    char* to = out.extend(text.size());
    for (const char c : text) *to++ = static_cast<char>(upper[static_cast<unsigned char>(c)]);
}

// Every piece, however long and whatever it is; the reply grows as it needs.
[[gnu::noinline]] void appendPiecesSlowly(engine::Session& session, std::span<const Part> pieces,
                                          const Phrases& phrases, engine::ReplyText& out) {
    auto& st = session.state;
    const engine::Edition e = session.edition;
    for (const Part& part : pieces) {
        switch (part.piece) {
            case Text:
                out += part.text;
                break;
            case UserName:
                out += st.userName;
                break;
            case UpperUserName:
                appendInUpperCase(e, out, st.userName);
                break;
            case Message:
                out += st.message;
                break;
            case UpperMessage:
                appendInUpperCase(e, out, st.message);
                break;
            case MessageTail: {
                const engine::TailEcho tail = engine::messageTail(st.message);
                if (tail.capitalised && !tail.text.empty()) {
                    appendInUpperCase(e, out, tail.text.substr(0, 1));
                    out += tail.text.substr(1);
                } else {
                    out += tail.text;
                }
                break;
            }
            case UpperMessageTail:
                // The capital the tail may take is in the upper case already.
                appendInUpperCase(e, out, engine::messageTail(st.message).text);
                break;
            case LastWordUpper:
                appendInUpperCase(e, out, engine::lastWords(st.message));
                break;
            case MatchedFragment:
                out += st.matchedFragment;
                break;
            case Reply:
                out += st.reply.view();
                break;
            case Phrase:
                out += phrases.phrase;
                break;
            case FullPhrase:
                out += phrases.fullPhrase;
                break;
        }
    }
}

// The pieces most rows are made of, texts copied as they stand into the room the reply has,
// without a call: the first piece that needs more (a change of case, an echo cut from the
// message, a text too long or a reply out of room) hands it and the rest to the slow loop
// above. So this loop saves few registers, and most rows never leave it.
void appendPieces(engine::Session& session, std::span<const Part> pieces, const Phrases& phrases,
                  engine::ReplyText& out) {
    const auto& st = session.state;
    char* to = out.end();
    const char* const roomEnd = out.roomEnd();
    for (auto part = pieces.begin(); part != pieces.end(); ++part) {
        std::string_view text = part->text;
        if (part->piece != Text) {
            switch (part->piece) {
                case UserName:
                    text = st.userName;
                    break;
                case Message:
                    text = st.message;
                    break;
                case MatchedFragment:
                    text = st.matchedFragment;
                    break;
                case Reply:
                    text = st.reply.view();
                    break;
                case Phrase:
                    text = phrases.phrase;
                    break;
                case FullPhrase:
                    text = phrases.fullPhrase;
                    break;
                default:
                    out.endAt(to);
                    return appendPiecesSlowly(session, {part, pieces.end()}, phrases, out);
            }
        }
        if (text.size() > engine::kShortCopy ||
            text.size() > static_cast<std::size_t>(roomEnd - to)) {
            out.endAt(to);
            return appendPiecesSlowly(session, {part, pieces.end()}, phrases, out);
        }
        engine::copyAtMostShort(to, text.data(), text.size());
        to += text.size();
    }
    out.endAt(to);
}
}  // namespace

std::string buildReply(engine::Session& session, const Row& row, const Phrases& phrases) {
    engine::ReplyText out;
    appendPieces(session, row.pieces(), phrases, out);
    return std::string(out.view());
}

namespace {
// Built beside the reply it quotes, then swapped in: both keep their room, so that a turn
// allocates nothing once the texts have grown.
[[gnu::noinline]] void replyQuotingTheReply(engine::Session& session, const Row& row,
                                            const Phrases& phrases) {
    engine::ReplyText& draft = session.replyDraft;
    draft.clear();
    appendPieces(session, row.pieces(), phrases, draft);
    session.state.reply.swap(draft);
}
}  // namespace

void replyFromRow(engine::Session& session, const Row& row, const Phrases& phrases) {
    engine::ReplyText& reply = session.state.reply;
    if (row.extendsReply) {
        appendPieces(session, row.pieces().subspan(1), phrases, reply);
    } else if (row.quotesReply) {
        replyQuotingTheReply(session, row, phrases);
    } else {
        reply.clear();
        appendPieces(session, row.pieces(), phrases, reply);
    }
}

void replyFromTable(engine::Session& session, std::span<const Row> table, const Phrases& phrases) {
    const auto variant = static_cast<std::size_t>(std::max(session.state.variantNumber, 0));
    const Row& row = table[std::min(variant, table.size() - 1)];
    replyFromRow(session, row, phrases);
}

}  // namespace dumo::responders
