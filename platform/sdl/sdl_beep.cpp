#include "platform/sdl/sdl_beep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dumo::platform {

namespace {

constexpr int kSampleRate = 48000;
constexpr double kLoudness = 0.25;  // of full scale: clear but not harsh

}  // namespace

std::vector<std::int16_t> beepTone(int sampleRate) {
    const int count = static_cast<int>(std::lround(kBeepSeconds * sampleRate));
    const double fade = kBeepFadeSeconds * sampleRate;
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i) {
        const double edge = std::min(i, count - 1 - i);
        const double gain =
            edge >= fade ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * edge / fade);
        const double wave = std::sin(2 * std::numbers::pi * kBeepHertz * i / sampleRate);
        samples[i] = static_cast<std::int16_t>(std::lround(32767 * kLoudness * gain * wave));
    }
    return samples;
}

Beeper::~Beeper() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Beeper::beep() {
    if (!tried_) open();
    if (device_ == 0) return;
    const Uint32 toneBytes = static_cast<Uint32>(tone_.size() * sizeof(tone_[0]));
    if (SDL_GetQueuedAudioSize(device_) > toneBytes / 2) return;  // beeps do not pile up
    SDL_QueueAudio(device_, tone_.data(), toneBytes);
}

// SDL's own choice of driver (or the one named in SDL_AUDIODRIVER); when it opens no
// device the beep stays silent.
void Beeper::open() {
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    tone_ = beepTone(kSampleRate);
    SDL_PauseAudioDevice(device_, 0);
}

}  // namespace dumo::platform
