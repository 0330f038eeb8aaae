// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the arguments are the input's parts between NUL bytes.
#include "app/options.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dumo;
    std::vector<std::string> args{"dumopd-b"};
    std::string part;
    for (const char c : fuzz::textOf(data, size)) {
        if (c == '\0') {
            args.push_back(std::move(part));
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) args.push_back(std::move(part));
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    const auto parsed = app::parseOptions(static_cast<int>(argv.size()), argv.data());
    if (!parsed.error.empty()) {
        const std::string line = app::optionErrorLine(engine::Edition::B, parsed.error);
        // One line, whatever was typed.
        if (line.find('\n') != line.size() - 1) __builtin_trap();
    }
    return 0;
}
