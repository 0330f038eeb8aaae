// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through CUPS, the print system of the classroom PC. libcups and the libraries
// it brings (TLS, Kerberos, …) take about 3.4 MB once mapped: it is opened at the first
// print, and a PC without it is one without a printer.
#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/cp437.h"
#include "platform/library_entry.h"
#include "platform/print/destination.h"

namespace dumo::platform {

namespace {

// Also what a job given up at the time limit is told.
constexpr std::string_view kRefusedNotice =
    "La stampante non accetta il dialogo: non è stampato."_cp;

// The library's entry points, looked up once; none when libcups.so.2 is missing or lacks one.
struct Cups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsCreateJob) createJob = nullptr;
    decltype(&cupsStartDocument) startDocument = nullptr;
    decltype(&cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&cupsFinishDocument) finishDocument = nullptr;
    decltype(&cupsCancelJob2) cancelJob = nullptr;
    bool usable = false;
};

Cups load() {
    Cups c;
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return c;
    c.usable = lookUp(library, "cupsGetNamedDest", c.getNamedDest) &&
               lookUp(library, "cupsFreeDests", c.freeDests) &&
               lookUp(library, "cupsCreateJob", c.createJob) &&
               lookUp(library, "cupsStartDocument", c.startDocument) &&
               lookUp(library, "cupsWriteRequestData", c.writeRequestData) &&
               lookUp(library, "cupsFinishDocument", c.finishDocument) &&
               lookUp(library, "cupsCancelJob2", c.cancelJob);
    if (!c.usable) dlclose(library);
    return c;
}

// Opened once, by the first print, and kept for the rest of the run.
const Cups& cups() {
    static const Cups loaded = load();
    return loaded;
}

// One text/plain job on the default destination (the user's choice, LPDEST or PRINTER,
// then the scheduler's default). CUPS keeps one connection a thread.
PrintResult sendJob(const Cups& c, const std::string& utf8Text) {
    const auto freeDest = [&c](cups_dest_t* d) { c.freeDests(1, d); };
    const std::unique_ptr<cups_dest_t, decltype(freeDest)> dest(
        c.getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr), freeDest);
    if (!dest) return notPrinted(kNoPrinterNotice);
    const int job =
        c.createJob(CUPS_HTTP_DEFAULT, dest->name, "DUMO", dest->num_options, dest->options);
    if (job == 0) return notPrinted(kRefusedNotice);
    bool sent = c.startDocument(CUPS_HTTP_DEFAULT, dest->name, job, "dialogo", CUPS_FORMAT_TEXT,
                                1) == HTTP_STATUS_CONTINUE;
    sent = sent && c.writeRequestData(CUPS_HTTP_DEFAULT, utf8Text.data(), utf8Text.size()) ==
                       HTTP_STATUS_CONTINUE;
    const ipp_status_t finished = c.finishDocument(CUPS_HTTP_DEFAULT, dest->name);
    if (!sent || finished >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
        c.cancelJob(CUPS_HTTP_DEFAULT, dest->name, job, 0);
        return notPrinted("La stampa del dialogo non è riuscita."_cp);
    }
    return {true, {}};
}

// What the thread that sends a job shares with the one that waits for it: either may
// be the last to hold it, since a wait that gives up leaves the job behind.
struct Job {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<PrintResult> result;
};

// How often the wait hands the time to whilePrinting.
constexpr auto kServeSlice = std::chrono::milliseconds(50);

}  // namespace

// A server that never answers would hold CUPS for a minute or more: the job goes out on a
// thread of its own, and the wait ends at the time limit with the notice of a refused job.
PrintResult printOnDefaultDestination(const std::string& utf8Text,
                                      const WhilePrinting& whilePrinting,
                                      std::chrono::steady_clock::duration timeLimit) {
    // Loaded here, on the caller's thread, before the job's thread exists.
    const Cups& c = cups();
    if (!c.usable) return notPrinted(kNoPrinterNotice);
    const auto job = std::make_shared<Job>();
    std::thread([job, &c, utf8Text] {
        PrintResult result = sendJob(c, utf8Text);
        const std::lock_guard lock(job->mutex);
        job->result = std::move(result);
        job->done.notify_all();
    }).detach();
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
        std::unique_lock lock(job->mutex);
        if (job->result) return *job->result;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) break;
        if (!whilePrinting) {
            job->done.wait_until(lock, deadline);
            continue;
        }
        lock.unlock();
        whilePrinting(std::min(deadline, now + kServeSlice));
    }
    return notPrinted(kRefusedNotice);
}

}  // namespace dumo::platform
