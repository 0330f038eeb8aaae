// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz target shares: the one entry libFuzzer calls, and the way a harness
// runs a whole dialogue on a script host that writes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/case_conversion.h"
#include "platform/script_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace dumo::fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A script host that saves no screenshot, prints into nothing and reads the help texts
// of the source tree.
platform::ScriptHostOptions quietHostOptions();

// Runs the program on `host` until its keys are used up or it ends; restarts included.
void runWholeDialogue(platform::Host& host, engine::Edition edition);

}  // namespace dumo::fuzz
