// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's switch, which every host keeps beside its KeyQueue: on or off, and the last
// text handed to the voice. It belongs to the host, never to the session, so it survives a
// restart, and the program never sees its key. Plain data: the host says what it is told to
// with a voice of its own.
#pragma once

#include <functional>
#include <string>

#include "platform/host.h"
#include "platform/key_queue.h"

namespace dumo::platform {

class VoiceSwitch {
  public:
    // F12 turns the voice on and off in every host.
    static constexpr int kKey = 12;

    explicit VoiceSwitch(bool on) : on_(on) {}

    bool on() const { return on_; }
    // Keeps a text handed to the voice (an empty one only cuts it off) as the last one, even
    // with the voice off; true when the voice is on and is to say it now.
    bool keep(const std::string& utf8Text);
    // Turns the voice over and returns what it is to say now: coming on, the last text again,
    // so that the press is heard at once; going off, the empty text that cuts it off.
    std::string toggle();

  private:
    bool on_;
    std::string lastText_;
};

// The host's own voice: says a UTF-8 text, cutting off what it was saying (an empty text
// only cuts it off).
using SayAloud = std::function<void(const std::string& utf8Text)>;

// A key pressed in any host, one rule for all: F12 turns the voice over and never reaches
// the program; any other function key cuts off what the voice is saying; every other key
// is queued as it is.
void pressKey(const Key& key, KeyQueue& keys, VoiceSwitch& voice, const SayAloud& say);

}  // namespace dumo::platform
