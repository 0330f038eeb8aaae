// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help-field reader of both editions, on a file as it is read from disk.
#include "control/help_files.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dumo;
    const std::string text = control::decodeHelpText(fuzz::textOf(data, size));
    for (const auto edition : {engine::Edition::A, engine::Edition::B}) {
        const auto help = control::readHelpFields(text, edition);
        if (edition == engine::Edition::A && help.fields.size() > 1) __builtin_trap();
    }
    return 0;
}
