// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/script_host.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "platform/output_file.h"
#include "platform/png_file.h"
#include "platform/printer.h"
#include "platform/text_files.h"
#include "platform/typed_keys.h"
#include "platform/wav_file.h"

namespace dumo::platform {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

ScriptHost::ScriptHost(KeyScript script, ScriptHostOptions options)
    : script_(std::move(script)), options_(std::move(options)), voice_(options_.voice) {
    timed_ = script_.nextTimed(timedCursor_);
}

void ScriptHost::present(const FrameView& frame) {
    pixels_.assign(frame.pixels.begin(), frame.pixels.end());
    frame_ = frame;
    frame_->pixels = pixels_;
    // The shots keep only the picture; the text cells and the typed line are views into a
    // display that may be gone by the time a shot is written.
    frame_->text = {};
    frame_->typed = {};
}

double ScriptHost::nextTimedKey() const {
    if (!timed_) return kNever;
    return timed_->seconds;
}

// The timed keys whose time has come are typed, whatever the program is doing.
void ScriptHost::typeTimedKeys() {
    while (timed_ && timed_->seconds <= elapsed_) {
        std::size_t line = timed_->line;
        const auto keys = std::get<ScriptTimedKeys>(*script_.next(line)).keys;
        timed_ = script_.nextTimed(timedCursor_);
        if (const auto* key = std::get_if<ScriptKey>(&keys)) {
            type(key->key);
        } else {
            typeAtOnce(std::get<ScriptText>(keys));
        }
    }
}

void ScriptHost::typeAtOnce(ScriptText text) {
    while (!text.utf8.empty()) type(nextTypedKey(text.utf8));
    if (text.enter) type(Key::of(KeyKind::Enter));
}

// The next command of the file in its order; the timed ones come by their time instead.
std::optional<ScriptCommand> ScriptHost::nextUntimed() {
    while (auto command = script_.next(next_)) {
        if (!std::holds_alternative<ScriptTimedKeys>(*command)) return command;
    }
    return std::nullopt;
}

// The program waits for the keyboard, at most `timeoutSeconds`: the commands run in
// their order (shots, waits, keys) and the timed keys come when their time does, until
// a key is queued (true) or the time is up (false).
bool ScriptHost::awaitTyping(std::optional<double> timeoutSeconds) {
    const double deadline = timeoutSeconds ? elapsed_ + *timeoutSeconds : kNever;
    typeTimedKeys();
    while (keys_.empty()) {
        double until = 0;
        if (!typing_.utf8.empty() || typing_.enter) {
            if (typing_.utf8.empty()) {
                typing_.enter = false;
                type(Key::of(KeyKind::Enter));
            } else {
                type(nextTypedKey(typing_.utf8));
            }
            continue;
        }
        if (waitLeft_ > 0) {
            const double end = elapsed_ + waitLeft_;
            until = std::min({end, deadline, nextTimedKey()});
            waitLeft_ = until >= end ? 0 : end - until;
        } else if (const auto command = nextUntimed()) {
            if (const auto* text = std::get_if<ScriptText>(&*command)) {
                typing_ = *text;
            } else if (const auto* wait = std::get_if<ScriptWait>(&*command)) {
                waitLeft_ = wait->seconds;
            } else if (const auto* shot = std::get_if<ScriptShot>(&*command)) {
                std::string path = options_.shotsFolder;
                path.append("/").append(shot->name).append(".png");
                // The folder is made, with its parents, by the first shot that needs it; a
                // folder that cannot be made fails the shot as a file that cannot be written.
                std::error_code ignored;
                std::filesystem::create_directories(options_.shotsFolder, ignored);
                if (!frame_ || !writePng(path, *frame_)) failedShots_.push_back(path);
            } else {
                type(std::get<ScriptKey>(*command).key);
            }
            continue;
        } else {
            until = std::min(deadline, nextTimedKey());
            if (until == kNever) throw InputExhausted{};
        }
        elapsed_ = std::max(elapsed_, until);
        typeTimedKeys();
        if (keys_.empty() && elapsed_ >= deadline) return false;
    }
    return true;
}

bool ScriptHost::keyQueued(std::optional<double> timeoutSeconds) {
    if (!keys_.empty()) return true;
    if (timeoutSeconds && *timeoutSeconds <= 0) return false;
    return awaitTyping(timeoutSeconds);
}

std::optional<Key> ScriptHost::nextKey(std::optional<double> timeoutSeconds) {
    if (!keyQueued(timeoutSeconds)) return std::nullopt;
    return keys_.take();
}

std::optional<Key> ScriptHost::peekKey(std::optional<double> timeoutSeconds) {
    if (!keyQueued(timeoutSeconds)) return std::nullopt;
    return keys_.peek();
}

void ScriptHost::discardKeys() {
    keys_.clear();
}

std::optional<int> ScriptHost::takeFunctionKey() {
    return keys_.takeFunctionKey();
}

DateTime ScriptHost::now() {
    return advancedBy(options_.clock, elapsed_);
}

void ScriptHost::pace(double cost) {
    elapsed_ += cost;
    typeTimedKeys();
}

void ScriptHost::beep() {
    ++beeps_;
}

PrintResult ScriptHost::print(const std::string& utf8Text) {
    return printText(utf8Text, options_.printTo, options_.printer);
}

std::optional<TextFile> ScriptHost::openTextFile(const std::string& name) {
    return openHelpText(name, options_.helpFolders);
}

void ScriptHost::type(const std::optional<Key>& key) {
    if (!key) return beep();  // a character without a code page 437 form is refused
    pressKey(*key, keys_, voice_, [this](const std::string& text) { say(text); });
}

void ScriptHost::speak(const std::string& utf8Text) {
    if (voice_.keep(utf8Text)) say(utf8Text);
}

void ScriptHost::say(const std::string& utf8Text) {
    if (utf8Text.empty()) return;  // only a cut-off, and nothing here goes on sounding
    said_.push_back(utf8Text);
    if (options_.voiceWavFolder) writeSpeech(utf8Text);
}

void ScriptHost::writeSpeech(const std::string& utf8Text) {
    if (!synth_.ready()) return;  // voiceProblem() says why, once
    char number[16];
    std::snprintf(number, sizeof number, "%03zu", said_.size());
    const std::string stem = *options_.voiceWavFolder + "/" + number;
    // The text said beside its sound, so that every text can be read as it was given.
    if (!writeWholeFile(stem + ".txt", utf8Text + "\n")) failedSpeech_.push_back(stem + ".txt");
    const std::string path = stem + ".wav";
    std::vector<std::int16_t> samples;
    const bool said = synth_.synthesise(utf8Text, [&](std::span<const std::int16_t> chunk) {
        samples.insert(samples.end(), chunk.begin(), chunk.end());
        return true;
    });
    if (!said || !writeWav(path, samples, synth_.sampleRate())) failedSpeech_.push_back(path);
}

}  // namespace dumo::platform
