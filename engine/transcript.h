// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The transcript of the dialogue: one text whose lines each begin with a carriage return.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/reply_text.h"
#include "engine/short_copy.h"
#include "platform/cp437.h"
#include "platform/host.h"

namespace dumo::engine {

// The text of the transcript. It takes a line or two every turn for the whole dialogue, so
// it keeps room beyond its text and writes a line with the few fixed-size moves of a short
// copy, not through the library's append.
class Transcript {
  public:
    // `text` is never a view of this transcript.
    Transcript& operator=(std::string_view text) {
        clear();
        append(text);
        return *this;
    }
    void append(std::string_view text) {
        copyShortText(extend(text.size()), text.data(), text.size());
    }
    // Room for `n` more bytes; returns where they go. The caller writes all n.
    char* extend(std::size_t n) {
        if (n > storage_.size() - size_) grow(n);
        char* at = storage_.data() + size_;
        size_ += n;
        return at;
    }
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {storage_.data(), size_}; }
    operator std::string_view() const { return view(); }

    friend bool operator==(const Transcript& a, std::string_view b) { return a.view() == b; }

  private:
    void grow(std::size_t more);

    std::string storage_;  // the text, then spare room: its size is the room
    std::size_t size_ = 0;
};

// The heading printed before the transcript, with the name and the date and time at the
// end of the opening dialogue.
std::string buildTranscriptHeader(std::string_view userName, const platform::DateTime& when);
void appendUserLine(Transcript& transcript, std::string_view userName, std::string_view line);

inline constexpr std::string_view kReplyHead = "\rDUMO:- "_cp;
static_assert(kReplyHead.size() <= ReplyText::kHeadRoom);

inline void appendReply(Transcript& transcript, std::string_view reply) {
    char* to = transcript.extend(kReplyHead.size() + reply.size());
    copyShortText(to, kReplyHead.data(), kReplyHead.size());
    copyShortText(to + kReplyHead.size(), reply.data(), reply.size());
}
// The same in one copy: the line's head goes in the room the reply keeps before its text.
inline void appendReply(Transcript& transcript, ReplyText& reply) {
    transcript.append(reply.behind(kReplyHead));
}

// The header, the transcript and the page feed as the printer receives them: each text
// ends its line, every carriage return is followed by a line feed, in UTF-8 as `set` reads
// the bytes.
std::string printableTranscript(std::string_view header, std::string_view transcript,
                                std::string_view pageFeed, platform::CharacterSet set);

}  // namespace dumo::engine
