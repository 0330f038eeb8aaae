// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_address.h"

#include <array>
#include <optional>

namespace dumo::app {

namespace {

// A parameter of the address and the option it stands for. A switch (--voice) is on for
// "1" and off for "0".
struct AddressRow {
    std::string_view parameter;
    std::string_view option;
    bool isSwitch;
};
constexpr AddressRow kAddressRows[] = {
    {"speed", "--speed", false},
    {"clock", "--clock", false},
    {"voice", "--voice", true},
    {"rate", "--voice-rate", false},
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes the address's escapes: %XX and "+" for a blank; a "%" without two hex digits
// stays as it is.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = i + 2 < text.size() && text[i] == '%' ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// A value as a notice shows it: in quotes, a control character as "?".
std::string quoted(std::string_view value) {
    std::string out = "\"";
    for (const char c : value) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return out + '"';
}

// The option's message for `value` refused, or empty when `options` took it.
std::string take(Options& options, const AddressRow& row, const std::string& value) {
    std::string argument(row.option);
    if (row.isSwitch) {
        if (value == "0") return "";
        if (value != "1") {
            // Built by appending: GCC 12's -Wrestrict misreads "?" + std::string(...) at -O3.
            std::string refusal = "?";
            refusal.append(row.parameter).append(" vuole 1 o 0, non ").append(quoted(value));
            return refusal;
        }
    } else {
        argument += "=" + value;
    }
    const std::array<const char*, 2> argv = {"dumopd", argument.c_str()};
    ParsedOptions parsed = parseOptions(static_cast<int>(argv.size()), argv.data());
    if (!parsed.error.empty()) return parsed.error;
    if (row.isSwitch) {
        options.voice = parsed.options.voice;
    } else if (row.option == "--speed") {
        options.speed = parsed.options.speed;
    } else if (row.option == "--voice-rate") {
        options.voiceRate = parsed.options.voiceRate;
    } else {
        options.clock = parsed.options.clock;
    }
    return "";
}

std::optional<engine::Edition> editionNamed(std::string_view name) {
    if (name == "a" || name == "A") return engine::Edition::A;
    if (name == "b" || name == "B") return engine::Edition::B;
    return std::nullopt;
}

}  // namespace

PageAddress readPageAddress(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    PageAddress address;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        const std::size_t equals = std::min(pair.find('='), pair.size());
        const std::string name = unescaped(pair.substr(0, equals));
        const std::string value = unescaped(pair.substr(std::min(equals + 1, pair.size())));
        if (name == "edition") {
            const auto edition = editionNamed(value);
            if (edition)
                address.edition = *edition;
            else
                address.notices.push_back("?edition vuole a o b, non " + quoted(value) +
                                          ": uso la B.");
            continue;
        }
        for (const AddressRow& row : kAddressRows) {
            if (name != row.parameter) continue;
            const std::string refused = take(address.options, row, value);
            if (!refused.empty()) address.notices.push_back(refused + ": uso il valore solito.");
        }
    }
    return address;
}

}  // namespace dumo::app
