// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 to code page 437 and back: typed text, help texts, the trace.
#include "fuzz/fuzz_input.h"
#include "platform/cp437.h"
#include "platform/typed_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dumo;
    const std::string_view text = fuzz::textOf(data, size);
    const auto cp437 = platform::utf8ToCp437(text);
    // What converts comes back the same; every byte of code page 437 has a UTF-8 form.
    if (cp437 && platform::cp437ToUtf8(*cp437, platform::CharacterSet::Cp437) != text)
        __builtin_trap();
    const auto back =
        platform::utf8ToCp437(platform::cp437ToUtf8(text, platform::CharacterSet::Cp437));
    if (!back || *back != text) __builtin_trap();
    const auto keys = platform::keysOfText(text);
    if (keys.size() > text.size()) __builtin_trap();
    return 0;
}
