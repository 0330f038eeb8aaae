// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own list of its function keys, as F1 shows it, with a short word of what
// each does for the page's on-screen keys (written into the page's key table at build
// time by web/key_table.cpp).
#pragma once

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace dumo::control {

struct FunctionKeyLine {
    std::string_view line;  // as the key list shows it, code page 437
    std::string_view word;  // the on-screen key's word, a word of the line or the heading
};

inline constexpr std::string_view kKeyListHeading = "I TASTI FUNZIONE PERMETTONO DI:"_cp;

// F1 to F10, in order.
inline constexpr std::array<FunctionKeyLine, 10> kFunctionKeyLines = {{
    {"F1): Visualizza questo schermo"_cp, "Tasti"},
    {"F2): Alcuni obbiettivi del programma"_cp, "Obbiettivi"},
    {"F3): Spunti didattici e metodi"_cp, "Spunti"},
    {"F4): Suggerimenti per un buon dialogo con D.U.M.O."_cp, "Dialogo"},
    {"F5): Istruzioni date da D.U.M.O"_cp, "Istruzioni"},
    {"F6): Cambio interlocutore "_cp, "Cambio"},
    {"F7): Musiche on/off "_cp, "Musiche"},
    {"F8: Colori "_cp, "Colori"},
    {"F9): Stampa il dialogo/da capo"_cp, "Stampa"},
    {"F10):Uscita"_cp, "Uscita"},
}};

}  // namespace dumo::control
