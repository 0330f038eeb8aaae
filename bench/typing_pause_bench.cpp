// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lines typed natively as a child types them: the lines of the page's benchmark
// (tests/web/bench.js), each key after a pause in which the machine has nothing to do, timed
// from the key reaching the program to the program waiting for the next one. The script
// host's own run types every key the moment the program waits, with its caches warm from the
// key before; a key typed by hand comes after a pause, as the page's keys do there.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/options.h"
#include "app/program.h"
#include "platform/script_host.h"

namespace {

using namespace dumo;
using Clock = std::chrono::steady_clock;

constexpr const char* kLines[] = {
    "la mia scuola",      "io ho un gatto nero", "la mia mamma lavora", "ho 9 anni",
    "che bello!",         "il mio amico Luca",   "sei un computer?",    "oggi piove",
    "mi piace il calcio", "la maestra e' brava",
};
constexpr int kRounds = 10;  // the first warms up and is not counted, as in the page

// The script host, with a pause before each key the program waits for and a stopwatch on
// the program's work from that key to its next wait.
class PausingHost : public platform::Host {
  public:
    // Counts the keys after the first `warmUpLines` lines.
    PausingHost(platform::Host& inner, std::chrono::microseconds pause, int warmUpLines)
        : inner_(inner), pause_(pause), warmUpLines_(warmUpLines) {}

    void present(const platform::FrameView& frame) override { inner_.present(frame); }
    std::optional<platform::Key> nextKey(std::optional<double> timeout) override {
        return await(timeout, true);
    }
    std::optional<platform::Key> peekKey(std::optional<double> timeout) override {
        return await(timeout, false);
    }
    void discardKeys() override { inner_.discardKeys(); }
    std::optional<int> takeFunctionKey() override { return inner_.takeFunctionKey(); }
    platform::DateTime now() override { return inner_.now(); }
    void pace(double cost) override { inner_.pace(cost); }
    void beep() override { inner_.beep(); }
    int beeps() const override { return inner_.beeps(); }
    void speak(const std::string& utf8Text) override { inner_.speak(utf8Text); }
    bool voiceOn() const override { return inner_.voiceOn(); }
    platform::PrintResult print(const std::string& utf8Text) override {
        return inner_.print(utf8Text);
    }
    std::optional<platform::TextFile> openTextFile(const std::string& name) override {
        return inner_.openTextFile(name);
    }

    double typedSeconds = 0, enterSeconds = 0;
    int typed = 0, enters = 0;

  private:
    // A wait for a key ends the work of the key before; a key still queued after a peek is
    // the same key, not a new one.
    std::optional<platform::Key> await(std::optional<double> timeout, bool take) {
        if (timeout) return take ? inner_.nextKey(timeout) : inner_.peekKey(timeout);
        const auto waited = Clock::now();
        const bool sameKey = peeked_;
        if (working_ && !sameKey) {
            const double seconds = std::chrono::duration<double>(waited - since_).count();
            if (lastWasEnter_) {
                enterSeconds += seconds;
                ++enters;
            } else {
                typedSeconds += seconds;
                ++typed;
            }
            working_ = false;
        }
        if (!sameKey) std::this_thread::sleep_for(pause_);
        const auto key = take ? inner_.nextKey(timeout) : inner_.peekKey(timeout);
        peeked_ = !take && key;
        if (key && !sameKey) {
            const bool enter = key->kind == platform::KeyKind::Enter;
            if (entersSeen_ >= warmUpLines_) {
                working_ = true;
                lastWasEnter_ = enter;
                since_ = Clock::now();
            }
            entersSeen_ += enter ? 1 : 0;
        }
        return key;
    }

    platform::Host& inner_;
    std::chrono::microseconds pause_;
    int warmUpLines_;
    int entersSeen_ = 0;
    bool working_ = false, peeked_ = false, lastWasEnter_ = false;
    Clock::time_point since_;
};

std::string lines(int rounds) {
    std::string keys;
    for (int round = 0; round < rounds; ++round) {
        for (const char* line : kLines) keys += std::string("line ") + line + "\n";
    }
    return keys;
}

// Arg: the pause before each key, in microseconds (0: back to back, as the script host types).
void BM_LineTypedWithPauses(benchmark::State& state) {
    const std::string warmUp = "key x\nkey g\n" + lines(1);
    const std::string keys = warmUp + lines(kRounds - 1);
    double typedSeconds = 0, enterSeconds = 0;
    int typed = 0, enters = 0;
    for (auto _ : state) {
        platform::ScriptHost script(platform::parseKeyScript(keys).commands, {});
        PausingHost host(script, std::chrono::microseconds(state.range(0)),
                         static_cast<int>(std::size(kLines)));
        app::Options options;
        benchmark::DoNotOptimize(app::runOnHost(host, engine::Edition::B, options));
        typedSeconds += host.typedSeconds;
        enterSeconds += host.enterSeconds;
        typed += host.typed;
        enters += host.enters;
    }
    state.counters["us_per_typed_key"] = typedSeconds * 1e6 / typed;
    state.counters["us_per_enter"] = enterSeconds * 1e6 / enters;
    state.counters["ms_per_line"] = (typedSeconds + enterSeconds) * 1e3 / enters;
}
// The pauses: none, 1 ms and 10 ms, and DUMO_KEY_PAUSE_US when it is set: the page's
// benchmark (tests/web/bench.js) passes the pause its driver leaves between keys, so both
// sides pause alike.
void pausesTypedWith(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1000)->Arg(10000);
    if (const char* pause = std::getenv("DUMO_KEY_PAUSE_US")) b->Arg(std::atoi(pause));
}
BENCHMARK(BM_LineTypedWithPauses)
    ->Apply(pausesTypedWith)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
