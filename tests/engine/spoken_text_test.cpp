// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_text.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace dumo::engine {
namespace {

TEST(SpokenText, TheTextOnScreenAndWhatTheVoiceSays) {
    struct Case {
        std::string_view shown;  // code page 437, as the big letters show it
        const char* said;        // UTF-8, as the synthesiser gets it
    };
    const Case cases[] = {
        {" D.U.M.O. "_cp, "dumo"},
        {"IO SONO D.U.M.O. terzo, un programma che dialoga"_cp,
         "io sono dumo terzo, un programma che dialoga"},
        {"F5): Istruzioni date da D.U.M.O"_cp, "f5): istruzioni date da dumo"},
        {"Sai già di cosa parlare?"_cp, "sai già di cosa parlare?"},
        {"PERCHÉ NON MI DICI DI PIU' SU ÇA?"_cp, "perché non mi dici di più su ça?"},
        {"MARCO? Sei forte! "_cp, "marco? sei forte!"},
        // Edition B's capital of à, the byte of code page 850 that the edition draws as À.
        {std::string_view("CITT\xB7", 5), "città"},
        {"Riga uno\rRiga  due"_cp, "riga uno riga due"},
        // The keys of a yes-or-no question, with or without a blank before them.
        {"Vuoi smettere? (S/N)"_cp, "vuoi smettere? sì o no?"},
        {"Vuoi davvero smettere?(S/N)"_cp, "vuoi davvero smettere? sì o no?"},
        {"   (S/N?)"_cp, "sì o no?"},
        {"Cambio? (s/n)"_cp, "cambio? sì o no?"},
        {"S/N"_cp, "s n"},  // not the keys in their brackets: only the slash goes
        // An accent written as an apostrophe ending a word, and what is no such accent.
        {"...  Proprieta'?"_cp, "... proprietà?"},
        {"Perche' non parliamo di animali?"_cp, "perché non parliamo di animali?"},
        {"E' tutto chiaro!"_cp, "è tutto chiaro!"},
        {"io non credo di avere un papa'!"_cp, "io non credo di avere un papà!"},
        {"Parli sempre cosi' tanto? Terro' conto, SI'!? OHIBO'"_cp,
         "parli sempre così tanto? terrò conto, sì!? ohibò"},
        {"Eh! So cos'e' un amico vero"_cp, "eh! so cos'è un amico vero"},
        {"Mi pare un po' troppo... Ma guarda un po'!"_cp,
         "mi pare un po' troppo... ma guarda un po'!"},
        {"L'amico, dell'odio, un'altra, ANCH'IO, qualcos' altro"_cp,
         "l'amico, dell'odio, un'altra, anch'io, qualcos' altro"},
        // Long runs of digits one by one; a number a child says stays a number.
        {" NUMERI! ...12332454678..."_cp, "numeri! ...1 2 3 3 2 4 5 4 6 7 8..."},
        {"Ho 10 anni, nel 2026, non 12345"_cp, "ho 10 anni, nel 2026, non 1 2 3 4 5"},
        // Signs around key names and marks that are no words.
        {"Per smettere premi >F10< E POI >enter<"_cp, "per smettere premi f10 e poi enter"},
        {"Anche le parole >mio< o >tuo< mi aiutano"_cp, "anche le parole mio o tuo mi aiutano"},
        {"Hai detto: <<CANE>>... Che significa?"_cp, "hai detto: cane ... che significa?"},
        {"@ Ha i cuccioli? F7): Musiche on/off (+ ENTER)"_cp,
         "ha i cuccioli? f7): musiche on off ( e enter)"},
        // The longest a text said can grow for each byte: joins, and digits one by one.
        {"+++"_cp, "e e e"},
        {"1+2+3"_cp, "1 e 2 e 3"},
        {"(S/N)(S/N)"_cp, "sì o no? sì o no?"},
        {"   "_cp, ""},
        {""_cp, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spokenText(c.shown), c.said) << c.said;
    }
}

}  // namespace
}  // namespace dumo::engine
