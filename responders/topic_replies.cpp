#include "responders/topic_replies.h"

#include <span>

namespace dumo::responders {

namespace {
// How a member of the family draws its variant and which face it shows.
struct TopicFamily {
    int spread;  // the draw is integer part of (random x spread) ...
    int offset;  // ... plus this
    int faceExpression;
    std::span<const Row> replies;
};
constexpr int kRandomFace = -1;  // a further draw of 4..6 after the anti-repeat rule

constexpr int kDrawA = 10, kFromOne = 1;   // 1..10
constexpr int kDrawB = 11, kFromZero = 0;  // 0..10

void replyFromTopic(engine::Session& session, const TopicFamily& family) {
    auto& st = session.state;
    drawVariant(session, family.spread, family.offset);
    st.faceExpression =
        family.faceExpression == kRandomFace ? session.random.below(3) + 4 : family.faceExpression;
    replyFromTable(session, family.replies);
}
}  // namespace

void replyParents(engine::Session& session) {
    replyFromTopic(session, {kDrawB, kFromZero, 0, kParentsReplies});
}
void replyRelatives(engine::Session& session) {
    replyFromTopic(session, {kDrawB, kFromZero, 2, kRelativesReplies});
}
void replyAnimals(engine::Session& session) {
    replyFromTopic(session, {kDrawA, kFromOne, 0, kAnimalsReplies});
}
void replyHome(engine::Session& session) {
    replyFromTopic(session, {kDrawB, kFromZero, kRandomFace, kHomeReplies});
}
void replySchool(engine::Session& session) {
    replyFromTopic(session, {kDrawB, kFromZero, 0, kSchoolReplies});
}
void replyFriends(engine::Session& session) {
    replyFromTopic(session, {kDrawA, kFromOne, 0, kFriendsReplies});
}
void replyMachines(engine::Session& session) {
    replyFromTopic(session, {kDrawB, kFromZero, 0, kMachinesReplies});
}

}  // namespace dumo::responders
