#include "platform/printer.h"

#include <fstream>

#include "platform/cp437.h"

namespace dumo::platform {

namespace {

// The messages are shown on the program's screen, so they are code page 437 text.
PrintResult failed(std::string_view message) {
    return {false, std::string(message)};
}

PrintResult printToFile(const std::string& utf8Text, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << utf8Text;
    out.flush();
    out.close();
    if (out.fail()) return failed("Non riesco a scrivere il file di stampa."_cp);
    return {true, {}};
}

}  // namespace

PrintResult printText(const std::string& utf8Text, const std::optional<std::string>& toFile,
                      const WhilePrinting& whilePrinting) {
    if (toFile) return printToFile(utf8Text, *toFile);
    return printOnDefaultDestination(utf8Text, whilePrinting);
}

}  // namespace dumo::platform
