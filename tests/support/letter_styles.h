// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The five letter styles by the names the tests and the golden pictures give them.
#pragma once

#include "screen/big_letters.h"

namespace dumo::testing {

struct NamedStyle {
    const char* name;
    screen::LetterStyle style;
};

inline constexpr NamedStyle kLetterStyles[] = {
    {"circles", screen::LetterStyle::Circles}, {"bubbles", screen::LetterStyle::Bubbles},
    {"blocks", screen::LetterStyle::Blocks},   {"boxes", screen::LetterStyle::Boxes},
    {"rings", screen::LetterStyle::Rings},
};

}  // namespace dumo::testing
