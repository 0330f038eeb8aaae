// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/help_files.h"

#include "control/key_routines.h"
#include "engine/big_letters.h"
#include "platform/cp437.h"

namespace dumo::control {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kEndOfFile = '\x1A';  // old editors ended a text file with it

bool isUtf8WithNonAscii(std::string_view bytes) {
    bool nonAscii = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (static_cast<unsigned char>(bytes[pos]) >= 0x80) nonAscii = true;
        if (platform::decodeUtf8(bytes, pos) == platform::kNotDecoded) return false;
    }
    return nonAscii;
}

// A quoted field may run over several lines: each line break becomes the carriage return
// that the screen takes as the start of a new row.
std::string withScreenLineBreaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kLineFeed && i > 0 && text[i - 1] == kCarriageReturn) continue;
        out += text[i] == kLineFeed ? kCarriageReturn : text[i];
    }
    return out;
}

// Reads the fields of a text one at a time (the rules are in help_files.h).
class FieldReader {
  public:
    explicit FieldReader(std::string_view text) : text_(text.substr(0, text.find(kEndOfFile))) {}

    bool atEnd() const { return at_ >= text_.size(); }

    std::string next() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
        std::string field;
        if (at_ < text_.size() && text_[at_] == '"') {
            const auto close = text_.find('"', at_ + 1);
            const auto end = close == std::string_view::npos ? text_.size() : close;
            field = withScreenLineBreaks(text_.substr(at_ + 1, end - at_ - 1));
            at_ = close == std::string_view::npos ? text_.size() : close + 1;
            // Whatever stands between the closing quote and the end of the field is dropped.
            while (at_ < text_.size() && !endsField(text_[at_])) ++at_;
        } else {
            while (at_ < text_.size() && !endsField(text_[at_])) field += text_[at_++];
        }
        skipSeparator();
        return field;
    }

  private:
    static bool endsField(char c) { return c == ',' || c == kCarriageReturn || c == kLineFeed; }

    // A comma, a carriage return with the line feed after it, or a line feed alone.
    void skipSeparator() {
        if (at_ >= text_.size()) return;
        const char c = text_[at_++];
        if (c == kCarriageReturn && at_ < text_.size() && text_[at_] == kLineFeed) ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

void showNotice(engine::Session& session, std::string_view before, std::string_view name,
                std::string_view after) {
    std::string notice(before);
    notice += name;
    notice += after;
    engine::redrawScreen(session);
    engine::showInBigLetters(session, notice, engine::sayInBoxes);
    waitForKey(session);
}

}  // namespace

std::string decodeHelpText(std::string_view bytes) {
    if (!isUtf8WithNonAscii(bytes)) return std::string(bytes);
    // Some editors begin a UTF-8 file with a byte order mark.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::string text;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const auto byte = platform::toCp437(platform::decodeUtf8(bytes, pos));
        text += byte ? static_cast<char>(*byte) : '?';
    }
    return text;
}

HelpFields readHelpFields(std::string_view text, engine::Edition edition) {
    HelpFields result;
    FieldReader reader(text);
    if (edition == engine::Edition::A) {
        result.fields.push_back(reader.next());
        result.complete = true;
        return result;
    }
    while (!reader.atEnd()) {
        std::string field = reader.next();
        if (field == "fine") {
            result.complete = true;
            break;
        }
        result.fields.push_back(std::move(field));
    }
    return result;
}

void showHelpFile(engine::Session& session, std::string_view name) {
    const auto file = session.host.openTextFile(std::string(name));
    if (!file) {
        showNotice(session, "Non trovo il file "_cp, name, "."_cp);
        return;
    }
    const HelpFields help = readHelpFields(decodeHelpText(file->bytes), session.edition);
    if (!help.complete) {
        showNotice(session, "Nel file "_cp, name, " manca la riga fine."_cp);
        return;
    }
    session.display.clearScreen();
    for (const auto& field : help.fields) session.display.printLine(field);
    waitForKey(session);
}

}  // namespace dumo::control
