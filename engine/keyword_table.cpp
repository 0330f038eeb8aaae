#include "engine/keyword_table.h"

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

constexpr std::uint32_t headOf(const char* p) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}

struct BlankEntry {
    std::uint32_t head = 0;  // the first four bytes, blank included
    std::uint8_t row = 0;
};

constexpr std::uint8_t kNoRow = 255;

// Where the fragments can start: single characters by their byte, blank-led fragments in
// buckets by the character after the blank, each bucket in table order.
struct KeywordIndex {
    std::array<std::uint8_t, 256> singleRow{};
    std::array<std::uint8_t, 257> bucketStart{};
    std::array<BlankEntry, kKeywordEndRow> entries{};
};

constexpr KeywordIndex buildIndex() {
    KeywordIndex index;
    for (auto& r : index.singleRow) r = kNoRow;
    std::array<std::size_t, 256> count{};
    for (std::size_t row = 0; row < kKeywordEndRow; ++row) {
        const std::string_view f = kKeywordTable[row].fragment;
        if (f.size() == 1) {
            auto& single = index.singleRow[static_cast<unsigned char>(f[0])];
            if (single == kNoRow) single = static_cast<std::uint8_t>(row);
        } else {
            ++count[static_cast<unsigned char>(f[1])];
        }
    }
    std::size_t start = 0;
    for (std::size_t b = 0; b < 256; ++b) {
        index.bucketStart[b] = static_cast<std::uint8_t>(start);
        start += count[b];
    }
    index.bucketStart[256] = static_cast<std::uint8_t>(start);
    std::array<std::size_t, 256> filled{};
    for (std::size_t row = 0; row < kKeywordEndRow; ++row) {
        const std::string_view f = kKeywordTable[row].fragment;
        if (f.size() == 1) continue;
        const auto b = static_cast<unsigned char>(f[1]);
        index.entries[index.bucketStart[b] + filled[b]++] = {headOf(f.data()),
                                                             static_cast<std::uint8_t>(row)};
    }
    return index;
}

constexpr KeywordIndex kIndex = buildIndex();

std::uint32_t loadHead(const char* p) {
    std::uint32_t head;
    std::memcpy(&head, p, sizeof head);
    return head;
}
static_assert(std::endian::native == std::endian::little, "headOf assumes little endian");

}  // namespace

std::size_t findKeywordRow(std::string_view text) {
    std::size_t best = kKeywordEndRow;
    const char* const data = text.data();
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c != ' ') {
            const std::uint8_t single = kIndex.singleRow[c];
            if (single < best) best = single;
            continue;
        }
        if (size - i < 4) continue;
        const auto next = static_cast<unsigned char>(data[i + 1]);
        const std::uint32_t head = loadHead(data + i);
        // A bucket is in table order: the first fragment found here is this place's best.
        for (std::size_t e = kIndex.bucketStart[next]; e < kIndex.bucketStart[next + 1]; ++e) {
            const BlankEntry& entry = kIndex.entries[e];
            if (entry.row >= best) break;
            if (entry.head != head) continue;
            const std::string_view f = kKeywordTable[entry.row].fragment;
            if (f.size() <= size - i &&
                std::memcmp(data + i + 4, f.data() + 4, f.size() - 4) == 0) {
                best = entry.row;
                break;
            }
        }
    }
    return best;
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
