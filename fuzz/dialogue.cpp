// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole dialogue driven by a key file: answers, function keys, timed keys typed while
// the program draws (pastes included), restarts from F9. A file that begins with "#A" runs
// edition A, any other edition B.
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dumo;
    const std::string text(fuzz::textOf(data, size));
    auto script = platform::parseKeyScript(text);
    if (!script.error.empty()) return -1;  // not a key file: not worth keeping
    const auto edition = text.starts_with("#A") ? engine::Edition::A : engine::Edition::B;
    platform::ScriptHost host(std::move(script.commands), fuzz::quietHostOptions());
    fuzz::runWholeDialogue(host, edition);
    return 0;
}
