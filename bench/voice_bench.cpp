// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The voice: how soon eSpeak NG gives the first sound of a reply (what the window plays
// as soon as it comes), and how much faster than real time it says a whole one. The first
// benchmark opens the synthesiser, the cost of the first text said in a run. The last one
// gives the drawing time, as the window paces it, from Enter to the reply's first letter,
// where its speech starts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/program.h"
#include "platform/script_host.h"
#include "platform/speech_synth.h"

namespace {

using dumo::platform::SpeechSynth;

// A short reply, one of some forty characters, and one of the longest.
const std::string kShort = "ciao marco!";
const std::string kReply = "parli di un animale? dimmi come si chiama";
const std::string kLong =
    "se ti ho offeso per qualche motivo ti chiedo scusa. vuoi ancora lasciarmi? (s/n)";

void BM_VoiceFirstOpened(benchmark::State& state) {
    for (auto _ : state) {
        SpeechSynth synth;
        benchmark::DoNotOptimize(synth.ready());
    }
}
BENCHMARK(BM_VoiceFirstOpened)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the text handed over to its first piece of sound.
void BM_VoiceFirstSound(benchmark::State& state, const std::string& text) {
    SpeechSynth synth;
    if (!synth.ready()) return state.SkipWithError("eSpeak NG is not installed");
    for (auto _ : state) {
        std::size_t samples = 0;
        synth.synthesise(text, [&](std::span<const std::int16_t> chunk) {
            samples = chunk.size();
            return false;
        });
        benchmark::DoNotOptimize(samples);
    }
}
BENCHMARK_CAPTURE(BM_VoiceFirstSound, short_reply, kShort)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VoiceFirstSound, reply, kReply)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VoiceFirstSound, long_plea, kLong)->Unit(benchmark::kMillisecond);

// A whole text; "spoken_per_second" is the seconds of speech made in a second.
void BM_VoiceWholeText(benchmark::State& state, const std::string& text) {
    SpeechSynth synth;
    if (!synth.ready()) return state.SkipWithError("eSpeak NG is not installed");
    double spoken = 0;
    for (auto _ : state) {
        std::size_t samples = 0;
        synth.synthesise(text, [&](std::span<const std::int16_t> chunk) {
            samples += chunk.size();
            return true;
        });
        spoken += static_cast<double>(samples) / synth.sampleRate();
    }
    state.counters["spoken_per_second"] = benchmark::Counter(spoken, benchmark::Counter::kIsRate);
    state.counters["seconds_spoken"] = spoken / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_VoiceWholeText, reply, kReply)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VoiceWholeText, long_plea, kLong)->Unit(benchmark::kMillisecond);

// The script host's clock is the window's paced time at speed 1: noted at each Enter
// taken and at each text handed to the voice.
class Stopwatch : public dumo::platform::ScriptHost {
  public:
    using ScriptHost::ScriptHost;
    std::optional<dumo::platform::Key> nextKey(std::optional<double> timeout) override {
        const auto key = ScriptHost::nextKey(timeout);
        if (key && key->kind == dumo::platform::KeyKind::Enter) enter_ = elapsedSeconds();
        return key;
    }
    void speak(const std::string& text) override {
        if (enter_) firstLetter = elapsedSeconds() - *enter_;
        enter_.reset();
        ScriptHost::speak(text);
    }
    double firstLetter = 0;

  private:
    std::optional<double> enter_;
};

void BM_EnterToFirstLetter(benchmark::State& state) {
    double paced = 0;
    for (auto _ : state) {
        dumo::platform::ScriptHostOptions options;
        Stopwatch host(dumo::platform::parseKeyScript("key x\nkey g\nline ho un gatto\n").commands,
                       options);
        dumo::app::Options o;
        o.headless = true;
        dumo::app::runOnHost(host, dumo::engine::Edition::B, o);
        paced = host.firstLetter;
    }
    state.counters["paced_ms"] = paced * 1000;
}
BENCHMARK(BM_EnterToFirstLetter)->Unit(benchmark::kMillisecond);

}  // namespace
