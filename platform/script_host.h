// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless host: keys from a key file, a virtual clock, screenshots as PNG files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/host.h"
#include "platform/key_queue.h"
#include "platform/key_script.h"
#include "platform/printer.h"
#include "platform/speech_synth.h"
#include "platform/voice_switch.h"

namespace dumo::platform {

struct ScriptHostOptions {
    DateTime clock{2026, 1, 15, 9, 30, 0};
    std::string shotsFolder = ".";
    std::optional<std::string> printTo;
    PrintDestination printer = nullptr;  // where printing goes without printTo; none: no printer
    std::vector<std::string> helpFolders;
    bool voice = false;  // the voice on from the start (the key F12 turns it on and off)
    int voiceRate = kVoiceWordsPerMinute;  // words a minute
    // Where each text said is written as a WAV file, 001.wav, 002.wav, ..., and beside it
    // the text (UTF-8, one line), 001.txt, 002.txt, ...
    std::optional<std::string> voiceWavFolder;
};

class ScriptHost : public Host {
  public:
    ScriptHost(KeyScript script, ScriptHostOptions options);
    // What is being typed looks into the script's text, which stays where it is.
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    void present(const FrameView& frame) override;
    std::optional<Key> nextKey(std::optional<double> timeoutSeconds) override;
    std::optional<Key> peekKey(std::optional<double> timeoutSeconds) override;
    void discardKeys() override;
    std::optional<int> takeFunctionKey() override;
    DateTime now() override;
    void pace(double cost) override;
    void beep() override;
    PrintResult print(const std::string& utf8Text) override;
    std::optional<TextFile> openTextFile(const std::string& name) override;
    void speak(const std::string& utf8Text) override;
    bool voiceOn() const override { return voice_.on(); }

    int beeps() const override { return beeps_; }
    // The texts said with the voice on, in order.
    const std::vector<std::string>& said() const { return said_; }
    // WAV files that could not be written, for the entry point to report.
    const std::vector<std::string>& failedSpeech() const { return failedSpeech_; }
    // Why no WAV file could be said at all (the synthesiser is missing), once one was asked
    // for; null when the voice could speak or was never asked to.
    const char* voiceProblem() const { return synth_.problem(); }
    double elapsedSeconds() const { return elapsed_; }
    // Screenshots that could not be written, for the entry point to report.
    const std::vector<std::string>& failedShots() const { return failedShots_; }

  private:
    bool awaitTyping(std::optional<double> timeoutSeconds);
    // Whether a key is queued, typing the script up to `timeoutSeconds` when none is yet
    // (a timeout of 0 or less only looks).
    bool keyQueued(std::optional<double> timeoutSeconds);
    void typeTimedKeys();
    double nextTimedKey() const;
    void typeAtOnce(ScriptText text);
    std::optional<ScriptCommand> nextUntimed();
    // Queues a typed key; F12 is the voice's switch, never seen by the program, and a
    // character that has no key (none) is refused with a beep.
    void type(const std::optional<Key>& key);
    // Says a text with the voice on: kept in said() and, when asked, written as a WAV file.
    void say(const std::string& utf8Text);
    void writeSpeech(const std::string& utf8Text);

    const KeyScript script_;
    std::size_t next_ = 0;  // where the next command is read, typed when the program waits
    ScriptText typing_;     // what is left of the text command under way
    double waitLeft_ = 0;   // of the wait command under way
    std::size_t timedCursor_ = 0;
    std::optional<KeyScript::Timed> timed_;  // the next timed keys, by their time
    ScriptHostOptions options_;
    KeyQueue keys_;
    // A copy of the screen last presented: it outlives the session that drew it.
    std::vector<std::uint8_t> pixels_;
    std::optional<FrameView> frame_;
    double elapsed_ = 0;
    int beeps_ = 0;
    std::vector<std::string> failedShots_;
    VoiceSwitch voice_;
    std::vector<std::string> said_;
    SpeechSynth synth_{options_.voiceRate};
    std::vector<std::string> failedSpeech_;
};

}  // namespace dumo::platform
