// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through CUPS, the print system of the classroom PC.
#include <cups/cups.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/cp437.h"
#include "platform/print/destination.h"

namespace dumo::platform {

namespace {

// Also what a job given up at the time limit is told.
constexpr std::string_view kRefusedNotice =
    "La stampante non accetta il dialogo: non è stampato."_cp;

struct DestDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

// One text/plain job on the default destination (the user's choice, LPDEST or PRINTER,
// then the scheduler's default). CUPS keeps one connection a thread.
PrintResult sendJob(const std::string& utf8Text) {
    const std::unique_ptr<cups_dest_t, DestDeleter> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (!dest) return notPrinted(kNoPrinterNotice);
    const int job =
        cupsCreateJob(CUPS_HTTP_DEFAULT, dest->name, "DUMO", dest->num_options, dest->options);
    if (job == 0) return notPrinted(kRefusedNotice);
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, dest->name, job, "dialogo", CUPS_FORMAT_TEXT,
                                  1) == HTTP_STATUS_CONTINUE;
    sent = sent && cupsWriteRequestData(CUPS_HTTP_DEFAULT, utf8Text.data(), utf8Text.size()) ==
                       HTTP_STATUS_CONTINUE;
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, dest->name);
    if (!sent || finished >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, dest->name, job, 0);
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
    const auto job = std::make_shared<Job>();
    std::thread([job, utf8Text] {
        PrintResult result = sendJob(utf8Text);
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
