// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/line_editor.h"

#include <algorithm>
#include <array>
#include <utility>

#include "screen/conversation_screen.h"
#include "screen/print_at.h"

namespace dumo::engine {

namespace {
using platform::KeyKind;

struct Cell {
    int row;
    int column;
};

// The cells where typed text may stand: after the prompt to the end of its row, then the
// following rows of the input area, never over the frame. Worked out rather than listed: a
// prompt high on the screen leaves over a thousand of them, and a list would be grown at
// every line read.
class TypingCells {
  public:
    TypingCells(int row, int column) : row_(row), column_(column) {
        firstRow_ = column <= screen::kInputLastColumn
                        ? static_cast<std::size_t>(screen::kInputLastColumn - column + 1)
                        : 0;
        // A prompt below the input area (a refused entry asked again) types on its own row.
        const auto rowsBelow = static_cast<std::size_t>(std::max(row, screen::kInputLastRow) - row);
        size_ = firstRow_ + rowsBelow * kRowCells;
        if (size_ == 0) size_ = firstRow_ = 1;  // a prompt that ran past the row
    }

    std::size_t size() const { return size_; }
    Cell operator[](std::size_t i) const {
        if (i < firstRow_) return {row_, column_ + static_cast<int>(i)};
        const std::size_t below = i - firstRow_;
        return {row_ + 1 + static_cast<int>(below / kRowCells),
                screen::kInputFirstColumn + static_cast<int>(below % kRowCells)};
    }
    Cell back() const { return (*this)[size_ - 1]; }
    // How many cells there are from cell `i` to the end of its row, `i` included.
    std::size_t restOfRow(std::size_t i) const {
        return i < firstRow_ ? firstRow_ - i : kRowCells - (i - firstRow_) % kRowCells;
    }

  private:
    static constexpr auto kRowCells =
        static_cast<std::size_t>(screen::kInputLastColumn - screen::kInputFirstColumn + 1);
    int row_;
    int column_;
    std::size_t firstRow_;
    std::size_t size_;
};

// Edits the line one key at a time. Every host runs the same steps: the program's own loop
// (run), and a host that hands the editor the keys that come while it waits (take), so the
// program need not wake for a key the line handles by itself.
class Editor final : public platform::KeysInWait {
  public:
    Editor(Session& session, int row, int column) : session_(session), cells_(row, column) {}

    std::string run() {
        for (;;) {
            render(true);
            const auto key = session_.readKey(std::nullopt, this);
            if (!key) continue;
            if (key->kind == KeyKind::Enter) {
                render(false);
                return std::move(text_);
            }
            step(*key);
        }
    }

    // The editing keys change the line, or nothing; none ends it or waits. Enter ends the
    // line, and the function keys are the session's.
    bool takes(const platform::Key& key) const override {
        switch (key.kind) {
            case KeyKind::Character:
            case KeyKind::Backspace:
            case KeyKind::Delete:
            case KeyKind::Left:
            case KeyKind::Right:
            case KeyKind::Home:
            case KeyKind::End:
            case KeyKind::Escape:
                return true;
            default:
                return false;
        }
    }

    // What the loop does with such a key, up to its next wait, and what the wait does first
    // (Session::readKey settles the screen).
    void take(const platform::Key& key) override {
        step(key);
        render(true);
        session_.display.settle();
    }

  private:
    void step(const platform::Key& key) {
        switch (key.kind) {
            case KeyKind::Character:
                insert(key.character);
                break;
            case KeyKind::Backspace:
                if (cursor_ > 0) text_.erase(--cursor_, 1);
                break;
            case KeyKind::Delete:
                if (cursor_ < text_.size()) text_.erase(cursor_, 1);
                break;
            case KeyKind::Left:
                if (cursor_ > 0) --cursor_;
                break;
            case KeyKind::Right:
                if (cursor_ < text_.size()) ++cursor_;
                break;
            case KeyKind::Home:
                cursor_ = 0;
                break;
            case KeyKind::End:
                cursor_ = text_.size();
                break;
            case KeyKind::Escape:
                text_.clear();
                cursor_ = 0;
                break;
            default:
                break;
        }
    }

    void insert(unsigned char c) {
        if (text_.size() >= kMaxLineLength) {
            session_.display.beep();
            return;
        }
        text_.insert(cursor_++, 1, static_cast<char>(c));
    }

    // Shows the part of the text around the cursor; the cursor is a bar under its cell.
    void render(bool showCursor) {
        const std::size_t capacity = cells_.size();
        if (cursor_ < offset_) offset_ = cursor_;
        if (cursor_ >= offset_ + capacity) offset_ = cursor_ - capacity + 1;
        auto& display = session_.display;
        display.setTypedLine(text_);
        // A row's part is gathered in a plain array and printed at once: this runs at every key.
        std::array<char, screen::kTextColumns> segment;
        for (std::size_t i = 0; i < capacity;) {
            const Cell start = cells_[i];
            const std::size_t length = cells_.restOfRow(i);
            for (std::size_t k = 0; k < length; ++k, ++i) {
                const std::size_t at = offset_ + i;
                segment[k] = at < text_.size() ? text_[at] : ' ';
            }
            screen::printAt(display, start.row, start.column, {segment.data(), length});
        }
        if (showCursor) {
            const Cell cell = cells_[cursor_ - offset_];
            display.underlineCell(cell.row, cell.column);
        }
        const Cell last = cells_.back();
        // Leaves the cursor at column 1 of the next row.
        screen::printAt(display, last.row, last.column, {});
    }

    Session& session_;
    TypingCells cells_;
    std::string text_;
    std::size_t cursor_ = 0;
    std::size_t offset_ = 0;
};
}  // namespace

std::string readTextLine(Session& session, std::string_view prompt) {
    auto& display = session.display;
    // The typing starts right after the prompt, with no blank.
    const int end = display.cursorColumn() - 1 + static_cast<int>(prompt.size());
    const int row = display.cursorRow() + end / screen::kTextColumns;
    const int column = end % screen::kTextColumns + 1;
    display.printLine(prompt);
    session.functionKeys.setLineBeingRead(true);
    struct LineDone {
        Session& s;
        ~LineDone() {
            s.functionKeys.setLineBeingRead(false);
            s.display.setTypedLine({});
        }
    } done{session};
    return Editor(session, row, column).run();
}

}  // namespace dumo::engine
