// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printer.h"

#include "platform/output_file.h"

namespace dumo::platform {

namespace {

// Each job goes after the ones already in the file, and one that cannot be written
// leaves the file as it was.
PrintResult printToFile(const std::string& utf8Text, const std::string& path) {
    OutputFile out(path, OutputFile::Mode::Append);
    out.write(utf8Text);
    if (!out.commit()) return notPrinted(kPrintFileNotice);
    return {true, {}};
}

}  // namespace

PrintResult printText(const std::string& utf8Text, const std::optional<std::string>& toFile,
                      PrintDestination destination, const WhilePrinting& whilePrinting) {
    if (toFile) return printToFile(utf8Text, *toFile);
    if (!destination) return notPrinted(kNoPrinterNotice);
    return destination(utf8Text, whilePrinting);
}

}  // namespace dumo::platform
