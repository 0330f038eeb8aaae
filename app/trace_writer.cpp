#include "app/trace_writer.h"

#include "platform/cp437.h"

namespace dumo::app {

std::string traceField(std::string_view cp437) {
    std::string escaped;
    for (const char c : cp437) {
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
    return platform::cp437ToUtf8(escaped);
}

TraceWriter::TraceWriter(const std::string& path) : out_(path, std::ios::binary) {
    out_ << "turn\tanalysedTopic\tdispatchedTopic\tmatchedFragment\tfaceExpression\tmessage\treply"
            "\tbeeps\n";
    out_.flush();
}

void TraceWriter::write(const engine::ReplyRecord& r, int beeps) {
    out_ << r.turn << '	' << engine::topicNumber(r.analysedTopic) << '	'
         << engine::topicNumber(r.dispatchedTopic) << '	' << traceField(r.matchedFragment) << '	'
         << r.faceExpression << '	' << traceField(r.message) << '	' << traceField(r.reply)
         << '	' << beeps - beepsWritten_ << '
';
    beepsWritten_ = beeps;
    out_.flush();
}

}  // namespace dumo::app
