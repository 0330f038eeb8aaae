// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech_synth.h"

#include <dlfcn.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <new>

#include "platform/library_entry.h"

// eSpeak NG 1.51 opens a sound device through libpcaudio whenever its output is set up,
// even for synthesis alone, and libpulse, trying the device, makes folders in $HOME and
// the system's temporary folder and knocks on sound servers' sockets. The program only
// asks eSpeak for samples: this definition, which every program exports so that it comes
// before libpcaudio's, answers that there is no device, and nothing is opened.
extern "C" __attribute__((visibility("default"))) void* create_audio_device_object(const char*,
                                                                                   const char*,
                                                                                   const char*) {
    return nullptr;
}

namespace dumo::platform {

namespace {

constexpr const char* kLibrary = "libespeak-ng.so.1";
constexpr int kChunkMilliseconds = 20;  // small chunks: the first sound comes early

// The library's entry points, looked up once. eSpeak NG holds one synthesiser for the
// whole process, so it is loaded and started once, whatever asks for it first; its
// espeak_ng_* calls report a failure as a value, where the older espeak_Initialize would
// print its own lines on standard error.
struct Espeak {
    decltype(&espeak_ng_InitializePath) initializePath = nullptr;
    decltype(&espeak_ng_Initialize) initialize = nullptr;
    decltype(&espeak_ng_ClearErrorContext) clearErrorContext = nullptr;
    decltype(&espeak_ng_InitializeOutput) initializeOutput = nullptr;
    decltype(&espeak_ng_GetSampleRate) sampleRateOf = nullptr;
    decltype(&espeak_ng_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_ng_SetParameter) setParameter = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    int sampleRate = 0;
    const char* problem = nullptr;  // why it cannot speak, when it cannot
};

struct Call {
    const SampleSink* sink;
    bool stopped = false;
    bool failed = false;  // the sink ran out of memory
};

int receive(short* samples, int count, espeak_EVENT* events) {
    auto* call = static_cast<Call*>(events->user_data);
    if (samples == nullptr || count <= 0 || call->stopped) return call->stopped ? 1 : 0;
    const auto* data = reinterpret_cast<const std::int16_t*>(samples);
    // No exception may cross eSpeak's C frames: a sink out of memory stops the synthesis.
    try {
        call->stopped = !(*call->sink)(std::span(data, static_cast<std::size_t>(count)));
    } catch (const std::bad_alloc&) {
        call->stopped = call->failed = true;
    }
    return call->stopped ? 1 : 0;
}

Espeak load() {
    Espeak e;
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        e.problem = "libespeak-ng.so.1 (libespeak-ng1) is not installed";
        return e;
    }
    if (!lookUp(library, "espeak_ng_InitializePath", e.initializePath) ||
        !lookUp(library, "espeak_ng_Initialize", e.initialize) ||
        !lookUp(library, "espeak_ng_ClearErrorContext", e.clearErrorContext) ||
        !lookUp(library, "espeak_ng_InitializeOutput", e.initializeOutput) ||
        !lookUp(library, "espeak_ng_GetSampleRate", e.sampleRateOf) ||
        !lookUp(library, "espeak_ng_SetVoiceByName", e.setVoiceByName) ||
        !lookUp(library, "espeak_ng_SetParameter", e.setParameter) ||
        !lookUp(library, "espeak_SetSynthCallback", e.setSynthCallback) ||
        !lookUp(library, "espeak_Synth", e.synth)) {
        e.problem = "libespeak-ng.so.1 lacks the functions of eSpeak NG";
        return e;
    }
    e.initializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS started = e.initialize(&context);
    e.clearErrorContext(&context);
    if (started != ENS_OK) {
        e.problem = "eSpeak NG's data (espeak-ng-data) is not installed";
        return e;
    }
    if (e.initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kChunkMilliseconds, nullptr) != ENS_OK ||
        e.sampleRateOf() <= 0) {
        e.problem = "eSpeak NG cannot synthesise";
        return e;
    }
    if (e.setVoiceByName(kVoiceName) != ENS_OK) {
        e.problem = "eSpeak NG has no Italian voice";
        return e;
    }
    e.setParameter(espeakPITCH, kVoicePitch, 0);
    e.setParameter(espeakRANGE, kVoicePitchRange, 0);
    e.setSynthCallback(receive);
    e.sampleRate = e.sampleRateOf();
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

const char* SpeechSynth::problem() const {
    return tried_ ? espeak().problem : nullptr;
}

bool SpeechSynth::synthesise(const std::string& utf8, const SampleSink& sink) {
    if (!ready()) return false;
    Call call{&sink};
    espeak().setParameter(espeakRATE, wordsPerMinute_, 0);  // the one synthesiser is shared
    const espeak_ERROR result = espeak().synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0,
                                               espeakCHARS_UTF8, nullptr, &call);
    return result == EE_OK && !call.failed;
}

}  // namespace dumo::platform
