// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/topic_replies.h"

#include <span>

namespace dumo::responders {

namespace {
// A variant drawn as the integer part of (random x spread), plus offset.
struct Draw {
    int spread;
    int offset;
};
constexpr Draw kOneToTen{10, 1};
constexpr Draw kZeroToTen{11, 0};

// How a member of the family draws its variant and which face it shows.
struct TopicFamily {
    Draw draw;
    int faceExpression;
    std::span<const Row> replies;
};
constexpr int kRandomFace = -1;  // a further draw of 4..6 after the anti-repeat rule

void replyFromTopic(engine::Session& session, const TopicFamily& family) {
    auto& st = session.state;
    engine::drawVariant(session, family.draw.spread, family.draw.offset);
    st.faceExpression =
        family.faceExpression == kRandomFace ? session.random.below(3) + 4 : family.faceExpression;
    replyFromTable(session, family.replies);
}
}  // namespace

void replyParents(engine::Session& session) {
    replyFromTopic(session, {kZeroToTen, 0, kParentsReplies});
}
void replyRelatives(engine::Session& session) {
    replyFromTopic(session, {kZeroToTen, 2, kRelativesReplies});
}
void replyAnimals(engine::Session& session) {
    replyFromTopic(session, {kOneToTen, 0, kAnimalsReplies});
}
void replyHome(engine::Session& session) {
    replyFromTopic(session, {kZeroToTen, kRandomFace, kHomeReplies});
}
void replySchool(engine::Session& session) {
    replyFromTopic(session, {kZeroToTen, 0, kSchoolReplies});
}
void replyFriends(engine::Session& session) {
    replyFromTopic(session, {kOneToTen, 0, kFriendsReplies});
}
void replyMachines(engine::Session& session) {
    replyFromTopic(session, {kZeroToTen, 0, kMachinesReplies});
}

}  // namespace dumo::responders
