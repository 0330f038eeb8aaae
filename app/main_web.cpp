// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a browser page, both editions: the page passes its address's search part
// (?edition=a&speed=2&clock=...&voice=1) as the one argument, read by the command line's
// rules (app/page_address.h); a value refused is said on the page and the default stays.
#include "app/page_address.h"
#include "app/run_on_host.h"
#include "engine/session.h"
#include "platform/web/web_host.h"

namespace {
// Kept out of main, whose frame stays under every wait for a key (app/dialogue_loop.cpp
// says why that frame must be small).
[[gnu::noinline]] dumo::app::PageAddress readAddress(int argc, char** argv) {
    return dumo::app::readPageAddress(argc > 1 ? argv[1] : "");
}
}  // namespace

int main(int argc, char** argv) {
    using namespace dumo;
    const app::PageAddress address = readAddress(argc, argv);
    platform::WebOptions options;
    options.speed = address.options.speed;
    options.clock = address.options.clock;
    options.voice = address.options.voice;
    options.voiceRate = address.options.voiceRate;
    for (const std::string& notice : address.notices) platform::showPageNotice(notice);
    const auto host = platform::openWebHost(options);
    // The page never closes: after the end it shows the last screen and starts again when
    // the child asks it to.
    app::RunHooks hooks;
    hooks.ended = [&](engine::Session& session, app::RunEnding) {
        host->waitForRestart(session.display.frame());
        return true;
    };
    app::runOnHost(*host, address.edition, hooks);
}
