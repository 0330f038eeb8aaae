// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "engine/keyword_table.h"
#include "support/test_session.h"

namespace dumo::engine {

namespace {
// The scan as the table reads: row after row, a plain substring search each.
std::size_t naiveKeywordRow(std::string_view text) {
    std::size_t row = 0;
    for (; row < kKeywordTable.size(); ++row) {
        const KeywordRow& r = kKeywordTable[row];
        if (isKeywordEndMarker(r.fragment, r.topic)) break;
        if (text.find(r.fragment) != std::string_view::npos) break;
    }
    return row;
}

// Messages as the scan receives them (a blank, then upper case) made of the table's own
// words, near misses, digits, accented bytes and stray characters.
std::string randomMessage(std::mt19937& gen) {
    std::uniform_int_distribution<std::size_t> rowOf(0, kKeywordEndRow - 1);
    std::uniform_int_distribution<int> kindOf(0, 9), small(0, 5), letter('A', 'Z');
    constexpr std::string_view kOdd = "0123456789\x85\x8A\x82\x8D\x95\x97\xB7\xD4\xDE!?.,'@";
    std::uniform_int_distribution<std::size_t> oddOf(0, kOdd.size() - 1);
    std::string m = " ";
    const int words = small(gen) + small(gen);
    for (int w = 0; w < words; ++w) {
        const std::string_view f = kKeywordTable[rowOf(gen)].fragment;
        const std::string_view core = f.substr(f.front() == ' ' ? 1 : 0);
        switch (kindOf(gen)) {
            case 0:
            case 1:
            case 2:
                m += core;  // whole, perhaps without its final blank
                for (int i = small(gen) / 2; i > 0; --i) m += static_cast<char>(letter(gen));
                break;
            case 3:
                m += core.substr(0, core.size() > 2 ? core.size() - 1 : core.size());  // near miss
                break;
            case 4:
                m += static_cast<char>(letter(gen));
                m += core;  // not at the start of a word
                break;
            case 5:
                m += kOdd[oddOf(gen)];
                break;
            default:
                for (int i = small(gen) + 1; i > 0; --i) m += static_cast<char>(letter(gen));
        }
        if (kindOf(gen) < 8) m += ' ';
        if (kindOf(gen) == 0) m += ' ';
    }
    if (!m.empty() && m.back() == ' ' && kindOf(gen) < 7) m.pop_back();
    return m;
}

// The scan given the marks of the line's one pass, as the analysis gives them: the line is
// in upper case already, so edition A leaves it as it is (its accented bytes too).
std::size_t markedRowAfterBlank(std::string_view line) {
    std::string text(line), upper;
    return findKeywordRowAfterBlank(line, markLine(Edition::A, text, upper, false));
}

// The session's scan of `line`, given its marks as markedRowAfterBlank gives them.
void scanMarked(Session& session, std::string_view line) {
    std::string text(line), upper;
    scanKeywords(session, line, markLine(Edition::A, text, upper, false));
}

// The line with a blank before it, built by appending: GCC 12 at -O3 takes
// " " + std::string(...) for an overlapping copy (-Wrestrict).
std::string afterBlank(std::string_view line) {
    std::string text = " ";
    text.append(line);
    return text;
}
}  // namespace

TEST(KeywordScan, OnePassFindsTheSameRowAsTheRowByRowScan) {
    std::mt19937 gen(1997);
    int matched = 0;
    std::set<std::size_t> rowsFound;
    for (int i = 0; i < 20000; ++i) {
        const std::string m = randomMessage(gen);
        const std::size_t expected = naiveKeywordRow(m);
        ASSERT_EQ(findKeywordRow(m), expected) << '"' << m << '"';
        ASSERT_EQ(findKeywordRowAfterBlank(m), naiveKeywordRow(afterBlank(m))) << '"' << m << '"';
        ASSERT_EQ(markedRowAfterBlank(m), naiveKeywordRow(afterBlank(m))) << '"' << m << '"';
        if (expected != kKeywordEndRow) ++matched;
        rowsFound.insert(expected);
    }
    // The set must exercise both outcomes well.
    EXPECT_GT(matched, 4000);
    EXPECT_LT(matched, 18000);
    EXPECT_GT(rowsFound.size(), 90u);
}

// Every fragment, whole and without its last character, set into lines of blanks, words
// and digits 4, 6 and 8 (which no row holds) at every place, the line cut after it or not.
TEST(KeywordScan, EveryFragmentAtEveryPlaceFindsTheRowByRowScansRow) {
    const std::string filler = " OGGI HO 4 E 6 GIORNI  PER 8 VOLTE A CAS DI NONA ";
    int lines = 0;
    for (std::size_t row = 0; row < kKeywordEndRow; ++row) {
        const std::string_view f = kKeywordTable[row].fragment;
        for (const std::string_view piece : {f, f.substr(0, f.size() - 1)}) {
            for (std::size_t at = 0; at <= filler.size(); ++at) {
                std::string m = filler;
                m.insert(at, piece);
                for (const std::string_view line :
                     {std::string_view(m), std::string_view(m).substr(0, at + piece.size())}) {
                    ASSERT_EQ(findKeywordRow(line), naiveKeywordRow(line)) << '"' << line << '"';
                    ASSERT_EQ(findKeywordRowAfterBlank(line), naiveKeywordRow(afterBlank(line)))
                        << '"' << line << '"';
                    ASSERT_EQ(markedRowAfterBlank(line), naiveKeywordRow(afterBlank(line)))
                        << '"' << line << '"';
                    ++lines;
                }
            }
        }
    }
    EXPECT_GT(lines, 20000);
}

// A fragment alone is found at its row or at an earlier one that it holds (" MOTORIN"
// holds " MOTOR").
TEST(KeywordScan, EveryFragmentAloneIsFoundAtItsRowOrEarlier) {
    for (std::size_t row = 0; row < kKeywordEndRow; ++row) {
        const std::string m = std::string(kKeywordTable[row].fragment) + " ";
        EXPECT_EQ(findKeywordRow(m), naiveKeywordRow(m)) << m;
        EXPECT_LE(findKeywordRow(m), row) << m;
    }
    EXPECT_EQ(findKeywordRow(""), kKeywordEndRow);
    EXPECT_EQ(findKeywordRow(" "), kKeywordEndRow);
}

struct ScanCase {
    std::string scanned;  // the upper-case message, read as if a blank stood before it
    std::string fragment;
    Topic topic;  // topicCode after the scan, which starts at Topic::None
};

class FirstRowWins : public ::testing::TestWithParam<ScanCase> {};

TEST_P(FirstRowWins, InTableOrderNotMessageOrder) {
    const ScanCase& c = GetParam();
    dumo::testing::TestSession t;
    scanMarked(t.session, c.scanned);
    EXPECT_EQ(t.state().matchedFragment, c.fragment);
    EXPECT_EQ(t.state().topicCode, c.topic);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstRowWins,
    ::testing::Values(
        ScanCase{"IL MIO CANE", " MIO ", Topic::Possessive},
        ScanCase{"LA MIA CASA \x8A GRANDE", " CASA ", Topic::Home},
        ScanCase{"GIOCO CON IL GATTO", " GATT", Topic::Animals},
        ScanCase{"UN PUGNO", " UN PUGNO", Topic::Violence},
        ScanCase{"UN GELATO BUONO", " UN ", Topic::ArticleWord},
        ScanCase{"IL MIO COMPAGNO", " COMPAGN", Topic::School},  // row 22, never row 29
        ScanCase{"IL MOTORINO", " MOTOR", Topic::Machines},
        ScanCase{"VADO A SCUOLA", "0", Topic::None},  // no final blank to match
        ScanCase{"VADO A SCUOLA OGGI", " SCUOLA ", Topic::School},
        ScanCase{"MAMMIFERO", " MAMM", Topic::Parents}, ScanCase{"CONTENTO", " CONT", Topic::Verb},
        ScanCase{"HO 10 ANNI", "1", Topic::Numbers},
        ScanCase{"HO 20 ANNI", "0", Topic::Numbers},  // row 105 comes before "2"
        ScanCase{"HO 4 ANNI", "0", Topic::None}, ScanCase{"CIAO DUMO", "0", Topic::None},
        ScanCase{"CIAO DUMO 2", "2", Topic::Numbers}, ScanCase{"", "0", Topic::None}));

TEST(KeywordScan, NoMatchKeepsTheTopicAndLeavesTheEndMarker) {
    dumo::testing::TestSession t;
    auto& st = t.state();
    st.topicCode = Topic::Exclamation;
    scanMarked(t.session, "BASTA!");
    EXPECT_EQ(st.topicCode, Topic::Exclamation);
    EXPECT_EQ(st.matchedFragment, "0");
    EXPECT_EQ(st.keywordTopic, Topic::Question);
    scanMarked(t.session, "HO 20 ANNI");
    EXPECT_EQ(st.matchedFragment, "0");
    EXPECT_EQ(st.keywordTopic, Topic::Numbers);  // the digit row, not the end marker
}

}  // namespace dumo::engine

namespace dumo::engine {
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << '"' << c.scanned << '"';
}
}  // namespace dumo::engine
