// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/voice_switch.h"

namespace dumo::platform {

// Remembers the last text whether or not it is spoken, so that toggle() can say it when the voice
// comes on.
bool VoiceSwitch::keep(const std::string& utf8Text) {
    lastText_ = utf8Text;
    return on_;
}

std::string VoiceSwitch::toggle() {
    on_ = !on_;
    return on_ ? lastText_ : std::string();
}

void pressKey(const Key& key, KeyQueue& keys, VoiceSwitch& voice, const SayAloud& say) {
    if (key == Key::ofFunction(VoiceSwitch::kKey)) return say(voice.toggle());
    // The function key is still queued after the cut-off.
    if (key.kind == KeyKind::Function && voice.on()) say("");
    keys.push(key);
}

}  // namespace dumo::platform
