// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replies to a strong tone: an exclamation, a swear word, words of violence or hate.
#pragma once

#include <array>

#include "responders/reply_builder.h"

namespace dumo::responders {

void replyExclamation(engine::Session& session);  // Topic::Exclamation
void replySwearWord(engine::Session& session);    // Topic::SwearWord
void replyViolence(engine::Session& session);     // Topic::Violence

// By variant 0..9, the last row for 10 and 11; the message still ends in "!".
inline constexpr std::array<Row, 11> kExclamationReplies = {{
    {Message, " lo dico IO!"_cp},
    {"Ti dispiace dirmi se hai perso la pazienza?"_cp},
    {UserName, ", calma..."_cp},
    {MessageTail, " Qual' e' il problema?"_cp},
    {UserName, "... Se ho detto qualcosa di sbagliato, ti chiedo scusa!"_cp},
    {"SI'!? "_cp, UserName, ", mi sento aggredito, sai dirmi il perchè?"_cp},
    {"Che intendi dire con >"_cp, LastWordUpper, "<?"_cp},
    {">"_cp, Message, "<... Forse per te è molto importante qualcosa che mi sfugge..."_cp},
    {MessageTail, " Sono preoccupato..."_cp},
    {LastWordUpper, " Lo dico IO!"_cp},
    {"Perchè usi il punto esclamativo?"_cp},
}};

// By variant 0..9. The fragment is a stem in capitals after its blank: "erie" and "aggini"
// make nouns of it. (The draw never reaches a further "Vergognati!", so it is left out.)
inline constexpr std::array<Row, 10> kSwearWordReplies = {{
    {UserName, ", non dire parolacce!"_cp},
    {"Non mi piace questo modo di esprimersi"_cp},
    {"Non devi dire queste parole... Non sta bene!"_cp},
    {"Non mi piace la gente che dice le parolacce!"_cp},
    {UserName, ", alla tua età non sta bene dire "_cp, MatchedFragment, "erie"_cp},
    {"Vuoi offendermi?"_cp},
    {"Non sta bene dire "_cp, MatchedFragment, "aggini"_cp},
    {"Forse è meglio se cambiamo discorso!"_cp},
    {UserName, ", mi sembravi una persona così a modo... Perchè usi questa brutta parola?"_cp},
    {"Quando sento le parolacce, mi vien quasi voglia di spegnermi..."_cp},
}};

// By variant 0..9, the last row for 10 and 11.
inline constexpr std::array<Row, 11> kViolenceReplies = {{
    {Message, "... Mi stai parlando della violenza?"_cp},
    {"Qualcuno ha perso la pazienza?"_cp},
    {UserName, ", io odio la violenza"_cp},
    {MessageTail, " Qual' e' il problema?"_cp},
    {Message, "! Quello che mi dici è piuttosto preoccupante..."_cp},
    {MatchedFragment, "...        Non mi piace questa parola"_cp},
    {MatchedFragment, "... Devo spaventarmi?"_cp},
    {LastWordUpper, "?! Non capisco ma sento che c'è qualcosa che non va."_cp},
    {MessageTail, " Sono spaventato!"_cp},
    {MatchedFragment, "... Sai dirmi perchè questo messaggio mi fa paura?"_cp},
    {"Perchè sento dell'odio in quello che hai scritto? "_cp},
}};

}  // namespace dumo::responders
