// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The transcript of the dialogue: one text whose lines each begin with a carriage return.
#pragma once

#include <string>
#include <string_view>

#include "engine/reply_text.h"
#include "platform/cp437.h"
#include "platform/host.h"

namespace dumo::engine {

// The heading printed before the transcript, with the name and the date and time at the
// end of the opening dialogue.
std::string buildTranscriptHeader(std::string_view userName, const platform::DateTime& when);
void appendUserLine(std::string& transcript, std::string_view userName, std::string_view line);
void appendReply(std::string& transcript, std::string_view reply);
// The same in one append: the line's head goes in the room the reply keeps before its text.
void appendReply(std::string& transcript, ReplyText& reply);

// The header, the transcript and the page feed as the printer receives them: each text
// ends its line, every carriage return is followed by a line feed, in UTF-8 as `set` reads
// the bytes.
std::string printableTranscript(std::string_view header, std::string_view transcript,
                                std::string_view pageFeed, platform::CharacterSet set);

}  // namespace dumo::engine
