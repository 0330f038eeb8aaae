// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's voice: each text synthesised by eSpeak NG on a thread of its own while the
// dialogue draws, and played through the sound device of the beep as it comes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/sdl/sdl_beep.h"
#include "platform/speech_synth.h"

namespace dumo::platform {

class Voice {
  public:
    Voice(Beeper& sound, int wordsPerMinute) : sound_(sound), synth_(wordsPerMinute) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // Starts saying `utf8`, cutting off what was still being said. The synthesiser and
    // its thread start at the first text.
    void say(const std::string& utf8);
    // Cuts off what is being said.
    void stop();

  private:
    void run();
    void sayNow(const std::string& utf8, unsigned take);

    Beeper& sound_;
    SpeechSynth synth_;      // started by say(), then used by the thread only
    bool reported_ = false;  // a missing synthesiser has been said
    std::mutex mutex_;
    std::condition_variable wake_;
    struct Text {
        std::string utf8;
        unsigned take;
    };
    std::optional<Text> next_;  // the text the thread is to say next
    bool quit_ = false;
    std::atomic<unsigned> take_{0};  // the text to be heard; a thread on an older one stops
    std::thread thread_;
};

}  // namespace dumo::platform
