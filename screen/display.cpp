// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/display.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "screen/font.h"

namespace dumo::screen {

namespace {
using platform::kScreenHeight;
using platform::kScreenWidth;

// What each primitive cost on the original machine, in seconds: the window host waits
// this long in total at each pace(), so the big letters and the zoom can be followed.
// Tuned so that a reply of 40 characters (about 800 lit glyph dots, one circle or box
// each) takes 1.1-1.4 s to write, and the 32 frames of the title zoom about 1.5 s.
constexpr double kCostCharacter = 0.0002;
// underlineCell charges this too, even for a cell off the screen.
constexpr double kCostLine = 0.0004;
constexpr double kCostBox = 0.0011;
constexpr double kCostFilledBox = 0.0011;
constexpr double kCostCircle = 0.0013;
constexpr double kCostClear = 0.03;
// The one control byte printLine obeys; other bytes, line feed included, are drawn as glyphs.
constexpr unsigned char kCarriageReturn = 13;
}  // namespace

// nearbyint follows the current rounding mode; under the default one 2.5 becomes 2 and 3.5 becomes
// 4.
int roundToPixel(float value) {
    return static_cast<int>(std::nearbyint(value));
}

Display::Display(platform::Host& host, platform::CharacterSet characters)
    : host_(host),
      characters_(characters),
      pixels_(static_cast<std::size_t>(kScreenWidth * kScreenHeight), 0) {
    // Zero would not do as the empty mark, since it is the valid key of character 0 in attribute
    // 0.
    glyphs_.fill(kNoGlyph);
}

// The cost is added before the hook runs, so a hook that calls pace() pays for this primitive as
// well.
void Display::step(double cost) {
    pendingCost_ += cost;
    if (stepHook_) stepHook_();
}

// The range can only grow until present() resets it to top 200 and bottom -1, an empty range that
// the first touch on the screen replaces.
void Display::touchRows(int top, int bottom) {
    changedTop_ = std::min(changedTop_, std::max(top, 0));
    changedBottom_ = std::max(changedBottom_, std::min(bottom, kScreenHeight - 1));
}

std::uint8_t Display::attributeOf(int colour) const {
    const int attribute = colour & 0x0F;
    // The test comes after the mask, so in this mode colour 5 is lit but colour 16, whose low four
    // bits are zero, is dark.
    if (mode_ == ScreenMode::Mono640) return attribute == 0 ? 0 : 1;
    return static_cast<std::uint8_t>(attribute);
}

// Drops points off the screen, so callers may pass any coordinates, but it does not mark the row
// as changed: line and drawCircle call touchRows themselves.
void Display::plot(int x, int y, std::uint8_t attribute) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
    pixels_[static_cast<std::size_t>(y * kScreenWidth + x)] = attribute;
    // Pixel (17, 9) lies in cell row 1, column 2, counted from zero, which is index 82. The cell
    // loses its text and glyph key even when the attribute drawn is 0.
    const auto cell = static_cast<std::size_t>(y / 8 * kTextColumns + x / 8);
    cells_[cell] = 0;
    glyphs_[cell] = kNoGlyph;
}

void Display::blankCells(int left, int top, int right, int bottom) {
    for (int row = top / 8; row <= bottom / 8; ++row) {
        const auto begin = cells_.begin() + row * kTextColumns;
        // The end of a fill is exclusive, hence the + 1: pixels 10 to 16 blank cells 1 and 2.
        // Nothing is range-checked here, so the caller must clip first.
        std::fill(begin + left / 8, begin + right / 8 + 1, 0);
        const auto glyphs = glyphs_.begin() + row * kTextColumns;
        std::fill(glyphs + left / 8, glyphs + right / 8 + 1, kNoGlyph);
    }
}

void Display::setScreenMode(ScreenMode mode) {
    mode_ = mode;
    // Each mode change resets the colours, and outside Colour640 setColours cannot change them
    // again.
    foreground_ = mode == ScreenMode::Mono640 ? 1 : 15;
    background_ = 0;
    clearScreen();
}

void Display::clearScreen() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    cells_.fill(0);
    glyphs_.fill(kNoGlyph);
    touchRows(0, kScreenHeight - 1);
    cursorRow_ = 1;
    cursorColumn_ = 1;
    step(kCostClear);
}

void Display::moveCursor(int row, int column) {
    // Clamping keeps the cursor on the grid here, so a position past the last row or column arises
    // only from printing.
    cursorRow_ = std::clamp(row, 1, kTextRows);
    cursorColumn_ = std::clamp(column, 1, kTextColumns);
}

// Moves pixels, cell text and glyph keys up together; if the keys stayed behind, putGlyph would
// skip characters that are no longer there. The cursor is left alone, so the caller must lower its
// row.
void Display::scrollUp() {
    const auto rowBytes = static_cast<std::ptrdiff_t>(8 * kScreenWidth);
    std::move(pixels_.begin() + rowBytes, pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - rowBytes, pixels_.end(), 0);
    std::move(cells_.begin() + kTextColumns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - kTextColumns, cells_.end(), 0);
    std::move(glyphs_.begin() + kTextColumns, glyphs_.end(), glyphs_.begin());
    std::fill(glyphs_.end() - kTextColumns, glyphs_.end(), kNoGlyph);
    touchRows(0, kScreenHeight - 1);
}

// The cursor may stand one row below the screen after the last row was finished; the
// screen scrolls only when something is printed there, as a PC console does.
void Display::newRow() {
    cursorColumn_ = 1;
    ++cursorRow_;
}

void Display::putGlyph(int row, int column, unsigned char character) {
    const std::uint8_t lit = attributeOf(foreground_);
    const auto cell = static_cast<std::size_t>((row - 1) * kTextColumns + column - 1);
    // An equal key means cells_ holds the character too, because whatever blanks a cell's text
    // also resets its key. kNoGlyph never matches, as an attribute is at most 15.
    if (glyphs_[cell] == glyphKey(character, lit)) return;  // there already, to the pixel
    glyphs_[cell] = glyphKey(character, lit);
    cells_[cell] = character;
    const Glyph& glyph = glyphOf(characters_, character);
    const int x0 = 8 * (column - 1);
    const int y0 = 8 * (row - 1);
    touchRows(y0, y0 + 7);
    // A glyph row's eight bits become its eight pixels at once: 0 or 1 each, times the
    // colour.
    static constexpr auto kSpread = [] {
        std::array<std::uint64_t, 256> spread{};
        for (std::size_t bits = 0; bits < spread.size(); ++bits) {
            for (std::size_t c = 0; c < 8; ++c) {
                // Byte c in memory must be pixel c counted from the left, and the leftmost pixel
                // is the glyph row's top bit. Bits 0x81 therefore light bytes 0 and 7 on either
                // byte order.
                const std::size_t byte = std::endian::native == std::endian::little ? c : 7 - c;
                if (bits & (0x80u >> c)) spread[bits] |= std::uint64_t{1} << (8 * byte);
            }
        }
        return spread;
    }();
    for (int r = 0; r < 8; ++r) {
        // Each byte is 0 or 1 and lit is at most 15, so the product never carries into the next
        // pixel. Unlit dots are written as 0, which erases what the cell showed before.
        const std::uint64_t dots = kSpread[glyph[static_cast<std::size_t>(r)]] * lit;
        std::memcpy(&pixels_[static_cast<std::size_t>((y0 + r) * kScreenWidth + x0)], &dots, 8);
    }
}

void Display::scrollCursorOntoScreen() {
    while (cursorRow_ > kTextRows) {
        scrollUp();
        --cursorRow_;
    }
}

void Display::printLine(std::string_view text) {
    scrollCursorOntoScreen();  // even an empty line takes its row
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == kCarriageReturn) {
            newRow();
            continue;
        }
        // Wrapping waits for the next character, so 80 characters printed from column 1 leave the
        // cursor at column 81 and the closing newRow moves down one row, not two.
        if (cursorColumn_ > kTextColumns) newRow();
        scrollCursorOntoScreen();
        putGlyph(cursorRow_, cursorColumn_, c);
        ++cursorColumn_;
    }
    newRow();
    // The whole text is a single step, so the hook runs once per call, after the last character;
    // an empty text costs as much as one character.
    step(kCostCharacter * static_cast<double>(std::max<std::size_t>(text.size(), 1)));
}

// Bresenham's line in whole numbers, for any direction and with both ends included. From (0, 0) to
// (3, 1) the error starts at 2 and the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
void Display::line(int x1, int y1, int x2, int y2, std::uint8_t attribute) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    touchRows(std::min(y1, y2), std::max(y1, y2));
    int error = dx + dy;
    for (;;) {
        plot(x1, y1, attribute);
        if (x1 == x2 && y1 == y2) break;
        // Taken once per pixel, because the first test changes error and the second must judge the
        // same point. When both pass, the step is diagonal.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

void Display::drawLine(float x1, float y1, float x2, float y2) {
    drawLine(x1, y1, x2, y2, foreground_);
}

void Display::drawLine(float x1, float y1, float x2, float y2, int colour) {
    line(roundToPixel(x1), roundToPixel(y1), roundToPixel(x2), roundToPixel(y2),
         attributeOf(colour));
    step(kCostLine);
}

void Display::drawBox(float x1, float y1, float x2, float y2) {
    drawBox(x1, y1, x2, y2, foreground_);
}

void Display::drawBox(float x1, float y1, float x2, float y2, int colour) {
    const int left = roundToPixel(x1), top = roundToPixel(y1);
    const int right = roundToPixel(x2), bottom = roundToPixel(y2);
    const std::uint8_t a = attributeOf(colour);
    // The private line() is used so that the box counts as one step and the hook runs once, with
    // the outline complete. The corners may come in any order, since line() walks either way.
    line(left, top, right, top, a);
    line(left, bottom, right, bottom, a);
    line(left, top, left, bottom, a);
    line(right, top, right, bottom, a);
    step(kCostBox);
}

void Display::drawFilledBox(float x1, float y1, float x2, float y2) {
    drawFilledBox(x1, y1, x2, y2, foreground_);
}

void Display::drawFilledBox(float x1, float y1, float x2, float y2, int colour) {
    int left = roundToPixel(x1), top = roundToPixel(y1);
    int right = roundToPixel(x2), bottom = roundToPixel(y2);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, kScreenWidth - 1);
    bottom = std::min(bottom, kScreenHeight - 1);
    const std::uint8_t a = attributeOf(colour);
    if (left <= right) touchRows(top, bottom);
    // A box wholly off the screen is left inverted by the clipping: x 700 to 800 becomes 700 to
    // 639. blankCells must not see such a range, while the loops below simply do nothing.
    if (left <= right && top <= bottom) blankCells(left, top, right, bottom);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            pixels_[static_cast<std::size_t>(y * kScreenWidth + x)] = a;
    }
    step(kCostFilledBox);
}

void Display::underlineCell(int row, int column) {
    if (row >= 1 && row <= kTextRows && column >= 1 && column <= kTextColumns) {
        // The last pixel row of the cell: text row 3 covers pixel rows 16 to 23, so y is 23.
        const int y = 8 * row - 1;
        touchRows(y, y);
        std::fill_n(pixels_.begin() + y * kScreenWidth + 8 * (column - 1), 8,
                    attributeOf(foreground_));
        // Without this, printing the same character here again would be skipped and the bar would
        // stay under it.
        glyphs_[static_cast<std::size_t>((row - 1) * kTextColumns + column - 1)] = kNoGlyph;
    }
    step(kCostLine);
}

void Display::drawCircle(float x, float y, float radius) {
    drawCircle(x, y, radius, foreground_);
}

// The midpoint ellipse: a closed outline with horizontal radius r and vertical radius
// r * 5/12, the pixel aspect of the 640x200 screen.
void Display::drawCircle(float x, float y, float radius, int colour) {
    const int cx = roundToPixel(x), cy = roundToPixel(y);
    const long a = roundToPixel(radius);
    const long b = roundToPixel(radius * 5.0f / 12.0f);
    const std::uint8_t attr = attributeOf(colour);
    touchRows(cy - static_cast<int>(b), cy + static_cast<int>(b));
    // Mirrors one point of the lower right quarter into all four, so the loops below trace a
    // quarter of the outline.
    auto plot4 = [&](long px, long py) {
        plot(cx + static_cast<int>(px), cy + static_cast<int>(py), attr);
        plot(cx - static_cast<int>(px), cy + static_cast<int>(py), attr);
        plot(cx + static_cast<int>(px), cy - static_cast<int>(py), attr);
        plot(cx - static_cast<int>(px), cy - static_cast<int>(py), attr);
    };
    // An ellipse this flat is drawn as a line: radius 1 gives b = 0 and three pixels in a row,
    // radius 0 a single pixel.
    if (b == 0 || a == 0) {
        line(cx - static_cast<int>(a), cy - static_cast<int>(b), cx + static_cast<int>(a),
             cy + static_cast<int>(b), attr);
        step(kCostCircle);
        return;
    }
    const long a2 = a * a, b2 = b * b;
    long px = 0, py = b;
    // The factor 4 keeps the quarter in whole numbers. For radius 12, a is 12 and b is 5, so d1
    // starts at 100 - 2880 + 144 = -2636; being negative, it keeps the next pixel on the same row,
    // at (1, 5).
    long d1 = 4 * b2 - 4 * a2 * b + a2;  // 4 * (b2 - a2*b + a2/4)
    // Where the curve is flatter than 45 degrees, each pass moves one column and drops a row only
    // when the midpoint between the two candidates is not inside the ellipse.
    while (b2 * px < a2 * py) {
        plot4(px, py);
        if (d1 < 0) {
            d1 += 4 * b2 * (2 * px + 3);
        } else {
            d1 += 4 * b2 * (2 * px + 3) + 4 * a2 * (-2 * py + 2);
            --py;
        }
        ++px;
    }
    // Second region, from where the slope passes -1 down to the horizontal axis.
    long d2 = b2 * (2 * px + 1) * (2 * px + 1) + 4 * a2 * (py - 1) * (py - 1) - 4 * a2 * b2;
    // Here the curve is steep, so each pass moves one row and px grows only when the midpoint is
    // not outside. Row 0 is included, so that the two halves meet on the axis.
    while (py >= 0) {
        plot4(px, py);
        if (d2 > 0) {
            d2 += 4 * a2 * (-2 * py + 3);
        } else {
            d2 += 4 * b2 * (2 * px + 2) + 4 * a2 * (-2 * py + 3);
            ++px;
        }
        --py;
    }
    step(kCostCircle);
}

// Returns the attribute, not an RGB value; a point off the screen reads as 0, just like an unlit
// pixel.
int Display::readPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
    return pixels_[static_cast<std::size_t>(y * kScreenWidth + x)];
}

void Display::setColours(int foreground, int background) {
    if (mode_ != ScreenMode::Colour640) return;
    foreground_ = foreground & 0x0F;
    background_ = background & 0x0F;
}

void Display::beep() {
    host_.beep();
}

platform::FrameView Display::frame() const {
    platform::FrameView view;
    view.pixels = pixels_;
    view.changedTop = changedTop_;
    view.changedBottom = changedBottom_;
    view.text = cells_;
    view.characters = characters_;
    view.typed = typed_;
    if (mode_ == ScreenMode::Colour640) {
        view.rgb = kPalette;
        // Pixels store attribute 0 for the background, so a new background colour shows over the
        // whole screen without redrawing anything.
        view.rgb[0] = kPalette[static_cast<std::size_t>(background_)];
    } else {
        // Outside Colour640 every nonzero attribute shows as white, FourColour320 included.
        view.rgb.fill(0xFFFFFF);
        view.rgb[0] = 0x000000;
    }
    return view;
}

void Display::present() {
    host_.present(frame());
    // An empty range, set after the host has been given the old one; resetting it earlier would
    // tell the host that nothing had changed.
    changedTop_ = kScreenHeight;
    changedBottom_ = -1;
}

// Calls the host even when no cost is owed, unlike settle(), which then stops after presenting.
void Display::pace() {
    present();
    host_.pace(pendingCost_);
    pendingCost_ = 0;
}

void Display::settle() {
    present();
    if (pendingCost_ <= 0) return;
    host_.pace(pendingCost_);
    pendingCost_ = 0;
}

}  // namespace dumo::screen
