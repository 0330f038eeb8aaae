// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The copy of the short texts a reply is joined from and the transcript is written with:
// nearly all of them are under 128 bytes, which go in two overlapping moves of a fixed
// size, inline, where the library's copy would be a call that first sorts out the length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace dumo::engine {

namespace short_copy {
// Sixteen bytes that the compiler keeps in one register where the processor has one that
// wide: a GNU vector, which GCC and Clang both take (a struct of two words was left on the
// stack as well, one store more for every word).
using Block16 = std::uint64_t __attribute__((vector_size(16)));

template <typename Word>
inline Word load(const char* from) {
    Word word;
    std::memcpy(&word, from, sizeof word);
    return word;
}
template <typename Word>
inline void store(char* to, const Word& word) {
    std::memcpy(to, &word, sizeof word);
}

// The first and the last sizeof(Word) bytes of n (sizeof(Word) <= n <= 2 sizeof(Word)),
// both read before either is written, so that the two texts may overlap.
template <typename Word>
inline void twoWords(char* to, const char* from, std::size_t n) {
    const auto first = load<Word>(from);
    const auto last = load<Word>(from + n - sizeof(Word));
    store(to, first);
    store(to + n - sizeof(Word), last);
}

// The same with the first and the last 32 bytes of n (32 <= n <= 64).
inline void fourBlocks(char* to, const char* from, std::size_t n) {
    const auto a = load<Block16>(from);
    const auto b = load<Block16>(from + 16);
    const auto c = load<Block16>(from + n - 32);
    const auto d = load<Block16>(from + n - 16);
    store(to, a);
    store(to + 16, b);
    store(to + n - 32, c);
    store(to + n - 16, d);
}

// The same with the first and the last 64 bytes of n (64 <= n <= 128).
inline void eightBlocks(char* to, const char* from, std::size_t n) {
    const auto a = load<Block16>(from);
    const auto b = load<Block16>(from + 16);
    const auto c = load<Block16>(from + 32);
    const auto d = load<Block16>(from + 48);
    const auto e = load<Block16>(from + n - 64);
    const auto f = load<Block16>(from + n - 48);
    const auto g = load<Block16>(from + n - 32);
    const auto h = load<Block16>(from + n - 16);
    store(to, a);
    store(to + 16, b);
    store(to + 32, c);
    store(to + 48, d);
    store(to + n - 64, e);
    store(to + n - 48, f);
    store(to + n - 32, g);
    store(to + n - 16, h);
}
}  // namespace short_copy

// Copies n bytes (n <= kShortCopy) from `from` to `to`, which may overlap; reads and writes
// nothing outside the n bytes of each, and calls nothing.
inline constexpr std::size_t kShortCopy = 128;
inline void copyAtMostShort(char* to, const char* from, std::size_t n) {
    using namespace short_copy;
    if (n >= 8) {
        if (n <= 16) {
            twoWords<std::uint64_t>(to, from, n);
        } else if (n <= 32) {
            twoWords<Block16>(to, from, n);
        } else if (n <= 64) {
            fourBlocks(to, from, n);
        } else {
            eightBlocks(to, from, n);
        }
    } else if (n >= 4) {
        twoWords<std::uint32_t>(to, from, n);
    } else if (n > 0) {
        const char first = from[0];
        const char middle = from[n / 2];
        const char last = from[n - 1];
        to[0] = first;
        to[n / 2] = middle;
        to[n - 1] = last;
    }
}

// The same for any n: a longer text goes through the library's copy.
inline void copyShortText(char* to, const char* from, std::size_t n) {
    if (n <= kShortCopy) {
        copyAtMostShort(to, from, n);
    } else {
        std::memmove(to, from, n);
    }
}

}  // namespace dumo::engine
