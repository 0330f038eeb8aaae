// Printing through CUPS, the print system of the classroom PC.
#include <cups/cups.h>

#include <memory>
#include <string_view>

#include "platform/cp437.h"
#include "platform/printer.h"

namespace dumo::platform {

namespace {

// The messages are shown on the program's screen, so they are code page 437 text.
PrintResult failed(std::string_view message) {
    return {false, std::string(message)};
}

struct DestDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

}  // namespace

// One text/plain job on the default destination (the user's choice, LPDEST or PRINTER,
// then the scheduler's default).
PrintResult printOnDefaultDestination(const std::string& utf8Text) {
    const std::unique_ptr<cups_dest_t, DestDeleter> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (!dest) return failed("Nessuna stampante disponibile: il dialogo non è stampato."_cp);
    const int job =
        cupsCreateJob(CUPS_HTTP_DEFAULT, dest->name, "DUMO", dest->num_options, dest->options);
    if (job == 0) return failed("La stampante non accetta il dialogo: non è stampato."_cp);
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, dest->name, job, "dialogo", CUPS_FORMAT_TEXT,
                                  1) == HTTP_STATUS_CONTINUE;
    sent = sent && cupsWriteRequestData(CUPS_HTTP_DEFAULT, utf8Text.data(), utf8Text.size()) ==
                       HTTP_STATUS_CONTINUE;
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, dest->name);
    if (!sent || finished >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, dest->name, job, 0);
        return failed("La stampa del dialogo non è riuscita."_cp);
    }
    return {true, {}};
}

}  // namespace dumo::platform
