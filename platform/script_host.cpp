// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/script_host.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>

#include "platform/cp437.h"
#include "platform/output_file.h"
#include "platform/png_file.h"
#include "platform/printer.h"
#include "platform/text_files.h"
#include "platform/typed_keys.h"
#include "platform/wav_file.h"

namespace dumo::platform {

namespace {

// The longest wait of one line: a day, far beyond any wait of the program, well inside
// the dates the clock can show.
constexpr double kLongestWait = 86400;
// The latest time of a timed key: some four months of virtual time, beyond the longest run.
constexpr double kLatestTimedKey = 1e7;
constexpr double kNever = std::numeric_limits<double>::infinity();

std::optional<Key> namedKey(const std::string& name) {
    static const std::pair<const char*, KeyKind> kNames[] = {
        {"Enter", KeyKind::Enter},   {"Esc", KeyKind::Escape}, {"Backspace", KeyKind::Backspace},
        {"Delete", KeyKind::Delete}, {"Left", KeyKind::Left},  {"Right", KeyKind::Right},
        {"Home", KeyKind::Home},     {"End", KeyKind::End},
    };
    for (const auto& [text, kind] : kNames) {
        if (name == text) return Key::of(kind);
    }
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc{} && end == name.data() + name.size() &&
            ((n >= 1 && n <= 10) || n == VoiceSwitch::kKey)) {
            return Key::ofFunction(n);
        }
    }
    return std::nullopt;
}

// Whether `utf8` is one character: a key named by the character it types.
bool isOneCharacter(std::string_view utf8) {
    if (utf8.empty()) return false;
    std::size_t pos = 0;
    decodeUtf8(utf8, pos);
    return pos == utf8.size();
}

// A whole argument that is a finite number of seconds from 0 to `most`.
std::optional<double> secondsIn(std::string_view text, double most) {
    double seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(seconds) || seconds < 0 || seconds > most) return std::nullopt;
    return seconds;
}

// The longest quoted value a message shows, in characters: enough to recognise it, short
// enough that a message stays one line.
constexpr std::size_t kLongestQuote = 40;

// A value as a message shows it: in quotes, control characters escaped (\r, \n, \t, \0,
// \xHH), cut with "…" past kLongestQuote characters.
std::string quotedValue(std::string_view text) {
    std::string out = "\"";
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < text.size(); ++characters) {
        if (characters == kLongestQuote) return out + "…\"";
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c >= 0x20 && c != 0x7F) {
            const std::size_t start = pos;
            decodeUtf8(text, pos);
            out.append(text.substr(start, pos - start));
            continue;
        }
        ++pos;
        static constexpr char kHex[] = "0123456789ABCDEF";
        switch (c) {
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case 0:
                out += "\\0";
                break;
            default:
                out.append("\\x").append(1, kHex[c >> 4]).append(1, kHex[c & 0xF]);
        }
    }
    return out + "\"";
}

// The keys of a `line`, `type` or `key` command; none when it is not one of them, or
// `error` set when its key has no name.
std::optional<std::vector<std::optional<Key>>> keysOfCommand(const std::string& command,
                                                             const std::string& argument,
                                                             std::string& error) {
    if (command == "line" || command == "type") {
        auto keys = keysOfText(argument);
        if (command == "line") keys.push_back(Key::of(KeyKind::Enter));
        return keys;
    }
    if (command != "key") return std::nullopt;
    if (isOneCharacter(argument)) return keysOfText(argument);
    if (const auto key = namedKey(argument)) return std::vector<std::optional<Key>>{*key};
    error = "unknown key " + quotedValue(argument);
    return std::vector<std::optional<Key>>{};
}

// The lines of a key file, whichever line ends it uses: LF, CR LF, LF CR or CR alone. A
// UTF-8 byte order mark before the first line is no part of it.
std::vector<std::string_view> linesOf(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        const bool pair = end + 1 < text.size() && text[end + 1] != text[end] &&
                          (text[end + 1] == '\r' || text[end + 1] == '\n');
        start = end + (pair ? 2 : 1);
    }
    return lines;
}

std::pair<std::string, std::string> splitAtBlank(const std::string& text) {
    const auto blank = text.find(' ');
    if (blank == std::string::npos) return {text, ""};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

}  // namespace

ScriptParseResult parseKeyScript(const std::string& utf8) {
    ScriptParseResult result;
    int number = 0;
    for (const std::string_view text : linesOf(utf8)) {
        ++number;
        const std::string line(text);
        if (line.empty() || line[0] == '#') continue;
        const auto [command, argument] = splitAtBlank(line);
        auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(number) + ": " + why;
            return result;
        };
        std::string error;
        if (command == "line" || command == "type") {
            result.commands.emplace_back(std::in_place_type<ScriptText>, argument,
                                         command == "line");
        } else if (const auto keys = keysOfCommand(command, argument, error)) {
            if (!error.empty()) return fail(error);
            for (const auto& key : *keys) {
                result.commands.emplace_back(std::in_place_type<ScriptKey>, key);
            }
        } else if (command == "at") {
            const auto [time, rest] = splitAtBlank(argument);
            const auto [what, typed] = splitAtBlank(rest);
            const auto seconds = secondsIn(time, kLatestTimedKey);
            if (!seconds) return fail("at needs a number of seconds from 0 to 10000000");
            const auto timedKeys = keysOfCommand(what, typed, error);
            if (!error.empty()) return fail(error);
            if (!timedKeys) return fail("at needs a key, type or line command after its time");
            result.commands.emplace_back(std::in_place_type<ScriptTimedKeys>, *seconds, *timedKeys);
        } else if (command == "wait") {
            const auto seconds = secondsIn(argument, kLongestWait);
            if (!seconds) return fail("wait needs a number of seconds from 0 to 86400");
            result.commands.emplace_back(std::in_place_type<ScriptWait>, *seconds);
        } else if (command == "shot") {
            const bool plain = std::ranges::none_of(argument, [](char c) {
                return c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
            });
            if (argument.empty() || !plain) {
                return fail("shot needs a plain file name");
            }
            result.commands.emplace_back(std::in_place_type<ScriptShot>, argument);
        } else {
            return fail("unknown command " + quotedValue(command));
        }
    }
    result.commands.shrink_to_fit();  // kept for the whole run
    return result;
}

ScriptHost::ScriptHost(std::vector<ScriptCommand> commands, ScriptHostOptions options)
    : commands_(std::move(commands)), options_(std::move(options)), voice_(options_.voice) {
    for (auto& command : commands_) {
        if (auto* timed = std::get_if<ScriptTimedKeys>(&command))
            timed_.push_back(std::move(*timed));
    }
    std::erase_if(commands_, [](const ScriptCommand& c) {
        return std::holds_alternative<ScriptTimedKeys>(c);
    });
    std::ranges::stable_sort(timed_, {}, &ScriptTimedKeys::seconds);
}

void ScriptHost::present(const FrameView& frame) {
    pixels_.assign(frame.pixels.begin(), frame.pixels.end());
    frame_ = frame;
    frame_->pixels = pixels_;
}

double ScriptHost::nextTimedKey() const {
    if (nextTimed_ >= timed_.size()) return kNever;
    return timed_[nextTimed_].seconds;
}

// The timed keys whose time has come are typed, whatever the program is doing.
void ScriptHost::typeTimedKeys() {
    for (; nextTimed_ < timed_.size() && timed_[nextTimed_].seconds <= elapsed_; ++nextTimed_) {
        for (const auto& key : timed_[nextTimed_].keys) type(key);
    }
}

// The program waits for the keyboard, at most `timeoutSeconds`: the commands run in
// their order (shots, waits, keys) and the timed keys come when their time does, until
// a key is queued (true) or the time is up (false).
bool ScriptHost::awaitTyping(std::optional<double> timeoutSeconds) {
    const double deadline = timeoutSeconds ? elapsed_ + *timeoutSeconds : kNever;
    typeTimedKeys();
    while (keys_.empty()) {
        double until = 0;
        if (nextTextKey_ < textKeys_.size()) {
            type(textKeys_[nextTextKey_++]);
            continue;
        }
        if (waitLeft_ > 0) {
            const double end = elapsed_ + waitLeft_;
            until = std::min({end, deadline, nextTimedKey()});
            waitLeft_ = until >= end ? 0 : end - until;
        } else if (next_ < commands_.size()) {
            const ScriptCommand& command = commands_[next_++];
            if (const auto* text = std::get_if<ScriptText>(&command)) {
                textKeys_ = keysOfText(text->utf8);
                if (text->enter) textKeys_.push_back(Key::of(KeyKind::Enter));
                nextTextKey_ = 0;
            } else if (const auto* wait = std::get_if<ScriptWait>(&command)) {
                waitLeft_ = wait->seconds;
            } else if (const auto* shot = std::get_if<ScriptShot>(&command)) {
                const std::string path = options_.shotsFolder + "/" + shot->name + ".png";
                // The folder is made, with its parents, by the first shot that needs it; a
                // folder that cannot be made fails the shot as a file that cannot be written.
                std::error_code ignored;
                std::filesystem::create_directories(options_.shotsFolder, ignored);
                if (!frame_ || !writePng(path, *frame_)) failedShots_.push_back(path);
            } else {
                type(std::get<ScriptKey>(command).key);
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
