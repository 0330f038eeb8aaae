// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trace_writer.h"

#include <string_view>

#include "platform/cp437.h"

namespace dumo::app {

namespace {

// Tab, CR, LF and backslash as \t, \r, \n and \\, so that a row stays one line.
std::string escapeField(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\\':
                escaped += "\\\\";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace

TraceWriter::TraceWriter(const std::string& path, platform::CharacterSet set)
    : out_(path, std::ios::binary), set_(set) {
    out_ << "turn\tanalysedTopic\tdispatchedTopic\tmatchedFragment\tfaceExpression\tmessage\treply"
            "\tbeeps\tspoken\n";
    failed_ = !out_.flush();
}

void TraceWriter::write(const engine::ReplyRecord& r, int beeps) {
    if (failed_) return;
    // A text of the program, escaped, in UTF-8.
    const auto traceField = [this](std::string_view text) {
        return platform::cp437ToUtf8(escapeField(text), set_);
    };
    out_ << r.turn << '\t' << engine::topicNumber(r.analysedTopic) << '\t'
         << engine::topicNumber(r.dispatchedTopic) << '\t' << traceField(r.matchedFragment) << '\t'
         << r.faceExpression << '\t' << traceField(r.message) << '\t' << traceField(r.reply) << '\t'
         << beeps - beepsWritten_ << '\t' << escapeField(r.spoken) << '\n';
    beepsWritten_ = beeps;
    failed_ = !out_.flush();
}

bool TraceWriter::close() {
    if (out_.is_open()) out_.close();
    failed_ = failed_ || out_.fail();
    return !failed_;
}

}  // namespace dumo::app
