// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's address (?edition=a&speed=2&voice=1&rate=200&clock=...), read by the command
// line's own rules: ?speed, ?clock, ?voice and ?rate go through the option table as --speed,
// --clock, --voice and --voice-rate, so the page takes what the programs take and refuses
// what they refuse.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "engine/case_conversion.h"

namespace dumo::app {

struct PageAddress {
    engine::Edition edition = engine::Edition::B;
    Options options;
    // For each value refused, the program's own message and that the default stays, in
    // Italian, for the page to show.
    std::vector<std::string> notices;
};

// `query`: the address's search part, with or without its "?". Names the page does not
// know are left alone (other pages' parameters); a name given twice takes the last.
PageAddress readPageAddress(std::string_view query);

}  // namespace dumo::app
