// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a browser page, both editions: the page passes the edition ("a" or "b"),
// the speed, the start of a virtual clock (empty: the real one) and whether the voice is
// on from the start ("1") as arguments.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/dialogue_loop.h"
#include "control/program_exit.h"
#include "engine/session.h"
#include "platform/clock.h"
#include "platform/web/web_host.h"

int main(int argc, char** argv) {
    using namespace dumo;
    const auto edition =
        argc > 1 && std::string_view(argv[1]) == "a" ? engine::Edition::A : engine::Edition::B;
    platform::WebOptions options;
    if (argc > 2) options.speed = std::strtod(argv[2], nullptr);
    if (argc > 3 && argv[3][0] != '\0') {
        options.clock = platform::parseClock(argv[3]);
        if (!options.clock) std::fprintf(stderr, "dumo: clock \"%s\" not understood\n", argv[3]);
    }
    options.voice = argc > 4 && std::string_view(argv[4]) == "1";
    const auto host = platform::openWebHost(options);
    for (;;) {
        engine::Session session(*host, edition);
        try {
            app::runDialogue(session);
        } catch (const control::RestartRequested&) {
            continue;
        } catch (const control::EndRequested&) {
        }
        host->waitForRestart(session.display.frame());
    }
}
