// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replies to how the user speaks: a bare yes or no, a possessive, words addressed to
// the character itself.
#pragma once

#include <array>

#include "responders/reply_builder.h"

namespace dumo::responders {

// Topic::YesNo, and a short yes or no handed over by replyShort.
void replyYesNo(engine::Session& session);
// Topic::Possessive: turns a phrase with mio, tuo, mia ... to the character's point of view.
void replyPossessive(engine::Session& session);
// Topic::AboutMe: the character, its name, the computer; some draws go to replyGeneral.
void replyAboutMe(engine::Session& session);

namespace yes_no_rows {
inline constexpr Row kNameSays{UserName, ", dici "_cp, Message, "... Va bene"_cp};
inline constexpr Row kExclaimed{Message, "!"_cp};
inline constexpr Row kAsked{Message, "?"_cp};
inline constexpr Row kSaid{"HAI DETTO: "_cp, Message, "... Non so che pensare!"_cp};
inline constexpr Row kAgreed{"Mi hai risposto "_cp, Message, "... Io sono d'accordo!"_cp};
inline constexpr Row kRatherNot{Message, "! Avrei preferito un'altra risposta, comunque..."_cp};
}  // namespace yes_no_rows

// By variant 0..9, for a yes and for a no; rows 0 to 5 are the same in both. (The draw of
// 0..9 reaches no further row, so the two rows that would follow are left out.)
inline constexpr std::array<Row, 10> kYesReplies = {{
    yes_no_rows::kNameSays,
    yes_no_rows::kExclaimed,
    yes_no_rows::kAsked,
    yes_no_rows::kSaid,
    yes_no_rows::kAgreed,
    yes_no_rows::kRatherNot,
    {"Meno male che non hai detto: NO!"_cp},
    {"Risposta positiva, bene!"_cp},
    {"C'è qualcosa di positivo in tutto ciò"_cp},
    {"Risposta positiva, peccato!"_cp},
}};
inline constexpr std::array<Row, 10> kNoReplies = {{
    yes_no_rows::kNameSays,
    yes_no_rows::kExclaimed,
    yes_no_rows::kAsked,
    yes_no_rows::kSaid,
    yes_no_rows::kAgreed,
    yes_no_rows::kRatherNot,
    {"Meno male che non hai detto: SI!"_cp},
    {"Risposta negativa, bene!"_cp},
    {"C'è qualcosa di negativo in tutto ciò"_cp},
    {"Risposta negativa, peccato!"_cp},
}};

// By variant 0..9, the last row for 10. Phrase is the possessive phrase, swapped and cut.
inline constexpr std::array<Row, 11> kPossessiveReplies = {{
    {Phrase, "?"_cp},
    {"In che senso dici "_cp, Phrase, "...  Proprieta'?"_cp},
    {Phrase, "? E' una persona?"_cp},
    {Phrase, "? E' una cosa?"_cp},
    {"Parlami ancora di "_cp, Phrase, "..."_cp},
    {Phrase, "... Davvero?"_cp},
    {Phrase, "... Eh! Forse so cosa vuoi dire... "_cp},
    {UserName, ", cosa intendi esattamente per "_cp, Phrase, "..."_cp},
    {Phrase, "? Dimmi tutto!"_cp},
    {"Hai detto "_cp, Phrase, "? Parlamene, ti prego!"_cp},
    {Phrase, "... interessante!"_cp},
}};

// By variant 0..9; variants 10 to 14 are answered by replyGeneral.
inline constexpr std::array<Row, 10> kAboutMeReplies = {{
    {"Non ho voglia di parlare di me"_cp},
    {UserName, " parla di te, non di D.U.M.O, Ho voglia di imparare!"_cp},
    {"Mi dici: "_cp, Message, ", non capisco... Stai parlando di me?"_cp},
    {"Se vuoi sapere qualcosa su di me, fammi delle domande a cui posso rispondere si' o no"_cp},
    {Message, "? In che senso? Mi stai forse insegnando qualcosa su me stesso?"_cp},
    {UserName, " , forse ho imparato qualcosa di me che non sapevo!"_cp},
    {Message, " Stai parlando di me?"_cp},
    {"Terro' conto di quello che mi hai detto"_cp},
    {UserName, ",la parola >"_cp, MatchedFragment, "< si riferisce a me?"_cp},
    {UserName, ", ho voglia di imparare qualcos' altro su me stesso"_cp},
}};

}  // namespace dumo::responders
