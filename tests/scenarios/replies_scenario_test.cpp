// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A dialogue of varied lines through the whole program: every reply of the trace comes
// from the responder of its topic, built from one of that responder's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/dispatcher.h"
#include "platform/cp437.h"
#include "responders/answers.h"
#include "responders/general_replies.h"
#include "responders/numbers_and_verbs.h"
#include "responders/questions.h"
#include "responders/reply_test_support.h"
#include "responders/shape_replies.h"
#include "responders/strong_language.h"
#include "responders/topic_replies.h"
#include "support/scenario.h"

namespace dumo::testing {
namespace {

using namespace responders;
using Table = std::span<const Row>;
using engine::Topic;

// A trace field back in the program's own bytes.
std::string programText(const std::string& field) {
    // Undoes the escapes: \r, \n and \t become control characters, and another escaped character
    // stands for itself, so two backslashes give one. A single backslash at the very end is kept.
    // The escapes go first, then the UTF-8 is turned into CP437.
    std::string raw;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            raw += field[i];
            continue;
        }
        const char c = field[++i];
        raw += c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return platform::utf8ToCp437(raw).value_or("?");
}

// What a responder saw: the trace row's message and fragment, and the reply before.
struct Seen {
    Topic topic;
    std::string message;
    std::string fragment;
    std::string previousReply;
};

// Collects the replies that the responder of a topic could have given to what it saw, so that a
// reply chosen at random can be checked without knowing the draws. It keeps a reference to the
// Seen, which must outlive it.
struct Candidates {
    const Seen& seen;
    std::set<std::string> replies;
    std::vector<std::string> madeUpPrefixes;  // followed by made-up letters

    // Each builder starts from a fresh session, so a reply built for one case cannot leak into
    // another. The previous reply is put back because rows may read it from the state.
    std::unique_ptr<ReplySession> session() const {
        auto t = std::make_unique<ReplySession>(seen.topic, seen.message, seen.fragment);
        t->state().reply = seen.previousReply;
        return t;
    }
    void add(std::string reply) {
        // Replies are stored with their first letter capitalised, the form in which the trace is
        // compared with them.
        replies.insert(engine::capitaliseFirst(engine::Edition::B, reply));
    }
    void table(Table rows, Phrases phrases = {}) {
        auto t = session();
        for (const Row& row : rows) add(buildReply(t->session, row, phrases));
    }
    // Tries each first piece with each second piece: 3 and 4 rows would give 12 replies. The first
    // piece must be in the state before the second is built, as the second finds it there.
    void composed(Table first, Table second) {
        auto t = session();
        for (const Row& a : first) {
            t->state().reply = buildReply(t->session, a);
            for (const Row& b : second) add(buildReply(t->session, b));
        }
    }
    // Every row a responder with one deciding draw of 0..n-1 can build.
    void drawn(void (*responder)(engine::Session&), int n) {
        // Scripts the single draw with each value from 0 to n-1 in turn and runs the real
        // responder. n must be the range that the responder itself draws from, or some of its
        // replies would be missed.
        for (int v = 0; v < n; ++v) {
            auto t = session();
            t->draws({pick(v, n)});
            responder(t->session);
            add(t->state().reply);
        }
    }
    // The hand-back reads the question as typed from the reply.
    void handBack() {
        auto t = session();
        t->state().reply = seen.message;
        for (const Row& row : kHandBackReplies) add(buildReply(t->session, row));
    }
    void notUnderstood() {
        auto t = session();
        for (std::size_t v = 0; v < kNotUnderstoodReplies.size(); ++v) {
            const std::string text = buildReply(t->session, kNotUnderstoodReplies[v]);
            // From row 10 on the text is followed by random letters, so it can serve only as a
            // beginning to compare with.
            if (v >= 10) {
                madeUpPrefixes.push_back(engine::capitaliseFirst(engine::Edition::B, text));
            } else {
                add(text);
            }
        }
    }
    void general() {
        // Which general reply is chosen depends on the length of the message and on draws, so the
        // possible ones are gathered together. A message of 10 to 70 characters adds neither the
        // long nor the short replies.
        if (seen.message.size() > 70) composed(kLongFirstPieces, kLongSecondPieces);
        if (seen.message.size() < 10) {
            // This looks for the message inside one string of pieces, so a part of a piece matches
            // too. The yes and the no replies are then both accepted.
            if (kYesNoPieces.find(seen.message) != std::string::npos) {
                table(kYesReplies);
                table(kNoReplies);
            } else {
                table(kShortReplies);
            }
        }
        notUnderstood();
        composed(kAcknowledgeFirstPieces, kAcknowledgeSecondPieces);
        composed(kCompositeFirstPieces, kCompositeSecondPieces);
        auto t = session();
        add(buildReply(t->session, kCompositeLastChance));
    }

    bool holds(const std::string& reply) const {
        if (replies.count(reply) != 0) return true;
        for (const std::string& prefix : madeUpPrefixes) {
            if (reply.rfind(prefix, 0) != 0) continue;
            const std::string rest = reply.substr(prefix.size());
            bool madeUp = true;
            // Made-up letters are spaces and the characters from A to [, the one after Z. With a
            // beginning "ABC ", "ABC QW[" is accepted and "ABC qw" is not.
            for (const char c : rest) madeUp = madeUp && (c == ' ' || (c >= 'A' && c <= '['));
            if (madeUp) return true;
        }
        return false;
    }
};

// What each responder can say, keyed by the responder itself: the topic finds its
// responder through the dispatcher's own table (engine::responderFor).
struct Expected {
    // Topics that share a responder share one entry, and the test needs no topic table of its own.
    engine::Responder responder;
    void (*add)(Candidates& c);
};
const Expected kExpected[] = {
    {replyQuestion,
     [](Candidates& c) {
         // An answer to a question may be a final answer, the question handed back, or the fixed
         // answer to a familiar question.
         c.table(kFinalAnswers);
         c.handBack();
         for (const FamiliarQuestion& f : kFamiliarQuestions) c.add(std::string(f.answer));
     }},
    {replyExclamation, [](Candidates& c) { c.table(kExclamationReplies); }},
    {replyNotUnderstood, [](Candidates& c) { c.notUnderstood(); }},
    {replyParents, [](Candidates& c) { c.table(kParentsReplies); }},
    {replyPossessive, [](Candidates& c) { c.drawn(replyPossessive, 11); }},
    {replyRelatives, [](Candidates& c) { c.table(kRelativesReplies); }},
    {replyAnimals, [](Candidates& c) { c.table(kAnimalsReplies); }},
    {replyHome, [](Candidates& c) { c.table(kHomeReplies); }},
    {replySchool, [](Candidates& c) { c.table(kSchoolReplies); }},
    {replySwearWord, [](Candidates& c) { c.table(kSwearWordReplies); }},
    {replyNumbers,
     [](Candidates& c) {
         // A fragment of "0" means that the digit must be read from the message: "Ho 4 anni" names
         // 4. Otherwise the fragment is the number itself, and the position found here goes
         // unused.
         const auto digit = c.seen.message.find_first_of("0123456789");
         const bool endMarker = c.seen.fragment == "0";
         c.table(kNumbersReplies, {endMarker ? c.seen.message.substr(digit, 1) : c.seen.fragment});
     }},
    {replyRepetition, [](Candidates& c) { c.table(kRepetitionReplies); }},
    {replyFriends, [](Candidates& c) { c.table(kFriendsReplies); }},
    {replyAboutMe,
     [](Candidates& c) {
         // This responder can also fall back on the general replies, so both groups are accepted.
         c.table(kAboutMeReplies);
         c.general();
     }},
    {replyArticleWord, [](Candidates& c) { c.drawn(replyArticleWord, 16); }},
    {replyMachines, [](Candidates& c) { c.table(kMachinesReplies); }},
    {replyYesNo,
     [](Candidates& c) {
         // "Si", "SI" and the accented "sì" in either case are yes; anything else no.
         const std::string upper = engine::toUpper(engine::Edition::B, c.seen.message);
         const bool yes = upper == "SI" || upper == engine::toUpper(engine::Edition::B, "sì"_cp);
         c.table(yes ? kYesReplies : kNoReplies);
     }},
    {replyViolence, [](Candidates& c) { c.table(kViolenceReplies); }},
    {replyVerb,
     [](Candidates& c) {
         // The phrase is the fragment in capitals with the ending added: "gioc" would give
         // "GIOCARE ".
         c.table(kVerbReplies, {engine::toUpper(engine::Edition::B, c.seen.fragment) + "ARE "});
     }},
    {replyGeneral, [](Candidates& c) { c.general(); }},
};

Candidates candidatesFor(const Seen& seen) {
    Candidates c{seen, {}, {}};
    const engine::Responder responder = engine::responderFor(seen.topic);
    // Compares function pointers. A responder without an entry fails here with its topic number,
    // and the empty candidates then fail the caller's check as well.
    const auto expected = std::ranges::find(kExpected, responder, &Expected::responder);
    EXPECT_NE(expected, std::end(kExpected))
        << "no candidates for the responder of topic " << engine::topicNumber(seen.topic);
    if (expected != std::end(kExpected)) expected->add(c);
    return c;
}

TEST(RepliesScenario, EveryReplyComesFromTheResponderOfItsTopic) {
    struct Line {
        std::string keys;
        Topic topic;
    };
    // The order matters: the repeated line must directly follow its first version, and the checks
    // at the end pick rows 5, 6 and 22 by index. An entry may hold several key file commands but
    // must give one trace row. "ok" and the long line reach the short and long branches of the
    // general replies.
    const std::vector<Line> lines = {
        {"line il mio gatto dorme sul letto", Topic::Animals},
        {"line la mamma cucina bene", Topic::Parents},
        {"line qwerty", Topic::RandomTyping},
        {"line mio cugino Piero abita a Roma", Topic::Relatives},
        {"line vado a scuola domani mattina", Topic::School},
        {"line sì", Topic::YesNo},
        {"line Ho 4 anni", Topic::Numbers},
        {"line Hai fame?", Topic::Question},
        {"line basta!", Topic::Exclamation},
        {"line sei uno stupido", Topic::SwearWord},
        {"line ti odio tanto", Topic::Violence},
        {"line il motorino e' rotto", Topic::Machines},
        {"line gioco con la palla", Topic::Verb},
        {"line il mio amico Marco", Topic::Friends},
        {"line la mia bici e' rossa", Topic::Possessive},
        {"line un gelato buono", Topic::ArticleWord},
        {"line tu sei bravo", Topic::AboutMe},
        {"line la mia casa e' grande", Topic::Home},
        {"line niente di speciale oggi", Topic::None},
        {"line Niente di speciale oggi", Topic::Repetition},
        {"line ok", Topic::None},
        {"line stamattina sono andato ai giardini pubblici vicino alla fontana grande e poi "
         "sono tornato",
         Topic::None},
        {"line Dove vai?\nkey n", Topic::Question},
        {"line ho 12 anni", Topic::Numbers},
    };
    std::string keys = kThroughOpening;
    for (const Line& l : lines) keys += l.keys + "\n";
    const ScenarioResult r = runScenario("replies", keys);
    // The run must stop because the keys ran out, not because a line was taken as a farewell.
    EXPECT_EQ(r.ending, app::RunEnding::KeysUsedUp);

    const auto rows = traceRows(r.trace);
    ASSERT_EQ(rows.size(), lines.size());
    std::string previousReply;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        ASSERT_EQ(row.size(), 9u);
        EXPECT_EQ(std::stoi(row[1]), engine::topicNumber(lines[i].topic)) << lines[i].keys;
        EXPECT_EQ(row[1], row[2]) << "no streak in this dialogue";
        // Column 2 is the topic that was answered, 5 the message and 3 the fragment.
        const Seen seen{Topic{std::stoi(row[2])}, programText(row[5]), programText(row[3]),
                        previousReply};
        const std::string reply = programText(row[6]);
        EXPECT_TRUE(candidatesFor(seen).holds(reply))
            << lines[i].keys << " -> " << row[6] << " (topic " << row[2] << ")";
        std::string printed = "DUMO:- ";
        // The transcript is UTF-8 and ends lines with CR LF where the reply has a lone CR, so the
        // reply is converted before it is searched for.
        for (const char c : platform::cp437ToUtf8(reply, platform::CharacterSet::AccentedCapitals))
            printed += c == '\r' ? "\r\n" : std::string(1, c);
        EXPECT_NE(r.transcript.find(printed), std::string::npos) << row[6];
        // Kept for the next round, whose responder starts with this reply in its state; the first
        // round starts with an empty one.
        previousReply = reply;
    }
    // The accented yes is answered as a yes; a 4 alone is named as itself.
    EXPECT_EQ(programText(rows[5][5]), "Sì"_cp);
    // The end marker, which makes the candidates take the 4 from the message.
    EXPECT_EQ(rows[6][3], "0");
    EXPECT_EQ(rows[22][5], "Dove vai?");
}

}  // namespace
}  // namespace dumo::testing
