// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 437 text: the program's own encoding, and the conversions at its edges.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dumo::platform {

// Unicode code point of each byte 128..255 of code page 437.
inline constexpr std::array<char32_t, 128> kCp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// The code page 437 byte of a code point; none when the character has no form there.
// Bytes below 128 are ASCII, control characters included.
constexpr std::optional<unsigned char> toCp437(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < kCp437High.size(); ++i) {
        if (kCp437High[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

constexpr char32_t fromCp437(unsigned char byte) {
    return byte < 0x80 ? char32_t{byte} : kCp437High[byte - 0x80];
}

// What the program's bytes stand for. Edition B turns accented small letters into capitals
// by the pairs of code page 850, at codes where code page 437 has box pieces and Greek
// letters; no text of the program uses those, so in that edition the codes are the
// capitals, on the screen and in every file it writes.
enum class CharacterSet { Cp437, AccentedCapitals };

struct AccentedCapital {
    unsigned char code;
    char32_t codePoint;
};

// The capitals of code page 850 that code page 437 lacks, of the small letters it has.
inline constexpr std::array<AccentedCapital, 16> kAccentedCapitals = {{
    {181, 0x00C1},
    {182, 0x00C2},
    {183, 0x00C0},
    {210, 0x00CA},
    {211, 0x00CB},
    {212, 0x00C8},
    {214, 0x00CD},
    {215, 0x00CE},
    {216, 0x00CF},
    {222, 0x00CC},
    {224, 0x00D3},
    {226, 0x00D4},
    {227, 0x00D2},
    {233, 0x00DA},
    {234, 0x00DB},
    {235, 0x00D9},
}};

constexpr char32_t fromCp437(unsigned char byte, CharacterSet set) {
    if (set == CharacterSet::AccentedCapitals) {
        for (const AccentedCapital& capital : kAccentedCapitals)
            if (capital.code == byte) return capital.codePoint;
    }
    return fromCp437(byte);
}

// What decodeUtf8 gives for malformed bytes: U+FFFD, which has no code page 437 form.
inline constexpr char32_t kNotDecoded = 0xFFFD;

// Decodes one UTF-8 sequence starting at text[pos]; advances pos. Malformed bytes give
// kNotDecoded, and so does a well-formed sequence that is not the shortest form of a
// code point of Unicode.
constexpr char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) return lead;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return kNotDecoded;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size()) return kNotDecoded;
        const auto next = static_cast<unsigned char>(text[pos]);
        if ((next & 0xC0) != 0x80) return kNotDecoded;
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
    }
    // A longer form than the shortest, a surrogate half or a code point beyond Unicode's.
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        return kNotDecoded;
    }
    return cp;
}

// UTF-8 to code page 437; none when any character has no code page 437 form.
std::optional<std::string> utf8ToCp437(std::string_view utf8);
// The program's bytes to UTF-8, as `set` reads them (control bytes stay as they are).
std::string cp437ToUtf8(std::string_view cp437, CharacterSet set);
void appendUtf8(std::string& out, char32_t codePoint);
// The most bytes a byte of the program's text takes in UTF-8 (all its characters lie in
// the Basic Multilingual Plane).
inline constexpr std::size_t kMaxUtf8OfCp437 = 3;
static_assert([] {
    for (const char32_t cp : kCp437High)
        if (cp >= 0x10000) return false;
    for (const AccentedCapital& capital : kAccentedCapitals)
        if (capital.codePoint >= 0x10000) return false;
    return true;
}());

// Writes the UTF-8 form of `cp` at `out` (1 to 4 bytes) and returns how many bytes it
// wrote. It calls nothing, so a loop of it builds a text without a call per character.
constexpr std::size_t encodeUtf8(char32_t cp, char* out) noexcept {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

// A string literal converted to code page 437 at compile time: "città"_cp.
template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
};

template <std::size_t N>
struct Cp437Bytes {
    std::array<char, N> bytes{};
    std::size_t size = 0;
};

template <Utf8Literal S>
consteval auto convertLiteral() {
    Cp437Bytes<sizeof(S.bytes)> out{};
    const std::string_view text(S.bytes, sizeof(S.bytes) - 1);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto byte = toCp437(decodeUtf8(text, pos));
        if (!byte) throw "character without a code page 437 form";
        out.bytes[out.size++] = static_cast<char>(*byte);
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto kCp437Storage = convertLiteral<S>();

}  // namespace dumo::platform

namespace dumo {
// The program's texts: written in UTF-8 in the source, stored as code page 437 bytes.
template <platform::Utf8Literal S>
consteval std::string_view operator""_cp() {
    return std::string_view(platform::kCp437Storage<S>.bytes.data(),
                            platform::kCp437Storage<S>.size);
}
}  // namespace dumo
