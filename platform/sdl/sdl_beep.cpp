// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_beep.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/sdl/audio_driver.h"

namespace dumo::platform {

namespace {

constexpr double kLoudness = 0.25;  // of full scale: clear but not harsh

// Holds the device locked against SDL's audio thread for one change of the mix.
class Locked {
  public:
    explicit Locked(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    // A copy would unlock the device a second time.
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    ~Locked() { SDL_UnlockAudioDevice(device_); }

  private:
    SDL_AudioDeviceID device_;
};

// An empty queue gives 0, which adds nothing to the sum, so the tone and the speech may run out at
// different moments.
std::int16_t take(std::deque<std::int16_t>& samples) {
    if (samples.empty()) return 0;
    const std::int16_t s = samples.front();
    samples.pop_front();
    return s;
}

}  // namespace

std::vector<std::int16_t> beepTone(int sampleRate) {
    // At 48000 samples a second this is 0.25 * 48000 = 12000 samples, and each fade below takes
    // 480.
    const int count = static_cast<int>(std::lround(kBeepSeconds * sampleRate));
    const double fade = kBeepFadeSeconds * sampleRate;
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i) {
        // Distance in samples to the nearer end, so one formula shapes both fades: the gain is 0
        // at the first and last sample, 0.5 at 240 and full from 480 on.
        const double edge = std::min(i, count - 1 - i);
        const double gain =
            edge >= fade ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * edge / fade);
        const double wave = std::sin(2 * std::numbers::pi * kBeepHertz * i / sampleRate);
        samples[i] = static_cast<std::int16_t>(std::lround(32767 * kLoudness * gain * wave));
    }
    return samples;
}

void SoundMix::fill(std::span<std::int16_t> out) {
    for (std::int16_t& s : out) {
        // Added as int, since two 16-bit samples can exceed the range: 30000 + 8000 is clamped to
        // 32767 instead of wrapping round.
        const int sum = take(tone) + take(speech);
        s = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
    }
}

void SoundMix::addSpeech(std::span<const std::int16_t> samples, unsigned take) {
    // Samples made for a text that has since been cut off may still arrive; their older number
    // keeps them out of the new one.
    if (take == speechTake) speech.insert(speech.end(), samples.begin(), samples.end());
}

void SoundMix::cutSpeech(unsigned take) {
    speechTake = take;
    speech.clear();
}

Beeper::~Beeper() {
    // A nonzero device also means the audio subsystem is held, as open() gives it back on failure.
    // Closing the device ends the callbacks before mix_ is destroyed.
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Beeper::beep() {
    if (!tried_) open();
    if (device_ == 0) return;
    const Locked locked(device_);
    // With a tone of 12000 samples, a new beep is refused while more than 6000 are waiting, so at
    // most 18000 are ever queued.
    if (mix_.tone.size() > tone_.size() / 2) return;  // beeps do not pile up
    mix_.tone.insert(mix_.tone.end(), tone_.begin(), tone_.end());
}

void Beeper::queueSpeech(std::span<const std::int16_t> samples, unsigned take) {
    if (device_ == 0) return;
    const Locked locked(device_);
    mix_.addSpeech(samples, take);
}

void Beeper::cutSpeech(unsigned take) {
    if (device_ == 0) return;
    const Locked locked(device_);
    mix_.cutSpeech(take);
}

void SDLCALL Beeper::play(void* self, Uint8* stream, int bytes) {
    // SDL holds the device lock around its callback, so mix_ is read here without a Locked.
    auto* beeper = static_cast<Beeper*>(self);
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    beeper->mix_.fill(std::span(reinterpret_cast<std::int16_t*>(stream), count));
}

// A driver named in SDL_AUDIODRIVER is the user's choice; otherwise only one that will
// find its device is opened (platform/sdl/audio_driver.h), and with none the beep and the
// voice stay silent.
void Beeper::open() {
    if (tried_) return;
    // Set before the attempt, so a failed opening is not tried again at every beep.
    tried_ = true;
    if (!SDL_GetHint(SDL_HINT_AUDIODRIVER)) {  // the hint reads the variable too
        const int count = SDL_GetNumAudioDrivers();
        std::vector<std::string> built;
        built.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (int i = 0; i < count; ++i) built.emplace_back(SDL_GetAudioDriver(i));
        const std::string driver = chooseAudioDriver(lookForSoundSystem(), built);
        if (driver.empty()) return;
        // Must come before the subsystem starts, which is when SDL picks its driver.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = kSoundSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = play;
    want.userdata = this;
    // With no changes allowed, SDL converts for the hardware, and play() can count on mono 16-bit
    // samples at kSoundSampleRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    tone_ = beepTone(kSoundSampleRate);
    // SDL opens a device paused; the callbacks start to play here.
    SDL_PauseAudioDevice(device_, 0);
}

}  // namespace dumo::platform
