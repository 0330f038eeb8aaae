// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/keyword_table.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/session.h"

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

// The first four bytes of a blank-led fragment (never 0: the first is a blank).
constexpr std::uint32_t headOf(const char* p) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}

constexpr int kSlotBits = 9;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

// The fragments that share one head, in table order.
struct Slot {
    std::uint32_t head = 0;
    std::uint8_t first = 0;  // into KeywordIndex::rows
    std::uint8_t count = 0;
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
        } else {
            const std::uint32_t head = headOf(f.data());
            Slot& slot = index.slots[slotOf(head, index.multiplier)];
            slot.head = head;
            ++slot.count;
        }
    }
    std::size_t next = 0;
    for (Slot& slot : index.slots) {
        slot.first = static_cast<std::uint8_t>(next);
        next += slot.count;
        slot.count = 0;
    }
    for (std::size_t row = 0; row < kKeywordEndRow; ++row) {
        const std::string_view f = kKeywordTable[row].fragment;
        if (f.size() == 1) continue;
        Slot& slot = index.slots[slotOf(headOf(f.data()), index.multiplier)];
        index.rows[slot.first + slot.count++] = static_cast<std::uint8_t>(row);
    }
    return index;
}

constexpr KeywordIndex kIndex = buildIndex();

// The first blank-led row below `best` that matches at `at` (a blank with at least three
// characters after it), or `best`.
std::size_t blankLedRowAt(const char* at, std::size_t left, std::size_t best) {
    std::uint32_t head;
    std::memcpy(&head, at, sizeof head);
    const Slot& slot = kIndex.slots[slotOf(head, kIndex.multiplier)];
    if (slot.head != head) return best;
    for (std::size_t e = slot.first; e < slot.first + slot.count; ++e) {
        const std::size_t row = kIndex.rows[e];
        if (row >= best) break;
        const std::string_view f = kKeywordTable[row].fragment;
        if (f.size() <= left && std::equal(f.begin() + 4, f.end(), at + 4)) return row;
    }
    return best;
}

}  // namespace

std::size_t findKeywordRow(std::string_view text) {
    const char* const data = text.data();
    const std::size_t size = text.size();
    // One pass: every byte may be a one-character fragment; a blank with at least three
    // characters after it may start a blank-led one (they are four characters or more).
    std::uint64_t singles = 0;
    std::size_t blankLed = kKeywordEndRow;
    const std::size_t lastStart = size >= 4 ? size - 4 : 0;
    for (std::size_t at = 0; at < size; ++at) {
        const char c = data[at];
        singles |= kIndex.singleBit[static_cast<unsigned char>(c)];
        if (c == ' ' && at <= lastStart && size >= 4)
            blankLed = blankLedRowAt(data + at, size - at, blankLed);
    }
    const std::size_t single =
        singles != 0 ? kIndex.rowOfBit[static_cast<std::size_t>(std::countr_zero(singles))]
                     : kKeywordEndRow;
    return single < blankLed ? single : blankLed;
}

void scanKeywords(Session& session) {
    auto& st = session.state;
    const std::size_t row = findKeywordRow(st.message);
    const KeywordRow& found = kKeywordTable[row];
    st.matchedFragment = found.fragment;
    st.keywordTopic = found.topic;
    if (row != kKeywordEndRow) st.topicCode = found.topic;
}

}  // namespace dumo::engine
