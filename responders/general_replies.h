// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replies to a message without a topic, and to an article followed by a word.
#pragma once

#include <array>

#include "responders/reply_builder.h"

namespace dumo::responders {

// Topic::None (and any code without a responder of its own): by chance and by the length of
// the message, a comment on its length, a not-understood reply, an acknowledgement or a
// composite of an echo and a comment.
void replyGeneral(engine::Session& session);
// An acknowledgement: a first piece, then a second that may replace or extend it.
void replyAcknowledge(engine::Session& session);
// Topic::ArticleWord: quotes the article and the words after it, remembering what it quoted.
void replyArticleWord(engine::Session& session);

namespace general_rows {
inline constexpr Row kNameDots{UserName, "..."_cp};
inline constexpr Row kNothing{};
inline constexpr Row kLastWordAsked{LastWordUpper, "?"_cp};
inline constexpr Row kNameTwice{UserName, ", "_cp, UpperUserName, "..."_cp};
}  // namespace general_rows

// The composite's first piece, by variant 0..14.
inline constexpr std::array<Row, 15> kCompositeFirstPieces = {{
    general_rows::kNameDots,
    general_rows::kNameDots,
    general_rows::kNameDots,
    general_rows::kNameDots,
    {UpperMessageTail, "?"_cp},
    {Message, "?"_cp},
    general_rows::kNothing,
    general_rows::kNothing,
    general_rows::kNothing,
    general_rows::kNothing,
    general_rows::kNothing,
    general_rows::kLastWordAsked,
    general_rows::kLastWordAsked,
    general_rows::kLastWordAsked,
    general_rows::kLastWordAsked,
}};

// The composite's second piece, by variant 0..15; Reply is the first piece.
inline constexpr std::array<Row, 16> kCompositeSecondPieces = {{
    {Reply, " Sono stupito!"_cp},
    {Reply, " In che senso?"_cp},
    {Reply, " Credo di aver capito..."_cp},
    {Reply, " Interessante!"_cp},
    {Reply, " Sarebbe a dire?"_cp},
    {Reply, " Sei forte! "_cp},
    {Reply, " Che vuol dire?"_cp},
    {Reply, " Penso che sia importante..."_cp},
    {UserName, " Mi piace parlare con te!"_cp},
    {Reply, " Davvero?"_cp},
    {Reply, " Ma guarda un po'!"_cp},
    {Reply, " CAPISCO!"_cp},
    {Reply, "\r Ti ascolto... "_cp},
    {Reply, " Questa è davvero nuova!"_cp},
    {Reply, " Mi rendo conto..."_cp},
    {Reply, " Mi sto annoiando."_cp},
}};

// One draw in thirteen drops the composite for this.
inline constexpr Row kCompositeLastChance{
    "Scusa, "_cp, UserName,
    ", stavo pensando ai miei circuiti... Ripeti con altre parole, per favore."_cp};

// The acknowledgement's first piece, by variant 0..11.
inline constexpr std::array<Row, 12> kAcknowledgeFirstPieces = {{
    {UserName, ", SONO CONTENTO "_cp},
    {LastWordUpper, "... DAVVERO? "_cp},
    {UpperMessageTail, "... OHIBO'! "_cp},
    {Message, "! "_cp},
    {"QUESTO E' UN GIORNO FELICE! "_cp},
    {"Ti ringrazio "_cp},
    {UpperMessageTail, "..."_cp},
    general_rows::kNameTwice,
    general_rows::kNameTwice,
    general_rows::kNameTwice,
    general_rows::kNameTwice,
    general_rows::kNameTwice,
}};

// The acknowledgement's second piece, by variant 0..32 (the last row serves 24..32: the
// first piece alone); Reply is the first piece.
inline constexpr std::array<Row, 25> kAcknowledgeSecondPieces = {{
    {"E' tutto chiaro!"_cp},
    {"Ho capito."_cp},
    {"Ricevuto, passo."_cp},
    {"Va bene!"_cp},
    {" Proprio così!"_cp},
    {"D'accordo."_cp},
    {"O.K. !"_cp},
    {"Condivido"_cp},
    {"Ottimo!"_cp},
    {"Non sono d'accordo ma mi adeguo"_cp},
    {"Non lo sapevo!"_cp},
    {"Semplicemente formidabile!"_cp},
    {"Chiaro! Ho capito!"_cp},
    {"Magnifico!"_cp},
    {"Mi sembra giusto!"_cp},
    {"Giusto!"_cp},
    {"Mi rendo conto..."_cp},
    {Reply, " O.K.!"_cp},
    {Reply, "... Mi rendo conto!"_cp},
    {Reply, " E' tutto chiaro!"_cp},
    {Reply, " Ho capito."_cp},
    {Reply, " Ricevuto, passo."_cp},
    {Reply, " Va bene!"_cp},
    {"Non sono d'accordo ma ti capisco"_cp},
    {Reply},
}};

// Topic::ArticleWord, by variant 0..15: Phrase is the article with what follows up to a blank
// (blank included), FullPhrase the message from the article to its end.
inline constexpr std::array<Row, 16> kArticleWordReplies = {{
    {Phrase, "?"_cp},
    {"Cos'è "_cp, Phrase, "?"_cp},
    {Phrase, "? In che senso?"_cp},
    {"Descrivi "_cp, Phrase},
    {Phrase, "? Mi piace!"_cp},
    {Phrase, "??? Fortissimo!"_cp},
    {"Eh! "_cp, Phrase, "!"_cp},
    {UserName, ", mi interessa molto "_cp, Phrase, "..."_cp},
    {Phrase, "? Proprio forte!"_cp},
    {"Hai detto "_cp, Phrase, "? Parlane ancora, ti prego!"_cp},
    {FullPhrase, "..."_cp},
    {"Quando dici "_cp, FullPhrase, "... Ho una strana sensazione"_cp},
    {FullPhrase, "... capisco!"_cp},
    {"Evviva "_cp, FullPhrase, "!"_cp},
    {FullPhrase, "? Dici?"_cp},
    {FullPhrase, "... E poi?"_cp},
}};

}  // namespace dumo::responders
