// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/voice_switch.h"

namespace dumo::platform {

bool VoiceSwitch::keep(const std::string& utf8Text) {
    lastText_ = utf8Text;
    return on_;
}

std::string VoiceSwitch::toggle() {
    on_ = !on_;
    return on_ ? lastText_ : std::string();
}

}  // namespace dumo::platform
