// The opening dialogue: greeting, name, age, how to talk to the character, a topic to
// start with. A "g" at any pause or yes/no question cuts it short at the next check.
#pragma once

#include "engine/session.h"

namespace dumo::control {

// Runs once after the title, before the keys are bound; leaves the age in `age`.
void runOpening(engine::Session& session);
// Asks and confirms the name (a single word of 1 to 13 characters) into `userName`;
// yesNoAnswer is Yes afterwards only when the user said to be the program's creator.
void askUserName(engine::Session& session);
// The first letter of `userName` in upper case when its code is above 90.
void capitaliseFirstLetter(engine::Session& session);
// Asks again until `age` lies between 3 and 99.
void checkAge(engine::Session& session);
// The explanation screens, ending with the list of the keys to remember.
void explainHowItWorks(engine::Session& session);
// Suggests topics until the user accepts one (or skips with "g").
void suggestTopic(engine::Session& session);

}  // namespace dumo::control
