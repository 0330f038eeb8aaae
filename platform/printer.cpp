#include "platform/printer.h"

#include <fstream>

namespace dumo::platform {

PrintResult printText(const std::string& utf8Text, const std::optional<std::string>& toFile) {
    if (!toFile) return {false, "Nessuna stampante disponibile."};
    std::ofstream out(*toFile, std::ios::binary | std::ios::app);
    out << utf8Text;
    out.flush();
    if (!out) return {false, "Non riesco a scrivere il file di stampa."};
    return {true, {}};
}

}  // namespace dumo::platform
