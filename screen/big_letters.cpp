#include "screen/big_letters.h"

namespace dumo::screen {

void chooseLetterSize(LetterLayout&, const std::string&) {}
void sayInCircles(Display&, LetterLayout&, std::string&) {}
void sayInBubbles(Display&, LetterLayout&, std::string&) {}
void sayInBlocks(Display&, LetterLayout&, std::string&, int) {}
void sayInBoxes(Display&, LetterLayout&, std::string&) {}
void sayInRings(Display&, LetterLayout&, std::string&) {}
void sayReply(Display&, LetterLayout&, std::string& message, const std::string& reply, int) {
    message = reply;
}

}  // namespace dumo::screen
