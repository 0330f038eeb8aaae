// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The characters the analysis counts, as lists and as what each byte adds to the counters.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/cp437.h"

namespace dumo::engine {

inline constexpr std::string_view kDigits = "1234567890";
inline constexpr std::string_view kVowels = "AEIOUY";
inline constexpr std::string_view kPunctuation = " !£$%&/()=  ?^*#@-_.:,;<>\""_cp;

// What each byte adds to the four counters, packed in one number: punctuation and digits
// from bit 0, vowels from bit 16, digits again from bit 32, Qs from bit 48, summed over at
// most 2^16 - 1 characters at a time so that no counter runs into the next.
inline constexpr int kVowelShift = 16;
inline constexpr int kDigitShift = 32;
inline constexpr int kQShift = 48;
inline constexpr std::uint64_t kCounterMask = (std::uint64_t{1} << kVowelShift) - 1;

consteval std::array<std::uint64_t, 256> makeCounts() {
    std::array<std::uint64_t, 256> counts{};
    for (const char c : kPunctuation) counts[static_cast<unsigned char>(c)] = 1;
    for (const char c : kVowels)
        counts[static_cast<unsigned char>(c)] = std::uint64_t{1} << kVowelShift;
    for (const char c : kDigits)
        counts[static_cast<unsigned char>(c)] = 1 | std::uint64_t{1} << kDigitShift;
    counts['Q'] = std::uint64_t{1} << kQShift;
    return counts;
}
inline constexpr std::array<std::uint64_t, 256> kCounts = makeCounts();

}  // namespace dumo::engine
