// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's key table (js/key_table.js) from the program's own tables: the codes
// of the named keys (platform/web/page_keys.h) and the function keys' lines and words
// (control/function_key_list.h). Built for Node.js and run once at build time.
// Usage: node key_table.js OUTPUT
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "control/function_key_list.h"
#include "platform/cp437.h"
#include "platform/voice_switch.h"
#include "platform/web/page_keys.h"

namespace {

// A JavaScript string literal of UTF-8 `text`.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// What a line of the key list says the key does: the text after its "F1):", trimmed.
std::string_view whatItDoes(std::string_view line) {
    line.remove_prefix(std::min(line.find(':') + 1, line.size()));
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return line;
}

std::string table() {
    using namespace dumo;
    std::string js =
        "// Written at build time by web/key_table.cpp from the program's own tables.\n"
        "export const DumoKeyTable = {\n  codes: {";
    for (const auto& key : platform::kPageKeys) {
        js += " " + std::string(key.browserName) + ": " + std::to_string(key.code) + ",";
    }
    js += " },\n  otherCode: " + std::to_string(platform::kOtherKeyCode) + ",\n";
    js += "  functionBase: " + std::to_string(platform::kFunctionKeyBase) + ",\n";
    js += "  voiceKey: " + std::to_string(platform::VoiceSwitch::kKey) + ",\n  functionKeys: [\n";
    for (const auto& key : control::kFunctionKeyLines) {
        js += "    { name: " +
              quoted(platform::cp437ToUtf8(whatItDoes(key.line), platform::CharacterSet::Cp437)) +
              ", word: " + quoted(platform::cp437ToUtf8(key.word, platform::CharacterSet::Cp437)) +
              " },\n";
    }
    return js + "  ],\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: key_table OUTPUT\n");
        return 2;
    }
    const std::string js = table();
    std::FILE* out = std::fopen(argv[1], "wb");
    const bool written = out && std::fwrite(js.data(), 1, js.size(), out) == js.size();
    if (!out || std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "key_table: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
