// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replies to a question: a familiar question gets its line, a question with a
// question word is restated as a yes/no question and may be handed back, every other
// outcome ends with a yes/no-style answer.
#pragma once

#include <array>
#include <string_view>

#include "responders/reply_builder.h"

namespace dumo::responders {

// Topic::Question. Waits for S or N after each restatement it shows.
void replyQuestion(engine::Session& session);
// Restates the question kept in `reply` into `message`, ending in "   (S/N?)".
void reformulateQuestion(engine::Session& session);
// Hands the question kept in `reply` back to the user, in `reply`.
void askQuestionBack(engine::Session& session);

// Sought as typed, case and all: the first two lack their first letter so that a capital
// or a small initial both match.
struct FamiliarQuestion {
    std::string_view sought;
    std::string_view answer;
};
inline constexpr std::array<FamiliarQuestion, 4> kFamiliarQuestions = {{
    {"ome stai"_cp, "BENE!"_cp},
    {"ome ti chiam"_cp, "D.U.M.O.!"_cp},
    {"dove"_cp, "NON SO DOVE!"_cp},
    {"QUANDO"_cp, "IO MISURO IL TEMPO SOLO QUANDO PARLO CON QUALCUNO..."_cp},
}};

// The beginnings of the Italian question words, sought in this order.
inline constexpr std::array<std::string_view, 6> kQuestionStems = {"COS"_cp, "COM"_cp, "QUA"_cp,
                                                                   "DOV"_cp, "PER"_cp, "CHE"_cp};

// The restatement: a prefix by variant 0..4, the question in capitals, then this.
inline constexpr std::array<std::string_view, 5> kRestatementPrefixes = {
    "Non sono stato programmato per questo tipo di domanda... Proverò a risponderti lo stesso. Praticamente mi hai chiesto: SAI "_cp,
    "Non ho capito ma proverò a risponderti lo stesso. Hai detto: FORSE CHE SAI "_cp,
    "Praticamente mi hai chiesto: SAI "_cp,
    "Non ho capito. Hai chiesto: PENSI DI SAPERE "_cp,
    "Volevi dire: PENSI DI SAPERE "_cp,
};
inline constexpr std::string_view kRestatementEnd = "   (S/N?)"_cp;

// By variant 0..4; Reply is the question as typed.
inline constexpr std::array<Row, 5> kHandBackReplies = {{
    {"Prova a rispondermi tu... "_cp, Reply},
    {"Visto che io non riesco a rispondere, prova a rispondermi tu... "_cp, Reply},
    {"Cosa avrei dovuto risponderti?"_cp},
    {"Sono curioso di sapere cosa si potrebbe rispondere alla domanda: "_cp, Reply},
    {"Ora ti faccio io la stessa domanda: "_cp, Reply},
}};

// By variant 0..12, the last row for 13.
inline constexpr std::array<Row, 14> kFinalAnswers = {{
    {"sì"_cp},
    {"SI!"_cp},
    {"no"_cp},
    {"Non posso che rispondere NO!!"_cp},
    {"Cosa posso risponderti?.. NO"_cp},
    {"Non capisco... Dovrei dire SI'?"_cp},
    {"Non so"_cp},
    {"BOH!"_cp},
    {"E' una domanda imbarazzante... Cambia argomento."_cp},
    {UserName, ", proprio non so!"_cp},
    {"SI!"_cp},
    {"NO!"_cp},
    {"SI!!"_cp},
    {"NO!!"_cp},
}};

}  // namespace dumo::responders
