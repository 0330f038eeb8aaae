// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replies to digits in a message, and to the stem of a verb of activity.
#pragma once

#include <array>

#include "responders/reply_builder.h"

namespace dumo::responders {

void replyNumbers(engine::Session& session);  // Topic::Numbers
void replyVerb(engine::Session& session);     // Topic::Verb

namespace numbers_rows {
inline constexpr Row kHeadache{"I numeri mi fanno venire mal di testa"_cp};
inline constexpr Row kDoNotUse{"Non usare i numeri, non li capisco"_cp};
}  // namespace numbers_rows

// By variant 0..8, the last row for 9. Phrase is the number named: the digit fragment that
// matched, or the first digit of the message when none of the table's digits is in it.
inline constexpr std::array<Row, 10> kNumbersReplies = {{
    numbers_rows::kHeadache,
    numbers_rows::kDoNotUse,
    {Message, "? Non capisco... Prova a dire le stesse cose senza usare i numeri"_cp},
    {"Il numero "_cp, Phrase, " non mi piace"_cp},
    {MessageTail, " NUMERI! ...12332454678..."_cp},
    {Message, "? Quando tocchi un numero sento un fastidioso rumore..."_cp},
    numbers_rows::kHeadache,
    numbers_rows::kDoNotUse,
    {"Dici: "_cp, Message, "? Non capisco... Prova a dire le stesse cose senza usare i numeri"_cp},
    {"Non ho capito i numeri che hai scritto"_cp},
}};

// By variant 0..9, the last row for 10. Phrase is the verb: the stem in capitals, "ARE"
// and a blank, so it reads " GIOCARE " with the stem's own leading blank.
inline constexpr std::array<Row, 11> kVerbReplies = {{
    {"E' bello "_cp, Phrase, "?"_cp},
    {"Come si fa a "_cp, Phrase, "?"_cp},
    {"Ti piace molto "_cp, Phrase, "?"_cp},
    {"A me dovrebbe piacere molto "_cp, Phrase},
    {"Io non amo "_cp, Phrase, "!"_cp},
    {"Una volta ho conosciuto un bambino che voleva "_cp, Phrase},
    {"Ti piace "_cp, Phrase, "?"_cp},
    {"Preferisci "_cp, Phrase, " o GIOCARE?"_cp},
    {"Potresti "_cp, Phrase, "con me?"_cp},
    {"Nessuno vuole mai "_cp, Phrase, "con me!!"_cp},
    {"Mi piace "_cp, Phrase, "!"_cp},
}};

}  // namespace dumo::responders
