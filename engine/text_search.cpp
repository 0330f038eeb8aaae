// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text_search.h"

#include <bit>
#include <cstdint>

#include "engine/byte_blocks.h"
#include "engine/short_copy.h"

namespace dumo::engine {

namespace {
// Whether the n bytes at `a` and at `b` are the same, a word at a time, without a call: a
// call would have the search keep its registers on the stack.
bool sameBytes(const char* a, const char* b, std::size_t n) {
    using short_copy::load;
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            if (load<std::uint64_t>(a + i) != load<std::uint64_t>(b + i)) return false;
        }
        return load<std::uint64_t>(a + n - 8) == load<std::uint64_t>(b + n - 8);
    }
    if (n >= 4) {
        return load<std::uint32_t>(a) == load<std::uint32_t>(b) &&
               load<std::uint32_t>(a + n - 4) == load<std::uint32_t>(b + n - 4);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}
}  // namespace

std::size_t findText(std::string_view text, std::string_view sought) {
    const std::size_t n = sought.size();
    if (n == 0) return 0;
    if (n > text.size()) return std::string_view::npos;
    // The places `sought` may start at, 0 to places - 1.
    const std::size_t places = text.size() - n + 1;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* s = reinterpret_cast<const unsigned char*>(sought.data());
    std::size_t at = 0;
#ifdef DUMO_BYTE_BLOCKS
    if (places >= blocks::kBlock) {
        using namespace blocks;
        // 16 places at a time; the last 16 are taken apart, over places the blocks before
        // found nothing at.
        const Block first = splat(s[0]);
        const Block last = splat(s[n - 1]);
        for (;; at += kBlock) {
            if (at + kBlock > places) at = places - kBlock;
            std::uint32_t both = bitsOf(_mm_and_si128(_mm_cmpeq_epi8(load(t + at), first),
                                                      _mm_cmpeq_epi8(load(t + at + n - 1), last)));
            while (both != 0) {
                const std::size_t place = at + static_cast<std::size_t>(std::countr_zero(both));
                if (sameBytes(text.data() + place, sought.data(), n)) return place;
                both &= both - 1;
            }
            if (at + kBlock == places) return std::string_view::npos;
        }
    }
#endif
    for (; at < places; ++at) {
        if (t[at] == s[0] && t[at + n - 1] == s[n - 1] &&
            sameBytes(text.data() + at, sought.data(), n))
            return at;
    }
    return std::string_view::npos;
}

}  // namespace dumo::engine
