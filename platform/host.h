// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program can ask of the machine it runs on. The core calls nothing else;
// each host (the window, the script host, the browser page, and the null host that draws
// the icon) implements this and nothing more.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace dumo::platform {

enum class KeyKind {
    Character,
    Enter,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Function,
    Other
};

struct Key {
    KeyKind kind = KeyKind::Other;
    unsigned char character = 0;  // code page 437 byte, for KeyKind::Character
    int function = 0;             // 1..10, for KeyKind::Function

    static Key ofCharacter(unsigned char c) { return {KeyKind::Character, c, 0}; }
    static Key ofFunction(int n) { return {KeyKind::Function, 0, n}; }
    static Key of(KeyKind kind) { return {kind, 0, 0}; }
    bool operator==(const Key&) const = default;
};

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int secondsSinceMidnight() const { return hour * 3600 + minute * 60 + second; }
};

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 200;

// A view of the screen as it stands: one colour attribute a pixel and the RGB colour
// (0xRRGGBB) that each attribute shows in the current mode and scheme.
struct FrameView {
    std::span<const std::uint8_t> pixels;  // kScreenWidth * kScreenHeight, row by row
    std::array<std::uint32_t, 16> rgb{};
    // The rows that may differ from the screen presented before this one (none when the
    // top is below the bottom); all of them unless whoever made the view knows better.
    int changedTop = 0;
    int changedBottom = kScreenHeight - 1;
    // The byte printed into each 8x8 text cell, 80 a row (0 where nothing was printed or
    // something else was drawn over it since), and what those bytes stand for; empty where
    // whoever made the view keeps no text.
    std::span<const unsigned char> text{};
    CharacterSet characters = CharacterSet::Cp437;
    // The line the user is typing, whole, in code page 437; empty when none is being read.
    // Valid only until the screen is drawn on again.
    std::string_view typed{};
};

// What became of a print job; `message` is a short Italian sentence for the screen.
struct PrintResult {
    bool printed = false;
    std::string message;
};

// A help text as read from disk, still in the bytes of the file.
struct TextFile {
    std::string bytes;
};

// Ends a scripted run when its key file is used up and the program waits for a key.
struct InputExhausted {};
// Ends the program at once when its window is closed.
struct WindowClosed {};

// Keys that a wait for a key may hand on without ending (the editing keys of a line being
// typed): take() does with a key what the program would do once woken, up to the same wait
// again, drawing included. It never waits for a key or sleeps.
class KeysInWait {
  public:
    virtual bool takes(const Key& key) const = 0;
    virtual void take(const Key& key) = 0;

  protected:
    ~KeysInWait() = default;
};

class Host {
  public:
    virtual ~Host() = default;

    // Shows the screen; the view stays valid until the next call.
    virtual void present(const FrameView& frame) = 0;
    // Takes the next key, waiting at most `timeoutSeconds` (none: for ever; 0: only a key
    // already typed). None when the time ran out.
    virtual std::optional<Key> nextKey(std::optional<double> timeoutSeconds) = 0;
    // During the next wait for a key, keys that `keys` takes may go to it in place of ending
    // the wait (none: every key ends it). A host that ends the wait at every key ignores it.
    virtual void setKeysInWait(KeysInWait* keys) { static_cast<void>(keys); }
    // As nextKey, but leaves the key queued for the next reading.
    virtual std::optional<Key> peekKey(std::optional<double> timeoutSeconds) = 0;
    // Drops the keys typed so far and not yet read.
    virtual void discardKeys() = 0;
    // Takes the first queued function-key press, if any, leaving other keys queued.
    virtual std::optional<int> takeFunctionKey() = 0;
    // The current local date and time.
    virtual DateTime now() = 0;
    // Drawing worth `cost` seconds of the original machine has been done; the window
    // presents it and lets real time catch up, the script host advances its clock.
    virtual void pace(double cost) = 0;
    // A short tone (silent when there is no sound device).
    virtual void beep() = 0;
    // How many beeps were asked for so far, refused characters included (for the trace).
    virtual int beeps() const = 0;
    // Starts saying a UTF-8 text aloud when the voice is on, cutting off what was still being
    // said (an empty text only cuts it off); returns at once, the voice goes on meanwhile.
    virtual void speak(const std::string& utf8Text) = 0;
    // Whether the voice is on (--voice; F12 turns it on and off); it says nothing when off.
    virtual bool voiceOn() const = 0;
    // Prints a UTF-8 text, lines ending in CR LF.
    virtual PrintResult print(const std::string& utf8Text) = 0;
    // Opens a help text by its name; none when it cannot be read.
    virtual std::optional<TextFile> openTextFile(const std::string& name) = 0;
};

}  // namespace dumo::platform
