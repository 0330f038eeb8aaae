// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sound through one SDL audio device: the beep, and the voice mixed over it.
// Silent when no sound device opens.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace dumo::platform {

inline constexpr int kBeepHertz = 800;
inline constexpr double kBeepSeconds = 0.25;
inline constexpr double kBeepFadeSeconds = 0.01;
inline constexpr int kSoundSampleRate = 48000;

// The beep as mono 16-bit samples: a sine faded in and out so it starts and stops
// without a click.
std::vector<std::int16_t> beepTone(int sampleRate);

// What is still to be played: the beeps asked for and the voice, added together.
struct SoundMix {
    std::deque<std::int16_t> tone;
    std::deque<std::int16_t> speech;
    unsigned speechTake = 0;  // the text being said; samples of an older one are dropped

    // Fills `out` with the next samples, silence where both have run out.
    void fill(std::span<std::int16_t> out);
    // Adds samples of text `take`, if it is still the one to be heard.
    void addSpeech(std::span<const std::int16_t> samples, unsigned take);
    // Drops what is left of the voice: from now on only text `take` is heard.
    void cutSpeech(unsigned take);
};

class Beeper {
  public:
    Beeper() = default;
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;
    ~Beeper();

    // Queues one beep; the device is opened at the first one.
    void beep();
    // Opens the device if it is not open yet (it takes a moment when there is none).
    void open();
    // Whether a sound device opened (known after the first beep).
    bool hasDevice() const { return device_ != 0; }

    // Adds samples (kSoundSampleRate a second) to what text `take` is saying; from any thread.
    void queueSpeech(std::span<const std::int16_t> samples, unsigned take);
    // Cuts off what is being said: from now on only text `take` is heard.
    void cutSpeech(unsigned take);

  private:
    static void SDLCALL play(void* self, Uint8* stream, int bytes);

    bool tried_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::vector<std::int16_t> tone_;
    SoundMix mix_;  // read by SDL's audio thread: touched only with the device locked
};

}  // namespace dumo::platform
