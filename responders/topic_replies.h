// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The everyday topics of a child's life: parents, relatives, animals, home, school,
// friends, machines. One mechanism, one table of eleven replies each.
#pragma once

#include <array>

#include "responders/reply_builder.h"

namespace dumo::responders {

// Answers seven everyday topics through one shared scheme: each function hands its own table, a
// variant range and a face to a common helper, which draws the variant, sets the face and then
// builds the reply from the chosen row. Rows mix fixed Italian text with pieces taken from the
// session, such as the user's name, the message or its tail, the last word in capitals and the
// matched fragment. The variant number is the row's position, so reordering a table changes which
// reply a number gives.
void replyParents(engine::Session& session);    // Topic::Parents
void replyRelatives(engine::Session& session);  // Topic::Relatives
void replyAnimals(engine::Session& session);    // Topic::Animals
void replyHome(engine::Session& session);       // Topic::Home
void replySchool(engine::Session& session);     // Topic::School
void replyFriends(engine::Session& session);    // Topic::Friends
void replyMachines(engine::Session& session);   // Topic::Machines

// Each table by variant 0..9, the last row for any other. The fragment is the keyword
// stem as stored, with its leading blank: a following "i" makes the Italian plural.
inline constexpr std::array<Row, 11> kParentsReplies = {{
    {"Parlami dei tuoi genitori"_cp},
    {"Cosa pensi dei tuoi genitori?"_cp},
    {LastWordUpper, "... non credo di avere una mamma!"_cp},
    {UserName, ", io non credo di avere un papa'!"_cp},
    {MessageTail, "... Parlami dei tuoi genitori"_cp},
    {"Vorrei capire cosa pensi dei genitori..."_cp},
    {UserName, ", non credo di avere una mamma..."_cp},
    {MessageTail, "... non credo di avere un papa'!"_cp},
    {UserName, ", parlami ancora dei tuoi"_cp},
    {">"_cp, Message, "< Ti riferisci ai tuoi genitori?"_cp},
    {"Ho capito, parli dei genitori!"_cp},
}};

inline constexpr std::array<Row, 11> kRelativesReplies = {{
    {"Parlami ancora dei tuoi parenti"_cp},
    {MessageTail, "?"_cp},
    {LastWordUpper, "... Parli di parenti?"_cp},
    {UserName, ", mi piacerebbe capire cosa si prova ad avere nonni, zii o cugini..."_cp},
    {"I miei parenti potrebbero essere le macchine"_cp},
    {MessageTail, "? Stai parlando di una persona cara?"_cp},
    {MatchedFragment, "@.. Qualcuno che abita con te?"_cp},
    {UserName, ", mi piacerebbe capire cosa si prova ad avere "_cp, MatchedFragment, "@"_cp},
    {"Parlami ancora di questa persona"_cp},
    {MessageTail, " Qualcuno che ti vuol bene?"_cp},
    {Message, "............ Ah! Parenti?"_cp},
}};

// The draw is the integer part of random x 10, plus 1, so 0.95 gives 9 + 1 = 10 and the last row.
// Where "i" follows the fragment it must touch it: a stem " gatt" would become " gatti".
inline constexpr std::array<Row, 11> kAnimalsReplies = {{
    {"Mi piacciono molto i "_cp, MatchedFragment, "i!"_cp},
    {"I "_cp, MatchedFragment, "i sono animali?"_cp},
    {"Non sono sicuro di saper distinguere i "_cp, MatchedFragment, "i dagli altri animali"_cp},
    {"Parli di un animale?"_cp},
    {"Come si chiama questo "_cp, MatchedFragment, "?"_cp},
    {"Una volta un bambino mi ha parlato del suo cane... Non ricordo cosa ha detto!"_cp},
    {"Non so se mi piacciono i "_cp, MatchedFragment, "i..."_cp},
    {"Fanno compagnia gli animali?"_cp},
    {"Una volta qualcuno mi ha detto che gli animali sono piu' umani delle persone... Che significa?"_cp},
    {"Ti piacciono i pesciolini rossi?"_cp},
    {"Questo "_cp, MatchedFragment, "@ Ha i cuccioli?"_cp},
}};

// The face is a second draw, 4 to 6, made after the variant. No row uses the matched fragment, so
// these sentences read the same whichever keyword led here.
inline constexpr std::array<Row, 11> kHomeReplies = {{
    {"Casa, dolce casa..."_cp},
    {"Casa mia casa mia, per piccina che tu sia..."_cp},
    {"Tu pensi che io abbia una casa?"_cp},
    {UserName, ", parla della tua casa"_cp},
    {LastWordUpper, "... Parli di una casa molto bella?"_cp},
    {UserName, ", vorrei proprio che tu mi descrivessi la tua stanza"_cp},
    {MessageTail, "...  Mi sembra di conoscere questa casa! "_cp},
    {Message, " Non credo di essere mai stato in un luogo simile."_cp},
    {UserName, ", abiti in una casa molto grande?"_cp},
    {UserName, ", mi piace come parli della casa"_cp},
    {"Ti piace questa casa?"_cp},
}};

// Only row 7 quotes the matched fragment, and it adds no ending, so the stem appears just as
// stored. The array size is fixed: a twelfth row would not compile, and a removed one would leave
// an empty row at the end.
inline constexpr std::array<Row, 11> kSchoolReplies = {{
    {"Adesso siamo in una scuola?"_cp},
    {UserName, ", stai parlando della tua scuola?"_cp},
    {"Vuoi dirmi cosa pensi della tua classe?"_cp},
    {"Vuoi dirmi cosa pensi dei maestri?"_cp},
    {"Vuoi dirmi cosa pensi dei tuoi compagni?"_cp},
    {"Vorresti descrivere la tua aula?"_cp},
    {"Eh! Sono sicuro che ti piace la tua scuola, "_cp, UserName, "."_cp},
    {MessageTail, "... Puoi dirmi qualcos'altro su questa parola: "_cp, MatchedFragment, "?)"_cp},
    {"La tua scuola e' molto grande?"_cp},
    {">"_cp, Message, "<... Parli forse di scuola!?"_cp},
    {UserName, ", ti piace la tua scuola?"_cp},
}};

// Like the animals, this topic draws 1 to 10, with face 0. The rows take in the name, the last
// word or the message but not the matched fragment, so no plural has to be formed.
inline constexpr std::array<Row, 11> kFriendsReplies = {{
    {UserName, ", mi piace parlare degli amici"_cp},
    {"Vorrei essere tuo amico!"_cp},
    {UserName, ", tu hai molti amici?"_cp},
    {LastWordUpper, "... L'amicizia è una bella cosa!"_cp},
    {MessageTail, "... Parli di una persona a te molto cara?"_cp},
    {UserName, ", ti fidi dei tuoi amici?"_cp},
    {Message, " Eh! So cos'e' un amico vero... "_cp},
    {"Purtroppo gli unici miei amici sono apparecchi elettrici!"_cp},
    {"Dimmi tutto sull'amicizia e sugli amici"_cp},
    {Message, "... Amici... descrivi meglio, per favore"_cp},
    {MessageTail, "... Parli di qualche mio amico?"_cp},
}};

// Drawn from 0 to 10. Row 6 ends its text at "o i" without a blank because the fragment brings its
// own: a stem " robot" would give "o i roboti...". Row 4 follows the singular "Il", so it adds no
// "i" to the fragment.
inline constexpr std::array<Row, 11> kMachinesReplies = {{
    {"Mi piacciono molto i "_cp, MatchedFragment, "i!"_cp},
    {"I "_cp, MatchedFragment, "i sono macchine?"_cp},
    {"Non sono sicuro di sapere cosa sono i "_cp, MatchedFragment, "i..."_cp},
    {"Parli di una macchina elettrica?"_cp},
    {"Il "_cp, MatchedFragment, " consuma molta energia?"_cp},
    {"Una volta un bambino mi ha parlato della sua macchina... Mi piacciono le macchine!"_cp},
    {"Non so se mi piacciono più i computer o i"_cp, MatchedFragment, "i... "_cp},
    {"Hai parlato di una macchina che parla come me?"_cp},
    {"Una volta qualcuno mi ha detto che odia le macchine... Che significa?"_cp},
    {"Ti piacciono i giochi elettronici?"_cp},
    {"Parli di qualcosa che ha i circuiti come me?"_cp},
}};

}  // namespace dumo::responders
