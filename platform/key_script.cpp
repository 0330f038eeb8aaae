// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/cp437.h"
#include "platform/typed_keys.h"
#include "platform/voice_switch.h"

namespace dumo::platform {

namespace {

// The longest wait of one line: a day, far beyond any wait of the program, well inside
// the dates the clock can show.
constexpr double kLongestWait = 86400;
// The latest time of a timed key: some four months of virtual time, beyond the longest run.
constexpr double kLatestTimedKey = 1e7;

std::optional<Key> namedKey(std::string_view name) {
    static const std::pair<std::string_view, KeyKind> kNames[] = {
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

using TypedKeys = std::variant<ScriptKey, ScriptText>;

// The keys of a `line`, `type` or `key` command; none when it is not one of them, or
// `error` set when its key has no name.
std::optional<TypedKeys> keysOfCommand(std::string_view command, std::string_view argument,
                                       std::string& error) {
    if (command == "line" || command == "type") return ScriptText{argument, command == "line"};
    if (command != "key") return std::nullopt;
    if (isOneCharacter(argument)) return ScriptKey{nextTypedKey(argument)};
    if (const auto key = namedKey(argument)) return ScriptKey{*key};
    error = "unknown key " + quotedValue(argument);
    return ScriptKey{};
}

// The line of a key file that starts at `pos`, `pos` moved to the next one, whichever line
// end it uses: LF, CR LF, LF CR or CR alone.
std::string_view lineAt(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
        pos = text.size();
        return text.substr(start);
    }
    const bool pair = end + 1 < text.size() && text[end + 1] != text[end] &&
                      (text[end + 1] == '\r' || text[end + 1] == '\n');
    pos = end + (pair ? 2 : 1);
    return text.substr(start, end - start);
}

std::pair<std::string_view, std::string_view> splitAtBlank(std::string_view text) {
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

// The command of one line; none for a blank line or a comment, or `error` set when the
// line is not understood.
std::optional<ScriptCommand> commandOf(std::string_view line, std::string& error) {
    if (line.empty() || line[0] == '#') return std::nullopt;
    const auto [command, argument] = splitAtBlank(line);
    if (auto keys = keysOfCommand(command, argument, error)) {
        if (!error.empty()) return std::nullopt;
        return std::visit([](auto typed) { return ScriptCommand{typed}; }, *keys);
    }
    if (command == "at") {
        const auto [time, rest] = splitAtBlank(argument);
        const auto [what, typed] = splitAtBlank(rest);
        const auto seconds = secondsIn(time, kLatestTimedKey);
        if (!seconds) {
            error = "at needs a number of seconds from 0 to 10000000";
            return std::nullopt;
        }
        auto keys = keysOfCommand(what, typed, error);
        if (!error.empty()) return std::nullopt;
        if (!keys) {
            error = "at needs a key, type or line command after its time";
            return std::nullopt;
        }
        return ScriptTimedKeys{*seconds, *keys};
    }
    if (command == "wait") {
        const auto seconds = secondsIn(argument, kLongestWait);
        if (!seconds) {
            error = "wait needs a number of seconds from 0 to 86400";
            return std::nullopt;
        }
        return ScriptWait{*seconds};
    }
    if (command == "shot") {
        const bool plain = std::ranges::none_of(argument, [](char c) {
            return c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        });
        if (argument.empty() || !plain) {
            error = "shot needs a plain file name";
            return std::nullopt;
        }
        return ScriptShot{argument};
    }
    error = "unknown command " + quotedValue(command);
    return std::nullopt;
}

// The time of an `at` line already checked, or none for any other line.
std::optional<double> timeOfLine(std::string_view line) {
    if (!line.starts_with("at ")) return std::nullopt;
    return secondsIn(splitAtBlank(line.substr(3)).first, kLatestTimedKey);
}

}  // namespace

std::optional<ScriptCommand> KeyScript::next(std::size_t& pos) const {
    const std::string_view text = text_;
    std::string error;  // none: every line was checked when the file was read
    while (pos < text.size()) {
        if (auto command = commandOf(lineAt(text, pos), error)) return command;
    }
    return std::nullopt;
}

std::optional<KeyScript::Timed> KeyScript::nextTimed(std::size_t& cursor) const {
    if (!timedByTime_.empty()) {
        if (cursor >= timedByTime_.size()) return std::nullopt;
        return timedByTime_[cursor++];
    }
    // In the file's own order: the cursor is where the search goes on.
    const std::string_view text = text_;
    while (cursor < text.size()) {
        const std::size_t start = cursor;
        if (const auto seconds = timeOfLine(lineAt(text, cursor))) return Timed{*seconds, start};
    }
    return std::nullopt;
}

ScriptCommand KeyScript::back() const {
    std::size_t pos = lastLine_;
    return *next(pos);
}

struct KeyScriptReader {
    static ScriptParseResult read(std::string utf8) {
        ScriptParseResult result;
        // A UTF-8 byte order mark before the first line is no part of it.
        if (utf8.starts_with("\xEF\xBB\xBF")) utf8.erase(0, 3);
        KeyScript& script = result.commands;
        script.text_ = std::move(utf8);
        const std::string_view text = script.text_;
        std::size_t number = 0;
        std::size_t timed = 0;
        bool inOrder = true;
        double latest = 0;
        std::string error;
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t start = pos;
            const auto command = commandOf(lineAt(text, pos), error);
            ++number;
            if (!error.empty()) {
                result.commands = KeyScript{};
                result.error = "line ";
                result.error.append(std::to_string(number)).append(": ").append(error);
                return result;
            }
            if (!command) continue;
            ++script.commands_;
            script.lastLine_ = start;
            if (const auto* keys = std::get_if<ScriptTimedKeys>(&*command)) {
                ++timed;
                inOrder = inOrder && keys->seconds >= latest;
                latest = keys->seconds;
            }
        }
        if (!inOrder) {
            script.timedByTime_.reserve(timed);
            for (std::size_t pos = 0; pos < text.size();) {
                const std::size_t start = pos;
                if (const auto seconds = timeOfLine(lineAt(text, pos)))
                    script.timedByTime_.push_back({*seconds, start});
            }
            // By time, then by place (the file's order among lines of one time): sorted in
            // place, where a stable sort by time alone would take a buffer besides.
            std::sort(script.timedByTime_.begin(), script.timedByTime_.end(),
                      [](const auto& a, const auto& b) {
                          return a.seconds < b.seconds ||
                                 (a.seconds == b.seconds && a.line < b.line);
                      });
        }
        return result;
    }
};

ScriptParseResult parseKeyScript(std::string utf8) {
    return KeyScriptReader::read(std::move(utf8));
}

}  // namespace dumo::platform
