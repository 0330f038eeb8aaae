// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/keyword_table.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/byte_blocks.h"
#include "engine/session.h"
#include "engine/short_copy.h"

namespace dumo::engine {

namespace {

// Every fragment before the end marker is either one character other than a blank or a
// blank followed by at least three more: the index below relies on it.
constexpr bool fragmentsHaveIndexableShapes() {
    for (std::size_t row = 0; row < kKeywordEndRow; ++row) {
        const std::string_view f = kKeywordTable[row].fragment;
        if (f.size() == 1 ? f[0] == ' ' : f.size() < 4 || f[0] != ' ') return false;
    }
    return true;
}
static_assert(fragmentsHaveIndexableShapes(), "a fragment the keyword index cannot hold");
static_assert(kKeywordEndRow < 255, "rows must fit a byte");
static_assert(std::endian::native == std::endian::little, "heads are read little-endian");

// The bytes at `p` read as one little-endian number of `n` bytes.
constexpr std::uint64_t numberOf(const char* p, std::size_t n) {
    std::uint64_t value = 0;
    for (std::size_t i = n; i-- > 0;) value = value << 8 | static_cast<unsigned char>(p[i]);
    return value;
}

// The first four bytes of a blank-led fragment (never 0: the first is a blank).
constexpr std::uint32_t headOf(const char* p) {
    return static_cast<std::uint32_t>(numberOf(p, 4));
}

constexpr int kSlotBits = 9;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

// The fragments that share one head: the first in table order, then the others.
struct Slot {
    std::uint32_t head = 0;
    std::uint8_t lowest = 0;
    std::uint8_t others = 0;  // into KeywordIndex::rows
    std::uint8_t otherCount = 0;
};

// What a blank-led fragment holds after its head, as the numbers a few reads of the text
// are compared with: its last four bytes when it has at most eight, else its last eight and,
// past twelve, bytes 4 to 11 as well. The head covers the rest.
struct RowKey {
    std::uint64_t tail = 0;
    std::uint64_t middle = 0;
    std::size_t size = 0;
};

// Where the fragments can start. A one-character fragment sets a bit for its character,
// the bits in table order; a blank-led one is found by its head, each head in a slot of
// its own.
struct KeywordIndex {
    std::uint32_t multiplier = 0;
    std::array<std::uint64_t, 256> singleBit{};
    std::array<std::uint8_t, 64> rowOfBit{};
    std::array<Slot, kSlots> slots{};
    std::array<std::uint8_t, kKeywordEndRow> rows{};
    std::array<RowKey, kKeywordEndRow> keys{};
};

constexpr std::size_t slotOf(std::uint32_t head, std::uint32_t multiplier) {
    return (head * multiplier) >> (32 - kSlotBits);
}

// A multiplier that gives every distinct head its own slot.
constexpr std::uint32_t findMultiplier() {
    for (std::uint32_t m = 0x9E3779B1u;; m += 2) {
        std::array<std::uint32_t, kSlots> taken{};
        bool clash = false;
        for (std::size_t row = 0; row < kKeywordEndRow && !clash; ++row) {
            const std::string_view f = kKeywordTable[row].fragment;
            if (f.size() == 1) continue;
            const std::uint32_t head = headOf(f.data());
            auto& slot = taken[slotOf(head, m)];
            clash = slot != 0 && slot != head;
            slot = head;
        }
        if (!clash) return m;
    }
}

constexpr RowKey keyOf(std::string_view f) {
    RowKey key;
    key.size = f.size();
    if (f.size() <= 8) {
        key.tail = numberOf(f.data() + f.size() - 4, 4);
    } else {
        key.tail = numberOf(f.data() + f.size() - 8, 8);
        if (f.size() > 12) key.middle = numberOf(f.data() + 4, 8);
    }
    return key;
}

constexpr KeywordIndex buildIndex() {
    KeywordIndex index;
    index.multiplier = findMultiplier();
    std::size_t bits = 0;
    for (std::size_t row = 0; row < kKeywordEndRow; ++row) {
        const std::string_view f = kKeywordTable[row].fragment;
        if (f.size() == 1) {
            auto& bit = index.singleBit[static_cast<unsigned char>(f[0])];
            if (bit != 0) continue;  // an earlier row has the same character
            if (bits == 64) throw "more than 64 one-character fragments";
            index.rowOfBit[bits] = static_cast<std::uint8_t>(row);
            bit = std::uint64_t{1} << bits++;
            continue;
        }
        index.keys[row] = keyOf(f);
        Slot& slot = index.slots[slotOf(headOf(f.data()), index.multiplier)];
        if (slot.head == 0) {
            slot.head = headOf(f.data());
            slot.lowest = static_cast<std::uint8_t>(row);
        } else {
            ++slot.otherCount;
        }
    }
    std::size_t next = 0;
    for (Slot& slot : index.slots) {
        slot.others = static_cast<std::uint8_t>(next);
        next += slot.otherCount;
        slot.otherCount = 0;
    }
    for (std::size_t row = 0; row < kKeywordEndRow; ++row) {
        const std::string_view f = kKeywordTable[row].fragment;
        if (f.size() == 1) continue;
        Slot& slot = index.slots[slotOf(headOf(f.data()), index.multiplier)];
        if (slot.lowest != row)
            index.rows[slot.others + slot.otherCount++] = static_cast<std::uint8_t>(row);
    }
    return index;
}

constexpr KeywordIndex kIndex = buildIndex();

// The reads of RowKey reach no further into a fragment than this.
static_assert(std::all_of(kKeywordTable.begin(), kKeywordTable.end(),
                          [](const KeywordRow& r) { return r.fragment.size() <= 20; }),
              "a fragment too long for its key");

// Whether the text goes on as the fragment of `key` after its head: `rest` is the text
// after the head, `left` the characters from the blank on. The reads stay between the
// blank's next byte and the fragment's end.
inline bool continuesAs(const RowKey& key, const char* rest, std::size_t left) {
    if (key.size > left) return false;
    if (key.size <= 8)
        return key.size <= 4 || short_copy::load<std::uint32_t>(rest + key.size - 8) == key.tail;
    return short_copy::load<std::uint64_t>(rest + key.size - 12) == key.tail &&
           (key.size <= 12 || short_copy::load<std::uint64_t>(rest) == key.middle);
}

// The first of the slot's other rows below `best` that the text goes on as; or `best`.
[[gnu::noinline]] std::size_t otherRowInSlot(const Slot& slot, const char* rest, std::size_t left,
                                             std::size_t best) {
    for (std::size_t e = slot.others; e < slot.others + slot.otherCount; ++e) {
        const std::size_t row = kIndex.rows[e];
        if (row >= best) break;
        if (continuesAs(kIndex.keys[row], rest, left)) return row;
    }
    return best;
}

// The first blank-led row below `best` that starts with `head` (a blank and the three
// characters after it) and goes on with `rest`, where `left` characters from the blank on
// are in the text; or `best`.
inline std::size_t blankLedRow(std::uint32_t head, const char* rest, std::size_t left,
                               std::size_t best) {
    const Slot& slot = kIndex.slots[slotOf(head, kIndex.multiplier)];
    if (slot.head != head || slot.lowest >= best) return best;
    if (continuesAs(kIndex.keys[slot.lowest], rest, left)) return slot.lowest;
    return slot.otherCount == 0 ? best : otherRowInSlot(slot, rest, left, best);
}

// The bytes the one-character fragments are, as one range of ASCII without 0, so that a
// stretch of the line with no byte in the range holds none of them.
struct ByteRange {
    unsigned char low = 255;
    unsigned char high = 0;
};
constexpr ByteRange kSingleRange = [] {
    ByteRange r;
    for (std::size_t row = 0; row < kKeywordEndRow; ++row) {
        const std::string_view f = kKeywordTable[row].fragment;
        if (f.size() != 1) continue;
        r.low = std::min(r.low, static_cast<unsigned char>(f[0]));
        r.high = std::max(r.high, static_cast<unsigned char>(f[0]));
    }
    return r;
}();
static_assert(0 < kSingleRange.low && kSingleRange.low <= kSingleRange.high &&
                  kSingleRange.high < 0x80,
              "the one-character fragments are no range of ASCII without 0");
static_assert('0' <= kSingleRange.low && kSingleRange.high <= '9',
              "a line without digits must hold no one-character fragment");

// The row a blank before the text starts, below `best`.
inline std::size_t leadingRow(std::string_view text, std::size_t best) {
    if (text.size() < 3) return best;
    const std::uint32_t head = text.size() >= 4
                                   ? short_copy::load<std::uint32_t>(text.data()) << 8 | ' '
                                   : headOf(std::array{' ', text[0], text[1], text[2]}.data());
    return blankLedRow(head, text.data() + 3, text.size() + 1, best);
}

// The first row below `best` that the blanks in `blanks` lead, bit j being a blank at
// `base` + j: only a blank with three characters after it can lead a fragment.
[[gnu::always_inline]] inline std::size_t rowAtBlanks(std::string_view text, std::size_t base,
                                                      std::uint64_t blanks, std::size_t best) {
    const std::size_t size = text.size();
    if (size < base + 4) return best;
    if (const std::size_t starts = size - 3 - base; starts < 64)
        blanks &= (std::uint64_t{1} << starts) - 1;
    for (; blanks != 0; blanks &= blanks - 1) {
        const std::size_t at = base + static_cast<unsigned>(std::countr_zero(blanks));
        const auto head = short_copy::load<std::uint32_t>(text.data() + at);
        best = blankLedRow(head, text.data() + at + 4, size - at, best);
    }
    return best;
}

// The first one-character row below `best`.
std::size_t singleRow(std::string_view text, std::size_t best) {
    std::uint64_t singles = 0;
    for (const char c : text) singles |= kIndex.singleBit[static_cast<unsigned char>(c)];
    if (singles == 0) return best;
    return std::min<std::size_t>(
        best, kIndex.rowOfBit[static_cast<std::size_t>(std::countr_zero(singles))]);
}

// The blanks of up to 64 bytes at `p`, bit j for byte j, and whether one of them may be a
// one-character fragment.
struct Window {
    std::uint64_t blanks = 0;
    bool maybeSingles = false;
};

[[gnu::always_inline]] inline Window windowAt(const char* p, std::size_t n) {
    const auto* const bytes = reinterpret_cast<const unsigned char*>(p);
    Window w;
#ifdef DUMO_BYTE_BLOCKS
    blocks::Block singles = _mm_setzero_si128();
    const auto mark = [&](blocks::Block b, std::size_t at) {
        w.blanks |= std::uint64_t{blocks::bitsOf(blocks::equal(b, ' '))} << at;
        singles = _mm_or_si128(singles, blocks::within(b, kSingleRange.low, kSingleRange.high));
    };
    std::size_t at = 0;
    for (; at + blocks::kBlock <= n; at += blocks::kBlock) mark(blocks::load(bytes + at), at);
    alignas(blocks::kBlock) static constexpr unsigned char kZeros[blocks::kBlock] = {};
    if (at < n) mark(blocks::loadShort(bytes + at, n - at, kZeros), at);  // zeros mark nothing
    w.maybeSingles = blocks::bitsOf(singles) != 0;
#else
    for (std::size_t at = 0; at < n; ++at) {
        w.blanks |= std::uint64_t{bytes[at] == ' '} << at;
        w.maybeSingles |= bytes[at] >= kSingleRange.low && bytes[at] <= kSingleRange.high;
    }
#endif
    return w;
}

// The first row whose fragment occurs in the text, with `blankBefore` read as if a blank
// stood before it: the blanks found 64 bytes at a time.
template <bool blankBefore>
std::size_t firstRowIn(std::string_view text) {
    std::size_t best = blankBefore ? leadingRow(text, kKeywordEndRow) : kKeywordEndRow;
    bool maybeSingles = false;
    for (std::size_t base = 0; base < text.size(); base += 64) {
        const Window w =
            windowAt(text.data() + base, std::min<std::size_t>(64, text.size() - base));
        maybeSingles |= w.maybeSingles;
        best = rowAtBlanks(text, base, w.blanks, best);
    }
    return maybeSingles ? singleRow(text, best) : best;
}

// findKeywordRowAfterBlank for a line that markLine marked, built into its callers.
[[gnu::always_inline]] inline std::size_t markedRowAfterBlank(std::string_view line,
                                                              const LineMarks& marks) {
    if (line.size() > kMarkedBytes) return firstRowIn<true>(line);
    std::size_t best = leadingRow(line, kKeywordEndRow);
    if (line.size() <= 64) {  // most lines: one word of blanks
        best = rowAtBlanks(line, 0, marks.blanks[0], best);
    } else {
        for (std::size_t k = 0; 64 * k < line.size(); ++k)
            best = rowAtBlanks(line, 64 * k, marks.blanks[k], best);
    }
    return marks.hasDigit ? singleRow(line, best) : best;
}

void setFoundRow(Session& session, std::size_t row) {
    auto& st = session.state;
    const KeywordRow& found = kKeywordTable[row];
    st.matchedFragment = found.fragment;
    st.keywordTopic = found.topic;
    if (row != kKeywordEndRow) st.topicCode = found.topic;
}

}  // namespace

std::size_t findKeywordRow(std::string_view text) {
    return firstRowIn<false>(text);
}

std::size_t findKeywordRowAfterBlank(std::string_view line) {
    return firstRowIn<true>(line);
}

std::size_t findKeywordRowAfterBlank(std::string_view line, const LineMarks& marks) {
    return markedRowAfterBlank(line, marks);
}

void scanKeywords(Session& session, std::string_view line, const LineMarks& marks) {
    setFoundRow(session, markedRowAfterBlank(line, marks));
}

}  // namespace dumo::engine
