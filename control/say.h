// Putting a text of the program into `message` and speaking it in one of the letter styles.
#pragma once

#include <string>
#include <string_view>

#include "engine/session.h"

namespace dumo::control {

using SpeechStyle = void (*)(engine::Session&);

inline void say(engine::Session& session, std::string_view text, SpeechStyle style) {
    session.state.message = std::string(text);
    style(session);
}

}  // namespace dumo::control
