// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reply_helpers.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "responders/reply_builder.h"
#include "responders/reply_test_support.h"

namespace dumo::engine {

using dumo::testing::pick;
using dumo::testing::ReplySession;

struct EchoCase {
    std::string message;
    std::string tail;
    std::string lastWord;
    Edition edition = Edition::B;
};

class Echoes : public ::testing::TestWithParam<EchoCase> {};

TEST_P(Echoes, CutTheEndOfTheMessage) {
    using enum responders::Piece;
    const EchoCase& c = GetParam();
    ReplySession t(Topic::None, c.message, "", c.edition);
    EXPECT_EQ(responders::buildReply(t.session, {MessageTail}), c.tail);
    EXPECT_EQ(responders::buildReply(t.session, {UpperMessageTail}), toUpper(c.edition, c.tail));
    EXPECT_EQ(responders::buildReply(t.session, {LastWordUpper}), c.lastWord);
    EXPECT_EQ(t.state().message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Echoes,
    ::testing::Values(
        // Words dropped one by one, the remainder capitalised.
        EchoCase{"ho visto un film molto bello", "Molto bello", "BELLO"},
        // 14 characters or less: whole and untouched; 7 or less: whole without the blanks.
        EchoCase{"vado al mare a", "vado al mare a", "MARE A"},
        EchoCase{"ciao   ", "ciao   ", "CIAO"}, EchoCase{"il mare", "il mare", "IL MARE"},
        // One long word stays whole.
        EchoCase{"precipitevolissimevolmente", "precipitevolissimevolmente",
                 "PRECIPITEVOLISSIMEVOLMENTE"},
        // A doubled blank: the second pass drops the blank alone.
        EchoCase{"ab  cdefghijklmnopq", "Cdefghijklmnopq", "CDEFGHIJKLMNOPQ"},
        EchoCase{"abcdefghijklmnop  ", " ", "ABCDEFGHIJKLMNOP"},
        // The drops stop as soon as 14 characters are left, not one word later or earlier.
        EchoCase{"ab cdefgh ijklmno", "Cdefgh ijklmno", "IJKLMNO"},
        EchoCase{"ab cdefgh ijklmnop", "Ijklmnop", "IJKLMNOP"},
        // Trailing blanks are dropped before the words are: "bello" stays alone.
        EchoCase{"molto bello   ", "molto bello   ", "BELLO"},
        // Upper case by edition: only B knows the accented capitals.
        EchoCase{std::string("vado nella città"_cp), std::string("Nella città"_cp), "CITT\xB7"},
        EchoCase{std::string("vado nella città"_cp), std::string("Nella città"_cp),
                 std::string("CITT\x85"), Edition::A},
        EchoCase{std::string("è molto bella la mia città"_cp), std::string("La mia città"_cp),
                 "CITT\xB7"},
        EchoCase{"", "", ""}));

struct RepeatCase {
    int draw;
    int last;
    double fresh;  // the random value a replacement would take
    int result;
};

class AvoidRepeat : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(AvoidRepeat, LowersARepeatAndReplacesNumbersBelowOne) {
    const RepeatCase& c = GetParam();
    ReplySession t(Topic::Animals, "");
    t.draws({c.fresh});
    lastVariantOf(t.state(), Topic::Animals) = c.last;
    lastVariantOf(t.state(), Topic::Home) = 99;
    t.state().variantNumber = c.draw;
    avoidRepeat(t.session);
    EXPECT_EQ(t.state().variantNumber, c.result);
    EXPECT_EQ(lastVariantOf(t.state(), Topic::Animals), c.result);
    EXPECT_EQ(lastVariantOf(t.state(), Topic::Home), 99);
}

INSTANTIATE_TEST_SUITE_P(Cases, AvoidRepeat,
                         ::testing::Values(RepeatCase{5, 5, 0.0, 4},         // lowered by one
                                           RepeatCase{4, 2, 0.0, 4},         // kept
                                           RepeatCase{1, 1, pick(2, 3), 2},  // 0, then fresh
                                           RepeatCase{1, 1, pick(1, 3), 1},  // fresh may repeat
                                           RepeatCase{0, 7, pick(0, 3), 0},  // 0 always replaced
                                           RepeatCase{0, 7, pick(2, 3), 2},
                                           RepeatCase{2, 2, 0.0, 1}));

TEST(AvoidRepeat, EachTopicKeepsItsOwnLastVariant) {
    ReplySession t(Topic::None, "");
    t.draws({0.0});
    auto& st = t.state();
    st.variantNumber = 3;
    avoidRepeat(t.session);
    st.topicCode = Topic::AboutMe;
    st.variantNumber = 3;
    avoidRepeat(t.session);
    EXPECT_EQ(st.variantNumber, 3);
    st.topicCode = Topic::None;
    st.variantNumber = 3;
    avoidRepeat(t.session);
    EXPECT_EQ(st.variantNumber, 2);
}

}  // namespace dumo::engine

namespace dumo::engine {
void PrintTo(const EchoCase& c, std::ostream* os) {
    *os << '"' << c.message << '"';
}
void PrintTo(const RepeatCase& c, std::ostream* os) {
    *os << c.draw << " after " << c.last;
}
}  // namespace dumo::engine
