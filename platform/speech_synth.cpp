// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech_synth.h"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

namespace dumo::platform {

namespace {

constexpr const char* kLibrary = "libespeak-ng.so.1";
constexpr int kChunkMilliseconds = 20;  // small chunks: the first sound comes early

// The library's entry points, looked up once. eSpeak NG holds one synthesiser for the
// whole process, so it is loaded and started once, whatever asks for it first.
struct Espeak {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    int sampleRate = 0;
};

template <class F>
bool lookUp(void* library, const char* name, F& entry) {
    entry = reinterpret_cast<F>(dlsym(library, name));
    return entry != nullptr;
}

struct Call {
    const SampleSink* sink;
    bool stopped = false;
};

int receive(short* samples, int count, espeak_EVENT* events) {
    auto* call = static_cast<Call*>(events->user_data);
    if (samples == nullptr || count <= 0 || call->stopped) return call->stopped ? 1 : 0;
    const auto* data = reinterpret_cast<const std::int16_t*>(samples);
    call->stopped = !(*call->sink)(std::span(data, static_cast<std::size_t>(count)));
    return call->stopped ? 1 : 0;
}

Espeak load() {
    Espeak e;
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return e;
    if (!lookUp(library, "espeak_Initialize", e.initialize) ||
        !lookUp(library, "espeak_SetSynthCallback", e.setSynthCallback) ||
        !lookUp(library, "espeak_SetVoiceByName", e.setVoiceByName) ||
        !lookUp(library, "espeak_SetParameter", e.setParameter) ||
        !lookUp(library, "espeak_Synth", e.synth)) {
        return e;
    }
    // Without its data the library would end the process; with this flag it fails.
    const int rate = e.initialize(AUDIO_OUTPUT_SYNCHRONOUS, kChunkMilliseconds, nullptr,
                                  espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) return e;
    if (e.setVoiceByName(kVoiceName) != EE_OK) return e;
    e.setParameter(espeakPITCH, kVoicePitch, 0);
    e.setParameter(espeakRANGE, kVoicePitchRange, 0);
    e.setSynthCallback(receive);
    e.sampleRate = rate;
    return e;
}

const Espeak& espeak() {
    static const Espeak loaded = load();
    return loaded;
}

}  // namespace

bool SpeechSynth::ready() {
    if (!tried_) {
        tried_ = true;
        sampleRate_ = espeak().sampleRate;
    }
    return sampleRate_ > 0;
}

bool SpeechSynth::synthesise(const std::string& utf8, const SampleSink& sink) {
    if (!ready()) return false;
    Call call{&sink};
    espeak().setParameter(espeakRATE, wordsPerMinute_, 0);  // the one synthesiser is shared
    const espeak_ERROR result = espeak().synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0,
                                               espeakCHARS_UTF8, nullptr, &call);
    return result == EE_OK;
}

}  // namespace dumo::platform
