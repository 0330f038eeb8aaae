// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The character's voice: Italian text turned into sound by eSpeak NG, loaded only when
// something is first said, so a run that never speaks never loads it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace dumo::platform {

// The voice of a friendly robot: eSpeak NG's own Italian voice, already plainly synthetic
// and the clearest of its Italian ones, pitched higher and spoken slower than a grown-up
// talks, for children who follow the letters.
inline constexpr const char* kVoiceName = "it";
inline constexpr int kVoiceWordsPerMinute = 140;  // eSpeak NG speaks 175 unless told
// The rates --voice-rate takes: eSpeak NG's own range, from slow and clear to very fast.
inline constexpr int kSlowestVoice = 80;
inline constexpr int kFastestVoice = 450;
inline constexpr int kVoicePitch = 65;       // 0..100, 50 is the voice's own
inline constexpr int kVoicePitchRange = 70;  // 0 is a monotone, 50 the voice's own

// Mono 16-bit samples as they come; return false to stop the synthesis there.
using SampleSink = std::function<bool(std::span<const std::int16_t>)>;

class SpeechSynth {
  public:
    explicit SpeechSynth(int wordsPerMinute = kVoiceWordsPerMinute)
        : wordsPerMinute_(wordsPerMinute) {}
    // Loads and starts the synthesiser at the first call; false when it is not installed.
    // eSpeak NG sets the process's locale as it starts: the first call is made where no
    // other thread can be reading it (the main thread, before the voice's own starts).
    bool ready();
    // Once ready() has said no: why, in a few words ("eSpeak NG's data ... is not
    // installed"), for the one line that says the voice is not available; null otherwise.
    const char* problem() const;
    // Samples a second of what synthesise gives (0 before ready()).
    int sampleRate() const { return sampleRate_; }
    // Says `utf8` into `sink`, returning when it is all said or the sink stopped it;
    // false when the synthesiser is not there or failed. One call at a time.
    bool synthesise(const std::string& utf8, const SampleSink& sink);

  private:
    int wordsPerMinute_;
    bool tried_ = false;
    int sampleRate_ = 0;
};

}  // namespace dumo::platform
