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
        {"PERCHÉ NON MI DICI DI PIU' SU ÇA?"_cp, "perché non mi dici di piu' su ça?"},
        {"MARCO? Sei forte! "_cp, "marco? sei forte!"},
        // Edition B's capital of à, the byte of code page 850 that the edition draws as À.
        {std::string_view("CITT\xB7", 5), "città"},
        {"Riga uno\rRiga  due"_cp, "riga uno riga due"},
        {"   "_cp, ""},
        {""_cp, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spokenText(c.shown), c.said) << c.said;
    }
}

}  // namespace
}  // namespace dumo::engine
