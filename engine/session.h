// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One running program: the dialogue state, the screen, the random generator, the edition
// and the host it runs on. Nothing is global; a test may build as many as it likes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/case_conversion.h"
#include "engine/dialogue_state.h"
#include "engine/function_keys.h"
#include "engine/random.h"
#include "platform/host.h"
#include "screen/display.h"

namespace dumo::engine {

// One reply as the dispatcher handed it out, for the trace of scripted runs.
struct ReplyRecord {
    int turn = 0;
    Topic analysedTopic = Topic::None;
    Topic dispatchedTopic = Topic::None;
    std::string matchedFragment;
    int faceExpression = 0;
    std::string message;
    std::string reply;
    std::string spoken;  // UTF-8, what the voice says of the reply; empty with the voice off
};

class Session {
  public:
    Session(platform::Host& host, Edition edition);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    platform::Host& host;
    Edition edition;
    DialogueState state;
    screen::Display display;
    Random random;
    FunctionKeys functionKeys;

    // Reply observers, and the turn's numbers for the trace: the dialogue loop counts the
    // turns and keeps the code of the analysis before the streak rule.
    std::function<void(const ReplyRecord&)> onReply;
    int turn = 0;
    Topic analysedTopic = Topic::None;

    // Where the reply builder writes the next reply before it replaces the one standing,
    // and where a responder builds the text whose pieces it quotes: both keep their room
    // from turn to turn.
    ReplyText replyDraft;
    std::string phraseDraft;

    // A boundary between two steps: pending function keys are served here.
    void checkpoint();
    // The next key other than a bound function key (those are noted and served); none
    // when the time ran out. While it waits, the host may hand `inWait` the keys it takes,
    // in place of returning them.
    std::optional<platform::Key> readKey(std::optional<double> timeoutSeconds = std::nullopt,
                                         platform::KeysInWait* inWait = nullptr);
    // As readKey, but the key stays queued.
    std::optional<platform::Key> peekKey(std::optional<double> timeoutSeconds = std::nullopt);
    // Seeds the generator with the seconds since midnight divided by `divisor`: inline, since
    // every reply does it at least once.
    void seedFromClock(double divisor = 1) {
        random.seed(host.now().secondsSinceMidnight() / divisor);
    }

    std::string upper(std::string_view text) const { return toUpper(edition, text); }
    std::string lower(std::string_view text) const { return toLower(edition, text); }

  private:
    std::optional<platform::Key> awaitKey(std::optional<double> timeoutSeconds, bool take,
                                          platform::KeysInWait* inWait);
};

}  // namespace dumo::engine
