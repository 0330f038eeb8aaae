// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/field_entry.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <string>

#include "engine/line_editor.h"
#include "platform/cp437.h"
#include "screen/conversation_screen.h"
#include "screen/print_at.h"

namespace dumo::control {

namespace {

// Blanks after the text cannot be seen on the screen: they go as the ones before it.
std::string_view dropSurroundingBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// The length of the number at the start of `text`, 0 when it does not start with one.
std::size_t numberLength(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t integerEnd = skipDigits(text, at);
    std::size_t end = integerEnd;
    bool hasDigits = integerEnd > at;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = skipDigits(text, end + 1);
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits) return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd == exponent) return 0;
        end = exponentEnd;
    }
    return end;
}

constexpr int kLastNoticeRow = screen::kTextRows - 1;

void blankRow(screen::Display& display, int row) {
    screen::blankAt(display, row, screen::kInputFirstColumn,
                    screen::kInputLastColumn - screen::kInputFirstColumn + 1);
}

// Refuses the entry typed at `row`: the notice on the row below, the prompt again below
// that, never lower than the last row of the screen.
void refuseEntry(engine::Session& session, int row, int column) {
    auto& display = session.display;
    const std::string_view notice =
        session.edition == engine::Edition::A ? "Ricominciare da capo"_cp : "Cominciare da capo"_cp;
    const int noticeRow = std::min(row + 1, kLastNoticeRow);
    blankRow(display, noticeRow);
    blankRow(display, noticeRow + 1);
    screen::printAt(display, noticeRow, column, notice);
    display.moveCursor(noticeRow + 1, column);
}

template <typename Parse>
auto enterField(engine::Session& session, std::string_view prompt, Parse parse) {
    auto& display = session.display;
    const int column = display.cursorColumn();
    const std::string shown = std::string(prompt) + "? ";
    bool refused = false;
    for (;;) {
        const int row = display.cursorRow();
        if (auto value = parse(engine::readTextLine(session, shown))) {
            // The notices may have run below the input area: tidy up and mend its frame.
            if (refused) {
                for (int r = screen::kInputLastRow + 1; r <= screen::kTextRows; ++r)
                    blankRow(display, r);
                screen::drawInputFrame(display);
            }
            return *value;
        }
        refuseEntry(session, row, column);
        refused = true;
    }
}

}  // namespace

std::optional<std::string> parseTextField(std::string_view typed) {
    const std::string_view field = dropSurroundingBlanks(typed);
    if (field.find(',') != std::string_view::npos) return std::nullopt;
    return std::string(field);
}

std::optional<float> parseNumberField(std::string_view typed) {
    const std::string_view field = dropSurroundingBlanks(typed);
    if (field.empty()) return 0.0f;
    if (numberLength(field) != field.size()) return std::nullopt;
    const double value = std::strtod(std::string(field).c_str(), nullptr);
    return static_cast<float>(std::clamp(value, -double{FLT_MAX}, double{FLT_MAX}));
}

std::string enterTextField(engine::Session& session, std::string_view prompt) {
    return enterField(session, prompt, parseTextField);
}

float enterNumberField(engine::Session& session, std::string_view prompt) {
    return enterField(session, prompt, parseNumberField);
}

}  // namespace dumo::control
