// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a line 16 bytes at a time with SSE2, which every x86-64 processor has. Where it
// is missing (the page's WebAssembly) DUMO_BYTE_BLOCKS stays undefined and the callers read
// the line byte by byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#include <tmmintrin.h>  // SSSE3, for the functions built for it alone
#define DUMO_BYTE_BLOCKS 1
#endif

namespace dumo::engine::blocks {

inline constexpr std::size_t kBlock = 16;

// Copies `n` (1 to 15) bytes with at most four moves, where a call to memcpy would cost
// more than the copy. Not copyAtMostShort: its branches for texts past 16 bytes, built
// around a 16-byte buffer, are code that never runs and that GCC warns of.
inline void copyShort(unsigned char* to, const unsigned char* from, std::size_t n) {
    if (n >= 8) {
        std::uint64_t head, tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + n - 8, sizeof tail);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + n - 8, &tail, sizeof tail);
    } else if (n >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + n - 4, sizeof tail);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + n - 4, &tail, sizeof tail);
    } else {
        const unsigned char first = from[0], middle = from[n / 2], last = from[n - 1];
        to[0] = first;
        to[n / 2] = middle;
        to[n - 1] = last;
    }
}

#ifdef DUMO_BYTE_BLOCKS
using Block = __m128i;

inline Block load(const unsigned char* p) {
    return _mm_loadu_si128(reinterpret_cast<const Block*>(p));
}
inline void store(unsigned char* p, Block b) {
    _mm_storeu_si128(reinterpret_cast<Block*>(p), b);
}
// The `n` (1 to 15) bytes at `p`, then the rest of `after`'s.
inline Block loadShort(const unsigned char* p, std::size_t n, const unsigned char* after) {
    alignas(kBlock) unsigned char buffer[kBlock];
    _mm_store_si128(reinterpret_cast<Block*>(buffer), load(after));
    copyShort(buffer, p, n);
    return _mm_load_si128(reinterpret_cast<const Block*>(buffer));
}
// The first `n` (1 to 15) bytes of `b` to `p`.
inline void storeShort(unsigned char* p, Block b, std::size_t n) {
    alignas(kBlock) unsigned char buffer[kBlock];
    _mm_store_si128(reinterpret_cast<Block*>(buffer), b);
    copyShort(p, buffer, n);
}
inline Block splat(unsigned char c) {
    return _mm_set1_epi8(static_cast<char>(c));
}
inline Block equal(Block b, unsigned char c) {
    return _mm_cmpeq_epi8(b, splat(c));
}
// The bytes from `low` to `high`, where 0 < low <= high < 0x80: moved so that `low` is the
// smallest signed byte, the range is the bytes up to `high`'s new place, and no byte past
// ASCII lands in it.
inline Block within(Block b, unsigned char low, unsigned char high) {
    const Block moved = _mm_add_epi8(b, splat(static_cast<unsigned char>(0x80 - low)));
    return _mm_cmpgt_epi8(splat(static_cast<unsigned char>(0x80 + high - low + 1)), moved);
}
// The bytes outside `low` to `high`: `within` turned over, with the limit on the side that
// can stay in a register. The empty asm hides that the limit is a constant: GCC would turn
// the comparison round and negate it, two instructions more.
inline Block outside(Block b, unsigned char low, unsigned char high) {
    const Block moved = _mm_add_epi8(b, splat(static_cast<unsigned char>(0x80 - low)));
    Block limit = splat(static_cast<unsigned char>(0x80 + high - low));
    asm("" : "+x"(limit));
    return _mm_cmpgt_epi8(moved, limit);
}
// A bit per byte: the byte's top bit.
inline std::uint32_t bitsOf(Block b) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(b));
}
#endif

}  // namespace dumo::engine::blocks
