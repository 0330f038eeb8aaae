// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key-file parser, and the script host reading what it made as the program would:
// waits with and without a time limit, peeks, drawing time, function keys, discards.
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dumo;
    auto script = platform::parseKeyScript(std::string(fuzz::textOf(data, size)));
    if (!script.error.empty()) return 0;
    platform::ScriptHost host(std::move(script.commands), fuzz::quietHostOptions());
    try {
        for (unsigned step = 0;; ++step) {
            switch (step % 6) {
                case 0:
                    host.nextKey(std::nullopt);
                    break;
                case 1:
                    host.peekKey(2.0);
                    break;
                case 2:
                    host.pace(0.7);
                    host.takeFunctionKey();
                    break;
                case 3:
                    host.nextKey(0.0);
                    break;
                case 4:
                    host.now();
                    break;
                default:
                    if (step % 60 == 5) host.discardKeys();
                    host.nextKey(0.5);
            }
        }
    } catch (const platform::InputExhausted&) {
    }
    return 0;
}
