// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/line_marks.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "engine/byte_blocks.h"
#include "platform/cp437.h"

namespace dumo::engine {

static_assert(std::endian::native == std::endian::little, "blanks are stored little-endian");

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

// Bytes `from` to `to` (at most 16) of the line one by one through the edition's tables:
// every byte without SSE2, else a block that holds a byte past ASCII. The line's fields come
// as values, which a store of a byte cannot change for all the compiler knows.
StretchMarks throughTables(Edition edition, unsigned char* const text, unsigned char* const upper,
                           bool lowerInPlace, std::size_t from, std::size_t to) {
    const CaseTable& upperTable = upperCaseTable(edition);
    const CaseTable& lowerTable = lowerCaseTable(edition);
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

// The blanks of the 16 bytes from `at` (a multiple of 16), as the two bytes of the little-
// endian words that hold their bits.
void storeBlanks(BlankBits& blanks, std::size_t at, std::uint32_t bits) {
    const auto piece = static_cast<std::uint16_t>(bits);
    if (at < kMarkedBytes)
        std::memcpy(reinterpret_cast<unsigned char*>(blanks.data()) + at / 8, &piece, sizeof piece);
}

#ifdef DUMO_BYTE_BLOCKS
using blocks::Block;

// What the ASCII blocks found so far: counters of a byte a lane (of the lanes that are no
// punctuation or digit, and of the vowels), summed before they can overflow; lanes clear
// where a digit was; lanes set where a Q or a triple was.
struct BlockCounters {
    Block others = _mm_setzero_si128();
    Block vowels = _mm_setzero_si128();
    Block noDigits = _mm_set1_epi8(-1);
    Block qs = _mm_setzero_si128();
    Block tripled = _mm_setzero_si128();
    // The upper case of the block before; at first bytes past ASCII, which equal none of
    // an ASCII block's.
    Block previous = blocks::splat(0x80);
    std::size_t lanes = 0;  // the lanes counted, fresh or not
};

// What the bytes through the tables found, apart from their blanks.
struct TableTotals {
    std::uint64_t packed = 0;
    bool tripled = false;
};

// The byte counters summed in each half of the block and the halves added: the lanes
// counted less the others are the punctuation and digits.
void addCounters(LineMarks& marks, BlockCounters& k) {
    const Block zero = _mm_setzero_si128();
    const Block sums = _mm_or_si128(_mm_sad_epu8(k.others, zero),
                                    _mm_slli_epi64(_mm_sad_epu8(k.vowels, zero), 32));
    const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
                      static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    marks.punctuationAndDigits += static_cast<int>(k.lanes - (both & 0xFFFFFFFF));
    marks.vowels += static_cast<int>(both >> 32);
    k.others = k.vowels = zero;
    k.lanes = 0;
}

// The case of sixteen ASCII bytes `c`: 0x20 in the lanes of letters, the bit that tells a
// letter's two cases apart.
inline Block letterBitOf(Block c) {
    const Block folded = _mm_or_si128(c, blocks::splat(0x20));
    return _mm_andnot_si128(blocks::outside(folded, 'a', 'z'), blocks::splat(0x20));
}

// Sixteen ASCII bytes `c` (or bytes past ASCII, in no class, after a line's end) with their
// letters' bit: counts them and gives their upper case, with the bits of their blanks. Only
// the lanes of `fresh` count: a last block that ends where the line does starts among bytes
// already counted.
inline Block step(BlockCounters& k, Block c, Block letterBit, std::uint32_t& blanks,
                  Block fresh = _mm_set1_epi8(-1)) {
    using blocks::equal, blocks::outside, blocks::splat;
    const Block u = _mm_andnot_si128(letterBit, c);
    blanks = blocks::bitsOf(_mm_and_si128(fresh, equal(c, ' ')));
    // A and E differ in one bit, as I and Y do: each pair is one comparison.
    const Block vowel = _mm_or_si128(_mm_or_si128(equal(_mm_and_si128(u, splat(0xFB)), 'A'),
                                                  equal(_mm_and_si128(u, splat(0xEF)), 'I')),
                                     _mm_or_si128(equal(u, 'O'), equal(u, 'U')));
    // Punctuation and digits are the blank to @ but ' and +, and ^ and _: the bytes
    // outside that range, with those four turned over, are the others.
    const Block turned = _mm_or_si128(_mm_or_si128(equal(c, '\''), equal(c, '+')),
                                      equal(_mm_and_si128(c, splat(0xFE)), '^'));
    const Block other = _mm_xor_si128(outside(c, ' ', '@'), turned);
    k.others = _mm_sub_epi8(k.others, _mm_and_si128(fresh, other));
    k.vowels = _mm_sub_epi8(k.vowels, _mm_and_si128(fresh, vowel));
    k.noDigits = _mm_and_si128(
        k.noDigits, _mm_or_si128(outside(c, '0', '9'), _mm_andnot_si128(fresh, splat(0xFF))));
    k.qs = _mm_or_si128(k.qs, _mm_and_si128(fresh, equal(u, 'Q')));
    // The two characters before each: this block's shifted, the previous block's last.
    const Block before = _mm_or_si128(_mm_slli_si128(u, 1), _mm_srli_si128(k.previous, 15));
    const Block twoBefore = _mm_or_si128(_mm_slli_si128(u, 2), _mm_srli_si128(k.previous, 14));
    k.tripled =
        _mm_or_si128(k.tripled, _mm_and_si128(fresh, _mm_and_si128(_mm_cmpeq_epi8(u, before),
                                                                   _mm_cmpeq_epi8(u, twoBefore))));
    k.previous = u;
    return u;
}

template <bool lowerInPlace>
LineMarks inBlocks(const Line& line) {
    constexpr std::size_t kBlock = blocks::kBlock;
    LineMarks marks;
    BlockCounters k;
    TableTotals tables;
    const auto throughTablesAt = [&](std::size_t at, std::size_t to) {
        const StretchMarks m =
            throughTables(line.edition, line.text, line.upper, lowerInPlace, at, to);
        tables.packed += m.packed;
        tables.tripled |= m.tripled;
        storeBlanks(marks.blanks, at, m.blanks);
    };
    std::size_t at = 0;
    for (; at + kBlock <= line.size; at += kBlock) {
        const Block c = blocks::load(line.text + at);
        if (blocks::bitsOf(c) != 0) {
            throughTablesAt(at, at + kBlock);
            k.previous = blocks::load(line.upper + at);
            continue;
        }
        std::uint32_t bits;
        const Block letterBit = letterBitOf(c);
        blocks::store(line.upper + at, step(k, c, letterBit, bits));
        storeBlanks(marks.blanks, at, bits);
        if (lowerInPlace) blocks::store(line.text + at, _mm_or_si128(c, letterBit));
        k.lanes += kBlock;
        if (k.lanes == 255 * kBlock) addCounters(marks, k);  // before a byte counter overflows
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
            throughTablesAt(at, line.size);
        } else {
            alignas(kBlock) static constexpr unsigned char kFreshFrom[2 * kBlock] = {
                0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
                255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
            std::uint32_t bits;
            const Block letterBit = letterBitOf(c);
            blocks::store(line.upper + start,
                          step(k, c, letterBit, bits, blocks::load(kFreshFrom + kBlock - done)));
            storeBlanks(marks.blanks, at, bits >> done);
            if (lowerInPlace) blocks::store(line.text + start, _mm_or_si128(c, letterBit));
            k.lanes += left;
        }
    } else if (left > 0) {
        // After the line, bytes past ASCII that differ from each other: no punctuation or
        // digit (so among the others), no blank, no triple.
        alignas(kBlock) static constexpr unsigned char kAfterLine[kBlock] = {
            0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
            0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F};
        const Block c = blocks::loadShort(line.text + at, left, kAfterLine);
        if ((blocks::bitsOf(c) & ((1u << left) - 1)) != 0) {
            throughTablesAt(at, line.size);
        } else {
            std::uint32_t bits;
            const Block letterBit = letterBitOf(c);
            blocks::storeShort(line.upper + at, step(k, c, letterBit, bits), left);
            storeBlanks(marks.blanks, at, bits);
            if (lowerInPlace) blocks::storeShort(line.text + at, _mm_or_si128(c, letterBit), left);
            k.lanes += kBlock;
        }
    }
    addCounters(marks, k);
    if (tables.packed != 0) addPacked(marks, tables.packed);
    marks.hasDigit |= blocks::bitsOf(k.noDigits) != 0xFFFF;
    marks.hasQ |= blocks::bitsOf(k.qs) != 0;
    marks.tripled = tables.tripled || blocks::bitsOf(k.tripled) != 0;
    return marks;
}
#else
LineMarks byteByByte(const Line& line) {
    LineMarks marks;
    for (std::size_t at = 0; at < line.size; at += 16) {
        const StretchMarks m = throughTables(line.edition, line.text, line.upper, line.lowerInPlace,
                                             at, std::min(line.size, at + 16));
        addPacked(marks, m.packed);
        marks.tripled |= m.tripled;
        storeBlanks(marks.blanks, at, m.blanks);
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
