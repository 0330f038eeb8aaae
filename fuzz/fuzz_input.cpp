// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_input.h"

#include "app/program.h"

namespace dumo::fuzz {

platform::ScriptHostOptions quietHostOptions() {
    platform::ScriptHostOptions o;
    o.shotsFolder = "/nonexistent-dumo-fuzz";  // a shot fails at once and writes nothing
    o.printTo = "/dev/null";
    o.helpFolders = {DUMO_SOURCE_DATA_DIR};
    return o;
}

void runWholeDialogue(platform::Host& host, engine::Edition edition) {
    app::runOnHost(host, edition, app::Options{});
}

}  // namespace dumo::fuzz
