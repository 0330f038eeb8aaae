// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/line_marks.h"

#include <algorithm>
#include <string_view>

#include "engine/byte_blocks.h"
#include "platform/cp437.h"

namespace dumo::engine {

namespace {
constexpr std::string_view kDigits = "1234567890";
constexpr std::string_view kVowels = "AEIOUY";
constexpr std::string_view kPunctuation = " !£$%&/()=  ?^*#@-_.:,;<>\""_cp;

// What each byte adds to the four counters, packed in one number: punctuation and digits
// from bit 0, vowels from bit 16, digits again from bit 32, Qs from bit 48, summed over at
// most 2^16 - 1 characters at a time so that no counter runs into the next.
constexpr int kVowelShift = 16;
constexpr int kDigitShift = 32;
constexpr int kQShift = 48;
constexpr std::uint64_t kCounterMask = (std::uint64_t{1} << kVowelShift) - 1;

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
constexpr std::array<std::uint64_t, 256> kCounts = makeCounts();

void addPacked(LineMarks& marks, std::uint64_t packed) {
    marks.punctuationAndDigits += static_cast<int>(packed & kCounterMask);
    marks.vowels += static_cast<int>((packed >> kVowelShift) & kCounterMask);
    marks.hasDigit |= ((packed >> kDigitShift) & kCounterMask) != 0;
    marks.hasQ |= (packed >> kQShift) != 0;
}

// The blocks test a byte of ASCII for punctuation and digits by ranges: from the blank to @
// but ' and +; then ^ and _. They must agree with the lists above.
constexpr bool blockClassesMatchTheLists() {
    for (unsigned char u = 0; u < 0x80; ++u) {
        const bool punctuationOrDigit =
            (u >= ' ' && u <= '@' && u != '\'' && u != '+') || (u & 0xFE) == '^';
        if (punctuationOrDigit != ((kCounts[u] & kCounterMask) == 1)) return false;
        if ((u >= '0' && u <= '9') != (((kCounts[u] >> kDigitShift) & 1) == 1)) return false;
    }
    return '^' % 2 == 0 && '_' == '^' + 1;
}
static_assert(blockClassesMatchTheLists(), "the blocks' character classes differ from the lists");
static_assert(kVowels == "AEIOUY", "the blocks test these six vowels");

using CaseTable = std::array<unsigned char, 256>;

// The line, its upper case being written, and what the pass does to them. Plain pointers:
// a store through the strings' own could change their fields.
struct Line {
    Edition edition;
    unsigned char* text;
    unsigned char* upper;
    std::size_t size;
    bool lowerInPlace;
};

// What a stretch of at most 16 bytes holds; returned, not stored, so that the compiler
// keeps the block loop's counters in registers.
struct StretchMarks {
    std::uint64_t packed = 0;  // the four counters, as kCounts adds them
    std::uint32_t blanks = 0;  // bit j for a blank at the stretch's byte j
    bool tripled = false;
};

// Bytes `from` to `to` (at most 16) one by one through the edition's tables: every byte
// without SSE2, else a block that holds a byte past ASCII.
StretchMarks throughTables(const Line& line, std::size_t from, std::size_t to) {
    const CaseTable& upperTable = upperCaseTable(line.edition);
    const CaseTable& lowerTable = lowerCaseTable(line.edition);
    // Copied, as a store of a byte could change them for all the compiler knows.
    unsigned char* const text = line.text;
    unsigned char* const upper = line.upper;
    const bool lowerInPlace = line.lowerInPlace;
    StretchMarks m;
    int before = from >= 1 ? upper[from - 1] : -1;  // -1 equals no byte
    int twoBefore = from >= 2 ? upper[from - 2] : -1;
    for (std::size_t i = from; i < to; ++i) {
        const unsigned char u = upperTable[text[i]];
        upper[i] = u;
        if (lowerInPlace) text[i] = lowerTable[u];
        m.packed += kCounts[u];
        m.tripled |= u == before && u == twoBefore;
        twoBefore = before;
        before = u;
        m.blanks |= std::uint32_t{u == ' '} << (i - from);
    }
    return m;
}

void addBlanks(BlankBits& blanks, std::size_t at, std::uint32_t bits) {
    if (at < kMarkedBytes) blanks[at / 64] |= std::uint64_t{bits} << (at % 64);
}

#ifdef DUMO_BYTE_BLOCKS
using blocks::Block;

// What the ASCII blocks found so far: counters of a byte a lane, summed before they can
// overflow, and lanes set where a digit, a Q or a triple was.
struct BlockCounters {
    Block punctuationAndDigits = _mm_setzero_si128();
    Block vowels = _mm_setzero_si128();
    Block digits = _mm_setzero_si128();
    Block qs = _mm_setzero_si128();
    Block tripled = _mm_setzero_si128();
    // The upper case of the block before; at first bytes past ASCII, which equal none of
    // an ASCII block's.
    Block previous = blocks::splat(0x80);
    int blocks = 0;
};

// The two byte counters in the places of the packed counters: summed in each half of the
// block, shifted, and the halves added.
void addCounters(LineMarks& marks, BlockCounters& k) {
    const Block zero = _mm_setzero_si128();
    const Block packed = _mm_or_si128(_mm_sad_epu8(k.punctuationAndDigits, zero),
                                      _mm_slli_epi64(_mm_sad_epu8(k.vowels, zero), kVowelShift));
    addPacked(marks, static_cast<std::uint64_t>(_mm_cvtsi128_si64(packed)) +
                         static_cast<std::uint64_t>(
                             _mm_cvtsi128_si64(_mm_unpackhi_epi64(packed, packed))));
    k.punctuationAndDigits = k.vowels = zero;
    k.blocks = 0;
}

// Sixteen ASCII bytes `c` (or bytes past ASCII, in no class, after a line's end): counts
// their upper case `u` and gives it, with the bits of its blanks. Only the lanes of `fresh`
// count: a last block that ends where the line does starts among bytes already counted.
inline Block step(BlockCounters& k, Block c, std::uint32_t& blanks,
                  Block fresh = _mm_set1_epi8(-1)) {
    using blocks::equal, blocks::within, blocks::splat;
    const Block u = _mm_sub_epi8(c, _mm_and_si128(within(c, 'a', 'z'), splat(0x20)));
    blanks = blocks::bitsOf(_mm_and_si128(fresh, equal(u, ' ')));
    const Block vowel = _mm_or_si128(_mm_or_si128(_mm_or_si128(equal(u, 'A'), equal(u, 'E')),
                                                  _mm_or_si128(equal(u, 'I'), equal(u, 'O'))),
                                     _mm_or_si128(equal(u, 'U'), equal(u, 'Y')));
    const Block punctuationOrDigit = _mm_or_si128(
        _mm_andnot_si128(_mm_or_si128(equal(u, '\''), equal(u, '+')), within(u, ' ', '@')),
        equal(_mm_and_si128(u, splat(0xFE)), '^'));
    k.punctuationAndDigits =
        _mm_sub_epi8(k.punctuationAndDigits, _mm_and_si128(fresh, punctuationOrDigit));
    k.vowels = _mm_sub_epi8(k.vowels, _mm_and_si128(fresh, vowel));
    k.digits = _mm_or_si128(k.digits, _mm_and_si128(fresh, within(u, '0', '9')));
    k.qs = _mm_or_si128(k.qs, _mm_and_si128(fresh, equal(u, 'Q')));
    // The two characters before each: this block's shifted, the previous block's last.
    const Block before = _mm_or_si128(_mm_slli_si128(u, 1), _mm_srli_si128(k.previous, 15));
    const Block twoBefore = _mm_or_si128(_mm_slli_si128(u, 2), _mm_srli_si128(k.previous, 14));
    k.tripled =
        _mm_or_si128(k.tripled, _mm_and_si128(fresh, _mm_and_si128(_mm_cmpeq_epi8(u, before),
                                                                   _mm_cmpeq_epi8(u, twoBefore))));
    k.previous = u;
    ++k.blocks;
    return u;
}

Block lowerOf(Block u) {
    return _mm_add_epi8(u, _mm_and_si128(blocks::within(u, 'A', 'Z'), blocks::splat(0x20)));
}

template <bool lowerInPlace>
LineMarks inBlocks(const Line& line) {
    constexpr std::size_t kBlock = blocks::kBlock;
    LineMarks marks;
    BlockCounters k;
    const auto addStretch = [&](std::size_t at, const StretchMarks& m) {
        addPacked(marks, m.packed);
        marks.tripled |= m.tripled;
        addBlanks(marks.blanks, at, m.blanks);
    };
    std::size_t at = 0;
    for (; at + kBlock <= line.size; at += kBlock) {
        const Block c = blocks::load(line.text + at);
        if (blocks::bitsOf(c) != 0) {
            addStretch(at, throughTables(line, at, at + kBlock));
            k.previous = blocks::load(line.upper + at);
            continue;
        }
        std::uint32_t bits;
        const Block u = step(k, c, bits);
        addBlanks(marks.blanks, at, bits);
        blocks::store(line.upper + at, u);
        if (lowerInPlace) blocks::store(line.text + at, lowerOf(u));
        if (k.blocks == 255) addCounters(marks, k);  // before a byte counter overflows
    }
    const std::size_t left = line.size - at;
    if (left >= 1 && left <= kBlock - 2 && at >= kBlock) {
        // The last 16 bytes of the line, the first `done` of them counted already: as an
        // ASCII block rewritten, they give the same bytes again (the upper case of the
        // lower case is the upper case). The fresh bytes' triples end two lanes in or more,
        // within this block.
        const std::size_t done = kBlock - left, start = line.size - kBlock;
        const Block c = blocks::load(line.text + start);
        if (blocks::bitsOf(c) != 0) {
            addStretch(at, throughTables(line, at, line.size));
        } else {
            alignas(kBlock) static constexpr unsigned char kFreshFrom[2 * kBlock] = {
                0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
                255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
            std::uint32_t bits;
            const Block u = step(k, c, bits, blocks::load(kFreshFrom + kBlock - done));
            addBlanks(marks.blanks, at, bits >> done);
            blocks::store(line.upper + start, u);
            if (lowerInPlace) blocks::store(line.text + start, lowerOf(u));
        }
    } else if (left > 0) {
        // After the line, bytes past ASCII that differ from each other: in no class, no
        // blank, no triple.
        alignas(kBlock) static constexpr unsigned char kAfterLine[kBlock] = {
            0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
            0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F};
        const Block c = blocks::loadShort(line.text + at, left, kAfterLine);
        if ((blocks::bitsOf(c) & ((1u << left) - 1)) != 0) {
            addStretch(at, throughTables(line, at, line.size));
        } else {
            std::uint32_t bits;
            const Block u = step(k, c, bits);
            addBlanks(marks.blanks, at, bits);
            blocks::storeShort(line.upper + at, u, left);
            if (lowerInPlace) blocks::storeShort(line.text + at, lowerOf(u), left);
        }
    }
    addCounters(marks, k);
    marks.hasDigit |= blocks::bitsOf(k.digits) != 0;
    marks.hasQ |= blocks::bitsOf(k.qs) != 0;
    marks.tripled |= blocks::bitsOf(k.tripled) != 0;
    return marks;
}
#else
LineMarks byteByByte(const Line& line) {
    LineMarks marks;
    for (std::size_t at = 0; at < line.size; at += 16) {
        const StretchMarks m = throughTables(line, at, std::min(line.size, at + 16));
        addPacked(marks, m.packed);
        marks.tripled |= m.tripled;
        addBlanks(marks.blanks, at, m.blanks);
    }
    return marks;
}
#endif
}  // namespace

LineMarks markLine(Edition edition, std::string& line, std::string& upper, bool lowerInPlace) {
    upper.resize(line.size());
    const Line l = {edition, reinterpret_cast<unsigned char*>(line.data()),
                    reinterpret_cast<unsigned char*>(upper.data()), line.size(), lowerInPlace};
#ifdef DUMO_BYTE_BLOCKS
    return lowerInPlace ? inBlocks<true>(l) : inBlocks<false>(l);
#else
    return byteByByte(l);
#endif
}

}  // namespace dumo::engine
