// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reply_text.h"

#include <gtest/gtest.h>

#include <string>

namespace dumo::engine {

namespace {
// Bytes that differ at every place, so that a piece copied short or shifted shows.
std::string numbered(std::size_t length, char first) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(first + i % 50);
    return text;
}
}  // namespace

// Every piece length on either side of the sizes the copy treats apart (1-3, 4-7, 8-16,
// 17-32, 33-64, 65-128, longer), after every kind of text already standing.
TEST(ReplyText, PiecesOfEveryLengthJoinAsTheyWouldInAString) {
    for (std::size_t before = 0; before <= 20; ++before) {
        for (std::size_t length = 0; length <= 140; ++length) {
            ReplyText reply;
            reply = numbered(before, 'A');
            reply += numbered(length, '0');
            reply += '!';
            const std::string expected = numbered(before, 'A') + numbered(length, '0') + '!';
            ASSERT_EQ(reply.view(), expected) << before << " then " << length;
        }
    }
}

// A reply longer than its first room grows and keeps what it held, also when the piece
// that makes it grow is the reply itself.
TEST(ReplyText, GrowsPastItsRoomKeepingItsTextEvenWhenItQuotesItself) {
    ReplyText reply;
    std::string expected;
    for (int i = 0; i < 40; ++i) {
        reply += numbered(13, 'a');
        expected += numbered(13, 'a');
        reply += 'x';
        expected += 'x';
    }
    ASSERT_EQ(reply.view(), expected);
    for (int i = 0; i < 3; ++i) {
        reply.append(reply.view());
        expected += expected;
    }
    EXPECT_EQ(reply.view(), expected);
    EXPECT_EQ(reply.size(), expected.size());
}

// The head goes before the text without touching it, and a copy is a text of its own.
TEST(ReplyText, TakesAHeadBeforeItsTextAndCopiesApart) {
    ReplyText reply;
    reply = "Ciao!";
    EXPECT_EQ(reply.behind("\rDUMO:- "), "\rDUMO:- Ciao!");
    EXPECT_EQ(reply, "Ciao!");
    ReplyText copy = reply;
    copy += " Come stai?";
    reply.clear();
    EXPECT_TRUE(reply.empty());
    EXPECT_EQ(copy, "Ciao! Come stai?");
    EXPECT_EQ(copy.behind("> "), "> Ciao! Come stai?");
}

// A reply moved from, or set to a part of itself, is still a sound text to write on.
TEST(ReplyText, StaysSoundWhenMovedFromOrSetToAPartOfItself) {
    ReplyText reply;
    reply = numbered(40, 'a');
    ReplyText taken = std::move(reply);
    EXPECT_EQ(taken.view(), numbered(40, 'a'));
    reply = numbered(22, '0');  // NOLINT(bugprone-use-after-move): reused on purpose
    reply += numbered(300, 'A');
    EXPECT_EQ(reply.view(), numbered(22, '0') + numbered(300, 'A'));
    EXPECT_EQ(reply.behind("> ").substr(0, 4), "> 01");
    taken = std::move(reply);
    EXPECT_EQ(taken.size(), 322U);

    const std::string whole = numbered(200, 'a');
    for (const std::size_t from : {1U, 3U, 10U, 140U, 160U, 168U, 190U, 197U}) {
        ReplyText text;
        text = whole;
        text = text.view().substr(from);
        EXPECT_EQ(text.view(), whole.substr(from)) << from;
    }
}

}  // namespace dumo::engine
