// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transcript.h"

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

void appendUserLine(std::string& transcript, std::string_view userName, std::string_view line) {
    transcript += '\r';
    transcript += userName;
    transcript += " - "_cp;
    transcript += line;
}

namespace {
constexpr std::string_view kReplyHead = "\rDUMO:- "_cp;
static_assert(kReplyHead.size() <= ReplyText::kHeadRoom);
}  // namespace

void appendReply(std::string& transcript, std::string_view reply) {
    transcript += kReplyHead;
    transcript += reply;
}

void appendReply(std::string& transcript, ReplyText& reply) {
    transcript += reply.behind(kReplyHead);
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
