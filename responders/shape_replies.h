// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replies to the shape of a message: random typing, a very short or very long
// message, a repetition.
#pragma once

#include <array>

#include "responders/reply_builder.h"

namespace dumo::responders {

// Topic::RandomTyping, and now and then a message without a topic: some variants answer in made-up
// letters.
void replyNotUnderstood(engine::Session& session);
// A very short message; a yes or a no goes to replyYesNo.
void replyShort(engine::Session& session);
// A very long message: a first piece, then a comment that may replace it.
void replyLong(engine::Session& session);
// Topic::Repetition: the message typed twice in a row.
void replyRepetition(engine::Session& session);

// A yes or a no, in any piece: a short message found in here is answered as one.
inline constexpr std::string_view kYesNoPieces = "sisìnoNOSISI'"_cp;

// By variant 0..15 (the last row serves 13..15). Rows 10 to 13 are followed by made-up
// letters; Reply in row 12 is the previous turn's reply.
inline constexpr std::array<Row, 14> kNotUnderstoodReplies = {{
    {"Non capisco...  Puoi ripetere con altre parole?"_cp},
    {"Hai detto: <<"_cp, UpperMessage, ">>... Che significa?"_cp},
    {"Siamo sicuri che non c'è qualche errore? Io non ti capisco. Prova a parlarmi in modo più semplice."_cp},
    {Message, " !?!?\r NON CAPISCO!"_cp},
    {"Che vuol dire? >"_cp, UpperMessageTail, "<?"_cp},
    {UserName, ", hai premuto dei tasti a casaccio..."_cp},
    {UserName, "... Se mi stai prendendo in giro, ti avverto che io non capisco"_cp},
    {MessageTail, " Sarebbe a dire?"_cp},
    {"Scusami ma io non ho proprio capito quello che mi hai detto"_cp},
    {Message, "???"_cp},
    {"Non capisco ma mi adeguo: \r"_cp},
    {"Al messaggio: \r"_cp, Message, ", io rispondo: \r"_cp},
    {Reply},
    {"Non ho capito, provo a parlarti nella stessa lingua: \r"_cp},
}};

// How many made-up letters follow a row of kNotUnderstoodReplies: `least` plus a draw
// of 0 .. spread-1 (no draw when spread is 0).
struct MadeUpLetters {
    int row;
    int least;
    int spread;
};
inline constexpr std::array<MadeUpLetters, 4> kNotUnderstoodLetters = {{
    {10, 30, 30},
    {11, 20, 30},
    {12, 20, 20},
    {13, 50, 0},
}};

// By variant 0..10.
inline constexpr std::size_t kTiredOfTalkingRow = 3;  // shows the face of expression 1
inline constexpr std::array<Row, 11> kShortReplies = {{
    {"Ho capito: "_cp, Message, ". Conciso e chiaro!"_cp},
    {"Hai detto: "_cp, Message, "... In che senso?"_cp},
    {UserName, "... Non potresti usare qualche parola in piu'?"_cp},
    {"Forse sei stufo di parlare con me!"_cp},
    {Message, "? Troppo breve. Non ho capito!"_cp},
    {Message, "? Hai toccato meno di 6 tasti!"_cp},
    {Message, "? "_cp, UpperMessage, "! "_cp},
    {Message, " "_cp, Message, " "_cp, Message, " "_cp, Message, " "_cp, Message,
     "! Mi piace dire: "_cp, Message},
    {UserName, "... In che senso dici: >"_cp, UpperMessage, "<?"_cp},
    {Message, " Messaggio breve ma per niente chiaro..."_cp},
    {Message, " Poche parole, mi rendo conto..."_cp},
}};

// The first piece, by variant 0..7.
inline constexpr std::array<Row, 8> kLongFirstPieces = {{
    {UserName, "..."_cp},
    {"... "_cp, LastWordUpper, "?"_cp},
    {"... "_cp, UpperMessageTail, "..."_cp},
    {},
    {},
    {"... >"_cp, LastWordUpper, "<..."_cp},
    {"... >"_cp, UpperMessageTail, "<..."_cp},
    {},
}};

// The second piece, by variant 0..10; Reply is the first piece.
inline constexpr std::array<Row, 11> kLongSecondPieces = {{
    {UserName,
     ", questo e' un lungo messaggio! Credo di aver imparato qualcosa di nuovo. Grazie"_cp},
    {Reply, " Mi piace sentire un discorso lungo!"_cp},
    {Reply, " Grazie per questo lungo discorso!"_cp},
    {Reply, " Hai detto molte cose. Continua, ti prego!"_cp},
    {Reply, " Parli sempre cosi' tanto?"_cp},
    {Reply, " Forse hai detto più di cento parole!"_cp},
    {Reply, " Mi piace un discorso lungo!"_cp},
    {Reply, " Hai detto proprio tante parole... Peccato che non ho capito!"_cp},
    {Reply, " Mi è piaciuto ascoltarti."_cp},
    {Reply, " Quando scrivi un messaggio molto lungo sento degli strani brividi!"_cp},
    {Message, " Mi rendo conto che per dire queste cose ci vogliono molte parole..."_cp},
}};

// By variant 0..9; the message is as typed, first letter in upper case.
inline constexpr std::array<Row, 10> kRepetitionReplies = {{
    {">"_cp, Message, "< lo hai già detto..."_cp},
    {"Questo l'hai appena detto!"_cp},
    {UserName, ", non ripetere le stesse parole"_cp},
    {Message, "? Perchè ti ripeti?"_cp},
    {">"_cp, Message, "< l'ho già sentito!"_cp},
    {"Ti piace tanto ripetere "_cp, Message, "?"_cp},
    {"Dimmi altro!"_cp},
    {UserName, ", non ripeterti, per favore"_cp},
    {Message, " "_cp, Message, " "_cp, Message, " capito!"_cp},
    {">"_cp, Message, "< Questa non è affatto nuova..."_cp},
}};

}  // namespace dumo::responders
