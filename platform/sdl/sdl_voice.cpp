// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_voice.h"

#include <cstdio>
#include <new>
#include <vector>

namespace dumo::platform {

namespace {

// SDL's converter from the synthesiser's rate to the device's, freed with its scope.
struct RateConverter {
    explicit RateConverter(int fromRate)
        : stream(SDL_NewAudioStream(AUDIO_S16SYS, 1, fromRate, AUDIO_S16SYS, 1, kSoundSampleRate)) {
    }
    RateConverter(const RateConverter&) = delete;
    RateConverter& operator=(const RateConverter&) = delete;
    ~RateConverter() {
        if (stream) SDL_FreeAudioStream(stream);
    }
    SDL_AudioStream* stream;
};

}  // namespace

Voice::~Voice() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        ++take_;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void Voice::say(const std::string& utf8) {
    // The synthesiser starts here, on the main thread, before the voice's own thread
    // exists: eSpeak NG sets the process's locale as it starts, which Xlib reads on this
    // thread. A missing synthesiser is said once, and the voice stays silent.
    if (!thread_.joinable() && !synth_.ready()) {
        if (!reported_)
            std::fprintf(stderr, "dumopd: the voice is not available (%s)\n", synth_.problem());
        reported_ = true;
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        const unsigned take = ++take_;
        sound_.cutSpeech(take);
        next_ = Text{utf8, take};
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.notify_one();
}

void Voice::stop() {
    const std::lock_guard lock(mutex_);
    sound_.cutSpeech(++take_);
    next_.reset();
}

void Voice::run() {
    for (;;) {
        Text text;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || next_; });
            if (quit_) return;
            text = std::move(*next_);
            next_.reset();
        }
        try {
            sayNow(text.utf8, text.take);
        } catch (const std::bad_alloc&) {
            // No memory for this text's sound: it stays unsaid, and the next may be.
        }
    }
}

// Each piece of sound is played as soon as it is made; a newer text stops the synthesis.
void Voice::sayNow(const std::string& utf8, unsigned take) {
    const RateConverter converter(synth_.sampleRate());
    if (!converter.stream) return;
    std::vector<std::int16_t> converted;
    const auto pass = [&] {
        const int available = SDL_AudioStreamAvailable(converter.stream);
        if (available <= 0) return;
        converted.resize(static_cast<std::size_t>(available) / sizeof(std::int16_t));
        const int got = SDL_AudioStreamGet(converter.stream, converted.data(), available);
        if (got <= 0) return;
        converted.resize(static_cast<std::size_t>(got) / sizeof(std::int16_t));
        sound_.queueSpeech(converted, take);
    };
    synth_.synthesise(utf8, [&](std::span<const std::int16_t> samples) {
        if (take_ != take) return false;
        const int bytes = static_cast<int>(samples.size_bytes());
        if (SDL_AudioStreamPut(converter.stream, samples.data(), bytes) != 0) return false;
        pass();
        return true;
    });
    if (take_ != take) return;
    SDL_AudioStreamFlush(converter.stream);
    pass();
}

}  // namespace dumo::platform
