// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/reply_builder.h"

#include <gtest/gtest.h>

#include <string>

#include "responders/reply_test_support.h"

namespace dumo::responders {

using testing::ReplySession;

namespace {
// Bytes that differ at every place, so that a piece copied short or shifted shows.
std::string numbered(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}
}  // namespace

// The texts copied as they stand, on either side of the longest one copied without a call
// and of the room a reply starts with, before and after a piece that changes case.
TEST(ReplyBuilder, JoinsPiecesOfEveryLengthAsAStringWould) {
    for (const std::size_t length : {0U, 1U, 7U, 33U, 64U, 100U, 128U, 129U, 200U, 300U}) {
        ReplySession t(engine::Topic::None, numbered(length), " IL ");
        t.state().userName = "Luca";
        const std::string phrase = numbered(length / 2);
        const Row row{"<",           UserName, " - ",      Message, Phrase, MatchedFragment,
                      UpperUserName, Message,  FullPhrase, ">"};
        const std::string echo = numbered(length);
        const std::string expected = "<Luca - " + echo + phrase + " IL LUCA" + echo + "fine>";
        EXPECT_EQ(buildReply(t.session, row, {phrase, "fine"}), expected) << length;
        replyFromRow(t.session, row, {phrase, "fine"});
        EXPECT_EQ(t.state().reply, expected) << length;
    }
}

// A row that opens with the reply grows it in place, past its first room.
TEST(ReplyBuilder, ExtendsTheReplyPastItsRoom) {
    ReplySession t(engine::Topic::None, numbered(90));
    t.state().reply = "Allora";
    const std::string echo = numbered(90);
    std::string expected = "Allora";
    for (int i = 0; i < 6; ++i) {
        replyFromRow(t.session, {Reply, " ", Message});
        expected += " " + echo;
    }
    EXPECT_EQ(t.state().reply, expected);
    replyFromRow(t.session, {"[", Reply, "]"});
    EXPECT_EQ(t.state().reply, "[" + expected + "]");
}

}  // namespace dumo::responders
