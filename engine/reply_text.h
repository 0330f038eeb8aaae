// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a reply as it is built: a handful of short pieces a turn, so it keeps its room
// from turn to turn and copies a piece with a few fixed-size moves, not through the
// library's append. A few bytes of room before the text let the transcript take its line
// head and the reply in one copy.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "engine/short_copy.h"

namespace dumo::engine {

class ReplyText {
  public:
    // Room for a line head before the text (the transcript's "\rDUMO:- ").
    static constexpr std::size_t kHeadRoom = 8;

    ReplyText() : storage_(kHeadRoom + kFirstRoom, '\0') {}
    ReplyText(const ReplyText&) = default;
    // A reply moved from is left empty with its head room, ready to be written again (a
    // moved-from string would leave it no room before its text).
    ReplyText(ReplyText&& other) noexcept
        : storage_(std::move(other.storage_)), size_(other.size_) {
        other.storage_.assign(kHeadRoom, '\0');  // short: no allocation
        other.size_ = 0;
    }
    ReplyText& operator=(const ReplyText&) = default;
    ReplyText& operator=(ReplyText&& other) noexcept {
        swap(other);
        return *this;
    }
    ~ReplyText() = default;

    // `text` may be a view of this reply itself.
    ReplyText& operator=(std::string_view text) {
        size_ = 0;
        append(text);
        return *this;
    }
    ReplyText& operator+=(std::string_view text) {
        append(text);
        return *this;
    }
    ReplyText& operator+=(char c) {
        *extend(1) = c;
        return *this;
    }
    // `text` may be a view of this reply itself.
    void append(std::string_view text) {
        const std::size_t n = text.size();
        if (kHeadRoom + size_ + n > storage_.size()) {
            appendGrowing(text);
            return;
        }
        copyShortText(storage_.data() + kHeadRoom + size_, text.data(), n);
        size_ += n;
    }
    // Room for `n` more bytes; returns where they go. The caller writes all n.
    char* extend(std::size_t n) {
        if (kHeadRoom + size_ + n > storage_.size()) grow(n);
        char* at = storage_.data() + kHeadRoom + size_;
        size_ += n;
        return at;
    }

    // The end of the text and the end of its room, for a writer that keeps its place in a
    // register (the length would be read again after every byte written) and says where it
    // stopped with endAt, at most roomEnd().
    char* end() { return data() + size_; }
    const char* roomEnd() const { return storage_.data() + storage_.size(); }
    void endAt(const char* end) { size_ = static_cast<std::size_t>(end - data()); }

    void clear() { size_ = 0; }
    void swap(ReplyText& other) noexcept {
        storage_.swap(other.storage_);
        std::swap(size_, other.size_);
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* data() const { return storage_.data() + kHeadRoom; }
    char* data() { return storage_.data() + kHeadRoom; }
    char& operator[](std::size_t i) { return data()[i]; }
    char operator[](std::size_t i) const { return data()[i]; }
    std::string_view view() const { return {data(), size_}; }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    // `head`, at most kHeadRoom bytes, written just before the text, and the two as one.
    std::string_view behind(std::string_view head) {
        char* start = data() - head.size();
        std::memcpy(start, head.data(), head.size());
        return {start, head.size() + size_};
    }

    friend bool operator==(const ReplyText& a, std::string_view b) { return a.view() == b; }

  private:
    static constexpr std::size_t kFirstRoom = 248;

    void appendGrowing(std::string_view text);
    void grow(std::size_t more);

    std::string storage_;  // kHeadRoom bytes of room, then the text, then spare room
    std::size_t size_ = 0;
};

}  // namespace dumo::engine
