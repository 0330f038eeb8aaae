// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printer.h"

#include <fstream>

namespace dumo::platform {

namespace {

PrintResult printToFile(const std::string& utf8Text, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << utf8Text;
    out.flush();
    out.close();
    if (out.fail()) return notPrinted(kPrintFileNotice);
    return {true, {}};
}

}  // namespace

PrintResult printText(const std::string& utf8Text, const std::optional<std::string>& toFile,
                      const WhilePrinting& whilePrinting) {
    if (toFile) return printToFile(utf8Text, *toFile);
    return printOnDefaultDestination(utf8Text, whilePrinting);
}

}  // namespace dumo::platform
