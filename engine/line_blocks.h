// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the pass does to a block of 16 ASCII bytes, in two sets of instructions: the SSE2 of
// every x86-64 processor, and SSSE3's byte shuffles where the processor has them. Built
// only where DUMO_BYTE_BLOCKS is (byte_blocks.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "engine/byte_blocks.h"
#include "engine/character_classes.h"
#include "engine/line_marks.h"

#ifdef DUMO_BYTE_BLOCKS
namespace dumo::engine {

using blocks::Block;

// The blocks test a byte of ASCII for punctuation and digits by ranges: from the blank to @
// but ' and +; then ^ and _. They must agree with the lists.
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

// The counts of the blocks summed so far.
struct Counts {
    int punctuationAndDigits = 0;
    int vowels = 0;
};

// The sum of `low`'s sixteen bytes in the low 32 bits, and of `high`'s in the high ones.
inline std::uint64_t laneSums(Block low, Block high) {
    const Block zero = _mm_setzero_si128();
    const Block sums =
        _mm_or_si128(_mm_sad_epu8(low, zero), _mm_slli_epi64(_mm_sad_epu8(high, zero), 32));
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
           static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
}

// The case of sixteen ASCII bytes `c`: 0x20 in the lanes of letters, the bit that tells a
// letter's two cases apart.
inline Block letterBitOf(Block c) {
    const Block folded = _mm_or_si128(c, blocks::splat(0x20));
    return _mm_andnot_si128(blocks::outside(folded, 'a', 'z'), blocks::splat(0x20));
}

// The blocks in the instructions every x86-64 processor has.
struct PlainBlocks {
    // What the ASCII blocks found so far: counters of a byte a lane (of the lanes that are
    // no punctuation or digit, and of the vowels), summed before they can overflow; lanes
    // clear where a digit was; lanes set where a Q or a triple was.
    struct Counters {
        Block others = _mm_setzero_si128();
        Block vowels = _mm_setzero_si128();
        Block noDigits = _mm_set1_epi8(-1);
        Block qs = _mm_setzero_si128();
        Block tripled = _mm_setzero_si128();
        // The upper case of the block before; at first bytes past ASCII, which equal none of
        // an ASCII block's.
        Block previous = blocks::splat(0x80);
        std::size_t lanes = 0;  // the lanes counted since the last sums
    };

    // The byte counters summed in each half of the block and the halves added: the lanes
    // counted less the others are the punctuation and digits.
    static void addCounters(Counts& counts, Counters& k) {
        const Block zero = _mm_setzero_si128();
        const std::uint64_t both = laneSums(k.others, k.vowels);
        counts.punctuationAndDigits += static_cast<int>(k.lanes - (both & 0xFFFFFFFF));
        counts.vowels += static_cast<int>(both >> 32);
        k.others = k.vowels = zero;
        k.lanes = 0;
    }

    static void setFlags(LineMarks& marks, const Counters& k) {
        marks.hasDigit = blocks::bitsOf(k.noDigits) != 0xFFFF;
        marks.hasQ = blocks::bitsOf(k.qs) != 0;
        marks.tripled = blocks::bitsOf(k.tripled) != 0;
    }

    // Sixteen ASCII bytes `c` (or bytes past ASCII, in no class, after a line's end) with
    // their letters' bit: counts them and gives their upper case, with the bits of their
    // blanks. Only the lanes of `fresh` count: a last block that ends where the line does
    // starts among bytes already counted.
    static Block step(Counters& k, Block c, Block letterBit, std::uint32_t& blanks,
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
        k.tripled = _mm_or_si128(k.tripled,
                                 _mm_and_si128(fresh, _mm_and_si128(_mm_cmpeq_epi8(u, before),
                                                                    _mm_cmpeq_epi8(u, twoBefore))));
        k.previous = u;
        return u;
    }
};

// The classes of an ASCII byte as bits of a byte, each bit the bytes whose high half is in
// one set and whose low half is in another, so that a lookup by each half and an and give
// them all: vowels in two bits, punctuation and digits in four, then digits, then Q.
struct HalfSets {
    unsigned char bit;
    std::uint16_t highs, lows;  // bit h or l for a half of value h or l
};
constexpr std::uint16_t halves(std::initializer_list<int> values) {
    std::uint16_t set = 0;
    for (const int v : values) set = static_cast<std::uint16_t>(set | 1u << v);
    return set;
}
inline constexpr unsigned char kVowelBits = 0x03, kPunctuationBits = 0x3C, kDigitBit = 0x40,
                               kQBit = 0x80;
inline constexpr std::array<HalfSets, 8> kHalfSets = {{
    {0x01, halves({4, 6}), halves({1, 5, 9, 15})},      // AEIO aeio
    {0x02, halves({5, 7}), halves({5, 9})},             // UY uy
    {0x04, halves({2, 3}), 0xFFFF & ~halves({7, 11})},  // blank to ?, but ' + 7 ;
    {0x08, halves({3}), halves({7, 11})},               // 7 ;
    {0x10, halves({4}), halves({0})},                   // @
    {0x20, halves({5}), halves({14, 15})},              // ^ _
    {kDigitBit, halves({3}), halves({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
    {kQBit, halves({5, 7}), halves({1})},
}};
consteval std::array<unsigned char, 16> byHalf(bool high) {
    std::array<unsigned char, 16> table{};
    for (const HalfSets& s : kHalfSets)
        for (int h = 0; h < 16; ++h)
            if (((high ? s.highs : s.lows) >> h & 1) != 0)
                table[h] = static_cast<unsigned char>(table[h] | s.bit);
    return table;
}
alignas(16) inline constexpr std::array<unsigned char, 16> kByLowHalf = byHalf(false);
alignas(16) inline constexpr std::array<unsigned char, 16> kByHighHalf = byHalf(true);

constexpr unsigned char classesOf(unsigned char c) {
    return kByLowHalf[c & 15] & kByHighHalf[c >> 4];
}
// Every ASCII byte, in either case, is in the classes the lists give its upper case.
constexpr bool halfSetsMatchTheLists() {
    for (unsigned char c = 0; c < 0x80; ++c) {
        const std::uint64_t counts = kCounts[c >= 'a' && c <= 'z' ? c - 0x20 : c];
        const unsigned char classes = classesOf(c);
        if (((classes & kPunctuationBits) != 0) != ((counts & kCounterMask) == 1)) return false;
        if (((classes & kVowelBits) != 0) != (((counts >> kVowelShift) & 1) == 1)) return false;
        if (((classes & kDigitBit) != 0) != (((counts >> kDigitShift) & 1) == 1)) return false;
        if (((classes & kQBit) != 0) != ((counts >> kQShift) == 1)) return false;
    }
    return true;
}
static_assert(halfSetsMatchTheLists(), "the half sets differ from the lists");
static_assert(std::all_of(kByHighHalf.begin() + 8, kByHighHalf.end(),
                          [](auto b) { return b == 0; }),
              "a byte past ASCII is in a class");

// The blocks with SSSE3's byte shuffles, where the processor has them: one lookup a half
// byte gives every class, and the characters before each come by one alignment.
struct ShuffleBlocks {
    // Counters of a byte a lane, summed before they can overflow; every lane's classes
    // or-ed; lanes set where a triple was.
    struct Counters {
        Block punctuationAndDigits = _mm_setzero_si128();
        Block vowels = _mm_setzero_si128();
        Block classes = _mm_setzero_si128();
        Block tripled = _mm_setzero_si128();
        Block previous = blocks::splat(0x80);  // as PlainBlocks::Counters::previous
        std::size_t lanes = 0;                 // the lanes counted since the last sums
    };

    static void addCounters(Counts& counts, Counters& k) {
        const Block zero = _mm_setzero_si128();
        const std::uint64_t both = laneSums(k.punctuationAndDigits, k.vowels);
        counts.punctuationAndDigits += static_cast<int>(both & 0xFFFFFFFF);
        counts.vowels += static_cast<int>(both >> 32);
        k.punctuationAndDigits = k.vowels = zero;
        k.lanes = 0;
    }

    static void setFlags(LineMarks& marks, const Counters& k) {
        static_assert(kQBit == 0x80 && kDigitBit == 0x40, "the flags are read as top bits");
        marks.hasDigit = blocks::bitsOf(_mm_slli_epi16(k.classes, 1)) != 0;
        marks.hasQ = blocks::bitsOf(k.classes) != 0;
        marks.tripled = blocks::bitsOf(k.tripled) != 0;
    }

    // As PlainBlocks::step.
    [[gnu::target("ssse3")]] static Block step(Counters& k, Block c, Block letterBit,
                                               std::uint32_t& blanks,
                                               Block fresh = _mm_set1_epi8(-1)) {
        using blocks::equal, blocks::splat;
        const Block u = _mm_andnot_si128(letterBit, c);
        blanks = blocks::bitsOf(_mm_and_si128(fresh, equal(c, ' ')));
        const Block low = _mm_and_si128(c, splat(0x0F));
        const Block high = _mm_and_si128(_mm_srli_epi16(c, 4), splat(0x0F));
        const Block classes = _mm_and_si128(
            fresh, _mm_and_si128(_mm_shuffle_epi8(blocks::load(kByLowHalf.data()), low),
                                 _mm_shuffle_epi8(blocks::load(kByHighHalf.data()), high)));
        const Block one = splat(1);
        k.punctuationAndDigits =
            _mm_add_epi8(k.punctuationAndDigits,
                         _mm_min_epu8(_mm_and_si128(classes, splat(kPunctuationBits)), one));
        k.vowels =
            _mm_add_epi8(k.vowels, _mm_min_epu8(_mm_and_si128(classes, splat(kVowelBits)), one));
        k.classes = _mm_or_si128(k.classes, classes);
        const Block before = _mm_alignr_epi8(u, k.previous, 15);
        const Block twoBefore = _mm_alignr_epi8(u, k.previous, 14);
        k.tripled = _mm_or_si128(k.tripled,
                                 _mm_and_si128(fresh, _mm_and_si128(_mm_cmpeq_epi8(u, before),
                                                                    _mm_cmpeq_epi8(u, twoBefore))));
        k.previous = u;
        return u;
    }
};

}  // namespace dumo::engine
#endif
