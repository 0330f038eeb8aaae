// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A key file (UTF-8, one command a line, see the README): checked whole when it is read,
// then kept as its own text, each command read from its line when the run reaches it, so
// that a long key file takes little more memory than its own size.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/host.h"

namespace dumo::platform {

// One typed key of a key file, or a character that has no code page 437 form (refused
// with a beep when it is typed, as the window does).
struct ScriptKey {
    std::optional<Key> key;
};
// The text of a `line` or `type` command, typed a character at a time (nextTypedKey). The views of
// these commands look into the KeyScript they came from.
struct ScriptText {
    std::string_view utf8;
    bool enter = false;  // `line`: Enter after the text
};
struct ScriptWait {
    double seconds = 0;
};
struct ScriptShot {
    std::string_view name;
};
// Keys typed when the virtual clock reaches `seconds` from the start, even while the
// program draws: all at once, as a paste.
struct ScriptTimedKeys {
    double seconds = 0;
    std::variant<ScriptKey, ScriptText> keys;
};
using ScriptCommand = std::variant<ScriptKey, ScriptText, ScriptWait, ScriptShot, ScriptTimedKeys>;

class KeyScript {
  public:
    KeyScript() = default;

    // The command on the first line at or after `pos` that holds one (a blank line or a
    // comment holds none), `pos` moved past that line; none at the end. A run starts at 0.
    std::optional<ScriptCommand> next(std::size_t& pos) const;
    // The `at` commands by their time, those of the same time in the order of the file:
    // the place of the next one's line (for next()) and its time, `cursor` moved on; none
    // after the last. A run's cursor starts at 0.
    struct Timed {
        double seconds = 0;
        std::size_t line = 0;
    };
    std::optional<Timed> nextTimed(std::size_t& cursor) const;

    std::size_t size() const { return commands_; }
    bool empty() const { return commands_ == 0; }
    // The last command of the file; only for a script that is not empty.
    ScriptCommand back() const;

  private:
    friend struct KeyScriptReader;

    std::string text_;
    std::size_t commands_ = 0;
    std::size_t lastLine_ = 0;  // where the last command's line starts
    // The `at` lines sorted by their time, kept only when the file does not give them in
    // that order already (a scan of the text finds them then).
    std::vector<Timed> timedByTime_;
};

struct ScriptParseResult {
    KeyScript commands;
    std::string error;  // empty when the whole file was understood
};

// Reads a key file: every line is checked here, so that a bad one is reported before the
// run starts. The text is kept, not copied.
ScriptParseResult parseKeyScript(std::string utf8);

}  // namespace dumo::platform
