// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 640x200 screen as a framebuffer of colour attributes that doubles as an 80x25 grid
// of 8x8 text cells. Knows nothing of any window system: it shows itself through the Host.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/host.h"

namespace dumo::screen {

enum class ScreenMode { Mono640, Colour640, FourColour320 };

inline constexpr int kTextRows = 25;
inline constexpr int kTextColumns = 80;

// The standard 16-colour PC palette, 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Rounds a drawing coordinate to a whole pixel, halves to the even neighbour.
int roundToPixel(float value);

class Display {
  public:
    // `characters`: what the bytes of the texts printed stand for, so which glyphs they get.
    explicit Display(platform::Host& host,
                     platform::CharacterSet characters = platform::CharacterSet::Cp437);

    // Called after every primitive: the place where pending function keys are served.
    void setStepHook(std::function<void()> hook) { stepHook_ = std::move(hook); }
    // Called with the whole text as its first big letter is drawn: the voice says it.
    void setSpeechHook(std::function<void(std::string_view)> hook) {
        speechHook_ = std::move(hook);
    }
    void speak(std::string_view text) {
        if (speechHook_) speechHook_(text);
    }

    void setScreenMode(ScreenMode mode);
    void clearScreen();
    void moveCursor(int row, int column);
    void printLine(std::string_view text);
    void drawLine(float x1, float y1, float x2, float y2);
    void drawLine(float x1, float y1, float x2, float y2, int colour);
    void drawBox(float x1, float y1, float x2, float y2);
    void drawBox(float x1, float y1, float x2, float y2, int colour);
    void drawFilledBox(float x1, float y1, float x2, float y2);
    void drawFilledBox(float x1, float y1, float x2, float y2, int colour);
    void drawCircle(float x, float y, float radius);
    void drawCircle(float x, float y, float radius, int colour);
    // The bar under the character at (row, column), a line along the cell's bottom pixel
    // row: the character stays readable, so the cell keeps its text.
    void underlineCell(int row, int column);
    int readPixel(int x, int y) const;
    void setColours(int foreground, int background);
    void beep();

    // Shows the screen through the host (from then on nothing has changed), and lets drawing
    // time pass (see Host::pace).
    void present();
    void pace();
    // Before a wait for a key: shows the screen and pays the drawing not yet paced, so that
    // the wait starts with nothing owed and no later step pays for it.
    void settle();

    ScreenMode mode() const { return mode_; }
    int foreground() const { return foreground_; }
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }
    // The line the user is typing, for hosts that hand it on as text (empty: none).
    void setTypedLine(std::string_view text) { typed_.assign(text); }
    platform::FrameView frame() const;

  private:
    void plot(int x, int y, std::uint8_t attribute);
    void line(int x1, int y1, int x2, int y2, std::uint8_t attribute);
    void putGlyph(int row, int column, unsigned char character);
    void newRow();
    void scrollUp();
    // Scrolls until the cursor stands on the screen again.
    void scrollCursorOntoScreen();
    void step(double cost);
    std::uint8_t attributeOf(int colour) const;
    // Rows `top` to `bottom` (clipped to the screen) are drawn on.
    void touchRows(int top, int bottom);
    // Forgets the text of the cells that pixels `left`..`right`, `top`..`bottom` lie in
    // (within the screen).
    void blankCells(int left, int top, int right, int bottom);

    platform::Host& host_;
    platform::CharacterSet characters_;
    std::function<void()> stepHook_;
    std::function<void(std::string_view)> speechHook_;
    std::vector<std::uint8_t> pixels_;
    // What was printed into each text cell, so that a host can hand the screen's words on
    // as text; a cell that anything else draws on is blanked (0).
    std::array<unsigned char, kTextRows * kTextColumns> cells_{};
    // The glyph each text cell shows exactly, character and colour (glyphKey), so that
    // printing it there again draws nothing: the line being typed is printed whole at
    // every key. kNoGlyph where anything else has drawn on the cell since.
    static constexpr std::uint16_t kNoGlyph = 0xFFFF;
    static constexpr std::uint16_t glyphKey(unsigned char character, std::uint8_t lit) {
        return static_cast<std::uint16_t>(lit << 8 | character);
    }
    std::array<std::uint16_t, kTextRows * kTextColumns> glyphs_;
    std::string typed_;
    ScreenMode mode_ = ScreenMode::Mono640;
    int foreground_ = 1;
    int background_ = 0;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    double pendingCost_ = 0;  // drawing cost since the last pace(), in seconds
    // The rows drawn on since the last present, so that a host need not look at the rest.
    int changedTop_ = 0;
    int changedBottom_ = platform::kScreenHeight - 1;
};

}  // namespace dumo::screen
