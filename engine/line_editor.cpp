// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/line_editor.h"

#include <algorithm>
#include <array>
#include <vector>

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
// following rows of the input area, never over the frame.
std::vector<Cell> typingCells(int row, int column) {
    std::vector<Cell> cells;
    // A prompt below the input area (a refused entry asked again) types on its own row.
    for (int r = row; r <= std::max(row, screen::kInputLastRow); ++r) {
        const int first = r == row ? column : screen::kInputFirstColumn;
        for (int c = first; c <= screen::kInputLastColumn; ++c) cells.push_back({r, c});
    }
    if (cells.empty()) cells.push_back({row, column});  // a prompt that ran past the row
    return cells;
}

// Edits the line one key at a time. Every host runs the same steps: the program's own loop
// (run), and a host that hands the editor the keys that come while it waits (take), so the
// program need not wake for a key the line handles by itself.
class Editor final : public platform::KeysInWait {
  public:
    Editor(Session& session, int row, int column)
        : session_(session), cells_(typingCells(row, column)) {}

    std::string run() {
        for (;;) {
            render(true);
            const auto key = session_.readKey(std::nullopt, this);
            if (!key) continue;
            if (key->kind == KeyKind::Enter) {
                render(false);
                return text_;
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
        // A row's part is gathered in a plain array: in the page a call that could throw,
        // such as a string's growth, costs a trip through JavaScript, and this runs at
        // every key.
        std::array<char, screen::kTextColumns> segment;
        std::size_t i = 0;
        while (i < capacity) {
            const int row = cells_[i].row;
            const int column = cells_[i].column;
            std::size_t length = 0;
            for (; i < capacity && cells_[i].row == row; ++i) {
                const std::size_t at = offset_ + i;
                segment[length++] = at < text_.size() ? text_[at] : ' ';
            }
            screen::printAt(display, row, column, {segment.data(), length});
        }
        if (showCursor) {
            const Cell& cell = cells_[cursor_ - offset_];
            display.underlineCell(cell.row, cell.column);
        }
        const Cell& last = cells_.back();
        // Leaves the cursor at column 1 of the next row.
        screen::printAt(display, last.row, last.column, {});
    }

    Session& session_;
    std::vector<Cell> cells_;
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
