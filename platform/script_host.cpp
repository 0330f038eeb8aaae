#include "platform/script_host.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "platform/cp437.h"
#include "platform/png_file.h"
#include "platform/printer.h"
#include "platform/text_files.h"
#include "platform/typed_keys.h"

namespace dumo::platform {

namespace {

// The longest wait of one line: a day, far beyond any wait of the program, well inside
// the dates the clock can show.
constexpr double kLongestWait = 86400;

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
        if (ec == std::errc{} && end == name.data() + name.size() && n >= 1 && n <= 10) {
            return Key::ofFunction(n);
        }
    }
    return std::nullopt;
}

void appendTyped(std::vector<ScriptCommand>& out, std::string_view utf8) {
    for (const auto& key : keysOfText(utf8)) out.push_back(ScriptKey{key});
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

}  // namespace

ScriptParseResult parseKeyScript(const std::string& utf8) {
    ScriptParseResult result;
    std::istringstream in(utf8);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto blank = line.find(' ');
        const std::string command = line.substr(0, blank);
        const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
        auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(number) + ": " + why;
            return result;
        };
        if (command == "line" || command == "type") {
            appendTyped(result.commands, argument);
            if (command == "line") result.commands.push_back(ScriptKey{Key::of(KeyKind::Enter)});
        } else if (command == "key") {
            if (isOneCharacter(argument)) {
                appendTyped(result.commands, argument);
            } else if (const auto key = namedKey(argument)) {
                result.commands.push_back(ScriptKey{*key});
            } else {
                return fail("unknown key \"" + argument + "\"");
            }
        } else if (command == "wait") {
            const auto seconds = secondsIn(argument, kLongestWait);
            if (!seconds) return fail("wait needs a number of seconds from 0 to 86400");
            result.commands.push_back(ScriptWait{*seconds});
        } else if (command == "shot") {
            if (argument.empty() || argument.find('/') != std::string::npos) {
                return fail("shot needs a plain file name");
            }
            result.commands.push_back(ScriptShot{argument});
        } else {
            return fail("unknown command \"" + command + "\"");
        }
    }
    return result;
}

std::optional<DateTime> parseClock(const std::string& text) {
    DateTime t;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &tail) != 6) {
        return std::nullopt;
    }
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
        t.second > 59 || t.year < 1900 || t.hour < 0 || t.minute < 0 || t.second < 0) {
        return std::nullopt;
    }
    return t;
}

ScriptHost::ScriptHost(std::vector<ScriptCommand> commands, ScriptHostOptions options)
    : commands_(std::move(commands)), options_(std::move(options)) {}

void ScriptHost::present(const FrameView& frame) {
    pixels_.assign(frame.pixels.begin(), frame.pixels.end());
    frame_ = frame;
    frame_->pixels = pixels_;
}

// The program waits for the keyboard: shots and waits run, then one key is typed.
std::optional<Key> ScriptHost::typeNext(std::optional<double> timeoutSeconds) {
    for (;;) {
        if (next_ >= commands_.size()) {
            if (timeoutSeconds) {
                elapsed_ += *timeoutSeconds;
                return std::nullopt;
            }
            throw InputExhausted{};
        }
        const ScriptCommand& command = commands_[next_++];
        if (const auto* wait = std::get_if<ScriptWait>(&command)) {
            elapsed_ += wait->seconds;
            if (timeoutSeconds) return std::nullopt;
        } else if (const auto* shot = std::get_if<ScriptShot>(&command)) {
            const std::string path = options_.shotsFolder + "/" + shot->name + ".png";
            if (!frame_ || !writePng(path, *frame_)) failedShots_.push_back(path);
        } else {
            const auto& key = std::get<ScriptKey>(command).key;
            if (key) return key;
            beep();  // a character without a code page 437 form is refused
        }
    }
}

std::optional<Key> ScriptHost::nextKey(std::optional<double> timeoutSeconds) {
    if (const auto key = typed_.take()) return key;
    if (timeoutSeconds && *timeoutSeconds <= 0) return std::nullopt;
    return typeNext(timeoutSeconds);
}

std::optional<Key> ScriptHost::peekKey(std::optional<double> timeoutSeconds) {
    if (const auto key = typed_.peek()) return key;
    if (timeoutSeconds && *timeoutSeconds <= 0) return std::nullopt;
    const auto key = typeNext(timeoutSeconds);
    if (key) typed_.push(*key);
    return key;
}

void ScriptHost::discardKeys() {
    typed_.clear();
}

std::optional<int> ScriptHost::takeFunctionKey() {
    return typed_.takeFunctionKey();
}

DateTime ScriptHost::now() {
    std::tm start{};
    start.tm_year = options_.clock.year - 1900;
    start.tm_mon = options_.clock.month - 1;
    start.tm_mday = options_.clock.day;
    start.tm_hour = options_.clock.hour;
    start.tm_min = options_.clock.minute;
    start.tm_sec = options_.clock.second;
    const std::time_t t = timegm(&start) + static_cast<std::time_t>(elapsed_);
    std::tm at{};
    gmtime_r(&t, &at);
    return {at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec};
}

void ScriptHost::pace(double cost) {
    elapsed_ += cost;
}

void ScriptHost::beep() {
    ++beeps_;
}

PrintResult ScriptHost::print(const std::string& utf8Text) {
    return printText(utf8Text, options_.printTo);
}

std::optional<TextFile> ScriptHost::openTextFile(const std::string& name) {
    return openHelpText(name, options_.helpFolders);
}

}  // namespace dumo::platform
