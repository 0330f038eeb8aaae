// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trace_writer.h"

#include <string>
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
            // Doubling the backslash keeps the escapes reversible: a typed backslash and t come
            // out as \\t, a real tab as \t.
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
    : out_(path), set_(set) {
    // These nine names stand in the order in which write() joins its fields, so a column added or
    // moved here must change there too.
    out_.write(
        "turn\tanalysedTopic\tdispatchedTopic\tmatchedFragment\tfaceExpression\tmessage\treply"
        "\tbeeps\tspoken\n");
    out_.flush();
}

void TraceWriter::write(const engine::ReplyRecord& r, int beeps) {
    if (out_.failed()) return;
    // A text of the program, escaped, in UTF-8.
    const auto traceField = [this](std::string_view text) {
        // Escaping comes first, on the single bytes of the set, so the conversion never meets a
        // raw tab or line end.
        return platform::cp437ToUtf8(escapeField(text), set_);
    };
    // The spoken text is only escaped, not converted from `set_` as the other texts are.
    const std::string row =
        std::to_string(r.turn) + '\t' + std::to_string(engine::topicNumber(r.analysedTopic)) +
        '\t' + std::to_string(engine::topicNumber(r.dispatchedTopic)) + '\t' +
        traceField(r.matchedFragment) + '\t' + std::to_string(r.faceExpression) + '\t' +
        traceField(r.message) + '\t' + traceField(r.reply) + '\t' +
        std::to_string(beeps - beepsWritten_) + '\t' + escapeField(r.spoken) + '\n';
    // Keeps the running total for the next row: totals of 3 and then 5 give rows with 3 and 2.
    beepsWritten_ = beeps;
    if (out_.write(row)) out_.flush();
}

// write() returns nothing, so a caller learns of a lost row only from this result.
bool TraceWriter::close() {
    return out_.commit();
}

}  // namespace dumo::app
