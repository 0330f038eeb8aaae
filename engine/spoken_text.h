// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice says for a text the character shows in big letters.
#pragma once

#include <string>
#include <string_view>

namespace dumo::engine {

// The code page 437 text as the synthesiser should read it, in UTF-8, as a person would
// read it aloud: in small letters, since a word in capitals would be spelt out letter by
// letter; the capitals of edition B's accented letters back to their small form; the
// character's name "D.U.M.O." as the name it is; "(S/N)" as "sì o no?"; an accent written
// as an apostrophe ending a word as the accented vowel ("piu'" is "più"); a run of more
// than four digits digit by digit; the marks that are no words (">F10<", "@", "/") and
// carriage returns and runs of blanks as one blank, none at either end.
std::string spokenText(std::string_view cp437);

}  // namespace dumo::engine
