// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run_on_host.h"

#include "app/dialogue_loop.h"
#include "control/program_exit.h"

namespace dumo::app {

// Runs sessions one after another on the same host, each built anew so that nothing of the last
// dialogue's state carries over. runDialogue never returns, so each outcome arrives as an
// exception: a restart loops at once without calling the ended hook, while the others become a
// RunEnding. The session is declared outside the try so that the hook can still read it, and the
// hook's true starts another. Other exceptions pass to the caller.
RunEnding runOnHost(platform::Host& host, engine::Edition edition, const RunHooks& hooks) {
    for (;;) {
        engine::Session session(host, edition);
        if (hooks.started) hooks.started(session);
        RunEnding ending = RunEnding::NotStarted;
        try {
            runDialogue(session);
        } catch (const control::RestartRequested&) {
            continue;
        } catch (const control::EndRequested&) {
            ending = RunEnding::ProgramEnded;
        } catch (const platform::InputExhausted&) {
            ending = RunEnding::KeysUsedUp;
        } catch (const platform::WindowClosed&) {
            ending = RunEnding::WindowClosed;
        }
        if (!hooks.ended || !hooks.ended(session, ending)) return ending;
    }
}

}  // namespace dumo::app
