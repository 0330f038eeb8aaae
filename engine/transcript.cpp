// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transcript.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"
#include "screen/conversation_screen.h"

namespace dumo::engine {

std::string buildTranscriptHeader(std::string_view userName, const platform::DateTime& when) {
    char date[16];
    char time[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", when.month % 100, when.day % 100,
                  when.year % 10000);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", when.hour % 100, when.minute % 100,
                  when.second % 100);
    std::string header(screen::kCreditLine);
    header += '\r';
    header += "REGISTRAZIONE DEL DIALOGO TRA D.U.M.O. E "_cp;
    header += userName;
    header += '\r';
    header += "IN DATA: "_cp;
    header += date;
    header += "ALLE ORE: "_cp;
    header += time;
    header += "\r\r\r";
    return header;
}

void Transcript::grow(std::size_t more) {
    // A dialogue's first lines go in one room; after that it doubles, as a string would.
    constexpr std::size_t kFirstRoom = 4096;
    storage_.resize(std::max({size_ + more, 2 * storage_.size(), kFirstRoom}));
}

void appendUserLine(Transcript& transcript, std::string_view userName, std::string_view line) {
    constexpr std::string_view separator = " - "_cp;
    char* to = transcript.extend(1 + userName.size() + separator.size() + line.size());
    *to++ = '\r';
    copyShortText(to, userName.data(), userName.size());
    to += userName.size();
    copyShortText(to, separator.data(), separator.size());
    copyShortText(to + separator.size(), line.data(), line.size());
}

std::string printableTranscript(std::string_view header, std::string_view transcript,
                                std::string_view pageFeed, platform::CharacterSet set) {
    // Made in one pass into one string of its own length: a long dialogue's copy for the
    // printer is the one copy of it made, beside the transcript.
    const std::string_view parts[] = {header, transcript, pageFeed};
    std::size_t bytes = 0;
    for (const std::string_view part : parts) {
        for (const char c : part) {
            const char32_t point = platform::fromCp437(static_cast<unsigned char>(c), set);
            bytes += point < 0x80 ? 1 : point < 0x800 ? 2 : 3;
            if (c == '\r') ++bytes;
        }
        bytes += 2;  // its closing CR LF
    }
    std::string text;
    text.reserve(bytes);
    for (const std::string_view part : parts) {
        for (const char c : part) {
            platform::appendUtf8(text, platform::fromCp437(static_cast<unsigned char>(c), set));
            if (c == '\r') text += '\n';
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace dumo::engine
