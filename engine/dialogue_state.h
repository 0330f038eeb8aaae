// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of the running dialogue: every part of the program reads and writes it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/reply_text.h"
#include "engine/topic.h"
#include "engine/transcript.h"
#include "screen/big_letters.h"

namespace dumo::engine {

// What the user answered to the last yes/no question: S, N, or not asked yet.
enum class YesNoAnswer { None = 0, Yes = 1, No = 2 };

struct DialogueState {
    Topic topicCode = Topic::None;
    ReplyText reply;
    std::string message;  // the working text: the user's line, then the text spoken
    int variantNumber = 0;
    // The fragment the keyword scan found: a view of the keyword table, which outlives
    // every session.
    std::string_view matchedFragment;
    std::string userName = "AMICO";
    YesNoAnswer yesNoAnswer = YesNoAnswer::None;
    int faceExpression = 0;
    int faceScale = 8;
    // Per topic code, the variant last used.
    std::array<int, topicIndex(kLastTopic) + 1> lastVariant{};
    Topic previousTopic = kNoPreviousTopic;
    float age = 0;
    std::string transcriptHeader;
    std::string pageFeed = std::string(6, '\r');
    Transcript transcript;
    std::string lastMessage;  // the previous analysed message, in upper case
    Topic topicBeforePrevious = Topic::Question;

    // Owned by single parts of the program.
    Topic keywordTopic = Topic::Question;
    std::string wordMemory;        // phrases already quoted back, each after a blank
    screen::LetterLayout letters;  // big letters: line width, scale, current line length
    int colourScheme = 0;
    int skipOpening = 0;
};

}  // namespace dumo::engine
