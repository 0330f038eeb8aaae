// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/line_marks.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/byte_blocks.h"
#include "engine/character_classes.h"
#include "engine/line_blocks.h"

namespace dumo::engine {

static_assert(std::endian::native == std::endian::little, "blanks are stored little-endian");

namespace {
void addPacked(LineMarks& marks, std::uint64_t packed) {
    marks.punctuationAndDigits += static_cast<int>(packed & kCounterMask);
    marks.vowels += static_cast<int>((packed >> kVowelShift) & kCounterMask);
    marks.hasDigit |= ((packed >> kDigitShift) & kCounterMask) != 0;
    marks.hasQ |= (packed >> kQShift) != 0;
}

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
void storeMarkedBlanks(BlankBits& blanks, std::size_t at, std::uint32_t bits) {
    const auto piece = static_cast<std::uint16_t>(bits);
    std::memcpy(reinterpret_cast<unsigned char*>(blanks.data()) + at / 8, &piece, sizeof piece);
}
void storeBlanks(BlankBits& blanks, std::size_t at, std::uint32_t bits) {
    if (at < kMarkedBytes) storeMarkedBlanks(blanks, at, bits);
}

#ifdef DUMO_BYTE_BLOCKS
// With `marked`, the line is at most kMarkedBytes long: every block notes its blanks and
// no counter can overflow, neither a block's byte counters nor the packed counters of the
// bytes through the tables.
static_assert(kMarkedBytes / blocks::kBlock + 1 <= 255);
static_assert(kMarkedBytes <= kCounterMask);
template <bool lowerInPlace, typename Blocks, bool marked>
[[gnu::always_inline]] inline LineMarks inBlocks(const Line line) {
    constexpr std::size_t kBlock = blocks::kBlock;
    LineMarks marks;
    typename Blocks::Counters k;
    Counts counts;
    std::uint64_t tablesPacked = 0;  // what the bytes through the tables counted
    LineMarks longLineTables;        // the same in a longer line, unpacked at each stretch
    bool tablesTripled = false;
    const auto throughTablesAt = [&](std::size_t at, std::size_t to) {
        const StretchMarks m =
            throughTables(line.edition, line.text, line.upper, lowerInPlace, at, to);
        if constexpr (marked) {
            tablesPacked += m.packed;
        } else {
            addPacked(longLineTables, m.packed);
        }
        tablesTripled |= m.tripled;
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
        blocks::store(line.upper + at, Blocks::step(k, c, letterBit, bits));
        if constexpr (marked) {
            storeMarkedBlanks(marks.blanks, at, bits);
        } else {
            storeBlanks(marks.blanks, at, bits);
        }
        if (lowerInPlace) blocks::store(line.text + at, _mm_or_si128(c, letterBit));
        k.lanes += kBlock;
        if constexpr (!marked) {
            // Before a byte counter overflows.
            if (k.lanes == 255 * kBlock) Blocks::addCounters(counts, k);
        }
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
            blocks::store(
                line.upper + start,
                Blocks::step(k, c, letterBit, bits, blocks::load(kFreshFrom + kBlock - done)));
            storeBlanks(marks.blanks, at, bits >> done);
            if (lowerInPlace) blocks::store(line.text + start, _mm_or_si128(c, letterBit));
            k.lanes += left;
        }
    } else if (left > 0) {
        // After the line, bytes past ASCII that differ from each other: in no class (so
        // among the others), no blank, no triple.
        alignas(kBlock) static constexpr unsigned char kAfterLine[kBlock] = {
            0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
            0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F};
        const Block c = blocks::loadShort(line.text + at, left, kAfterLine);
        if ((blocks::bitsOf(c) & ((1u << left) - 1)) != 0) {
            throughTablesAt(at, line.size);
        } else {
            std::uint32_t bits;
            const Block letterBit = letterBitOf(c);
            blocks::storeShort(line.upper + at, Blocks::step(k, c, letterBit, bits), left);
            storeBlanks(marks.blanks, at, bits);
            if (lowerInPlace) blocks::storeShort(line.text + at, _mm_or_si128(c, letterBit), left);
            k.lanes += kBlock;
        }
    }
    // The marks are written last: a store of a byte could change them, for all the compiler
    // knows, and they would be read again after it.
    Blocks::addCounters(counts, k);
    marks.punctuationAndDigits = counts.punctuationAndDigits;
    marks.vowels = counts.vowels;
    Blocks::setFlags(marks, k);
    if (tablesPacked != 0) addPacked(marks, tablesPacked);
    if constexpr (!marked) {
        marks.punctuationAndDigits += longLineTables.punctuationAndDigits;
        marks.vowels += longLineTables.vowels;
        marks.hasDigit |= longLineTables.hasDigit;
        marks.hasQ |= longLineTables.hasQ;
    }
    marks.tripled |= tablesTripled;
    return marks;
}

template <typename Blocks>
[[gnu::always_inline]] inline LineMarks inBlocks(Edition edition, std::string& line,
                                                 std::string& upper, bool lowerInPlace) {
    upper.resize(line.size());
    const Line l = {edition, reinterpret_cast<unsigned char*>(line.data()),
                    reinterpret_cast<unsigned char*>(upper.data()), line.size(), lowerInPlace};
    if (l.size <= kMarkedBytes)
        return lowerInPlace ? inBlocks<true, Blocks, true>(l) : inBlocks<false, Blocks, true>(l);
    return lowerInPlace ? inBlocks<true, Blocks, false>(l) : inBlocks<false, Blocks, false>(l);
}

[[gnu::target("ssse3")]] LineMarks inShuffledBlocks(Edition edition, std::string& line,
                                                    std::string& upper, bool lowerInPlace) {
    return inBlocks<ShuffleBlocks>(edition, line, upper, lowerInPlace);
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
#ifdef DUMO_BYTE_BLOCKS
    if (__builtin_cpu_supports("ssse3"))
        return inShuffledBlocks(edition, line, upper, lowerInPlace);
#endif
    return markLineWithoutShuffles(edition, line, upper, lowerInPlace);
}

LineMarks markLineWithoutShuffles(Edition edition, std::string& line, std::string& upper,
                                  bool lowerInPlace) {
#ifdef DUMO_BYTE_BLOCKS
    return inBlocks<PlainBlocks>(edition, line, upper, lowerInPlace);
#else
    upper.resize(line.size());
    return byteByByte({edition, reinterpret_cast<unsigned char*>(line.data()),
                       reinterpret_cast<unsigned char*>(upper.data()), line.size(), lowerInPlace});
#endif
}

}  // namespace dumo::engine
