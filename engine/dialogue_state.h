// The one record of the running dialogue: every part of the program reads and writes it.
#pragma once

#include <array>
#include <string>

#include "screen/big_letters.h"

namespace dumo::engine {

inline constexpr int kNoTopic = 30;
inline constexpr int kNoPreviousTopic = 777;  // keeps the first turns from forming a streak

struct DialogueState {
    int topicCode = kNoTopic;
    std::string reply;
    std::string message;  // the working text: the user's line, then the text spoken
    int variantNumber = 0;
    std::string matchedFragment;
    std::string userName = "AMICO";
    int yesNoAnswer = 0;
    int faceExpression = 0;
    int faceScale = 8;
    std::array<int, 31> lastVariant{};  // per topic code, the variant last used
    int previousTopic = kNoPreviousTopic;
    float age = 0;
    std::string transcriptHeader;
    std::string pageFeed = std::string(6, '\r');
    std::string transcript;
    std::string lastMessage;  // the previous analysed message, in upper case
    int topicBeforePrevious = 0;

    // Owned by single parts of the program.
    int keywordTopic = 0;
    std::string messageTail;
    std::string lastWordUpper;
    std::string wordMemory;        // phrases already quoted back, each after a blank
    screen::LetterLayout letters;  // big letters: line width, scale, current line length
    int colourScheme = 0;
    int skipOpening = 0;
};

}  // namespace dumo::engine
