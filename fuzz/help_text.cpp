// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A help text shown through F2, F3 or F4 in the dialogue, paged to its end. The first byte
// picks the edition and the key; the rest is the file.
#include "fuzz/fuzz_input.h"

namespace {

class OneHelpTextHost : public dumo::platform::ScriptHost {
  public:
    OneHelpTextHost(dumo::platform::KeyScript commands, std::string text)
        : ScriptHost(std::move(commands), dumo::fuzz::quietHostOptions()), text_(std::move(text)) {}
    std::optional<dumo::platform::TextFile> openTextFile(const std::string&) override {
        return dumo::platform::TextFile{text_};
    }

  private:
    std::string text_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dumo;
    if (size == 0) return 0;
    const auto edition = (data[0] & 1) ? engine::Edition::A : engine::Edition::B;
    const int functionKey = 2 + (data[0] >> 1) % 3;
    // Through the opening, the key, then a key for each page and a line after it.
    std::string keys = "key x\nkey g\nkey F" + std::to_string(functionKey) + "\n";
    for (int page = 0; page < 40; ++page) keys += "key x\n";
    keys += "line il gatto\n";
    OneHelpTextHost host(platform::parseKeyScript(keys).commands,
                         std::string(fuzz::textOf(data + 1, size - 1)));
    fuzz::runWholeDialogue(host, edition);
    return 0;
}
