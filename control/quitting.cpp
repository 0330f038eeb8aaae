// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/quitting.h"

#include <array>
#include <string>
#include <string_view>

#include "control/key_routines.h"
#include "control/program_exit.h"
#include "engine/big_letters.h"
#include "platform/cp437.h"
#include "screen/print_at.h"

namespace dumo::control {

namespace {

// Runs the quit confirmation as a loop with two ways out: any answer but yes goes through `stay`
// and returns to the caller, while enough yeses leave by the exception that endProgram throws.
// Each round draws a plea from the table, builds its text with pleaText and asks again. The face
// must be set before the redraw and `message` before the speaking, since those calls read them
// from the session.
constexpr int kFaceExpressions = 7;
constexpr int kLastQuitCount = 5;  // the program ends when the yeses add up to more

// A plea, and whether the user's name comes before its text.
struct Plea {
    bool withName;
    std::string_view text;
};

constexpr std::array<Plea, 11> kPleas = {{
    {true, ", io, invece ho ancora voglia di parlare con te. Vuoi davvero smettere?(S/N)"_cp},
    {false, "Se ti ho offeso per qualche motivo ti chiedo scusa. Vuoi ancora lasciarmi? (S/N)"_cp},
    {true, ", ho paura. Te ne vai proprio? (S/N)"_cp},
    {false, "VUOI PROPRIO ANDARTENE? (S/N)"_cp},
    {false, "DAVVERO VUOI LASCIARMI? (S/N)"_cp},
    {true, ", possibile che tu voglia proprio andartene? (S/N)"_cp},
    {false, "Spero proprio di aver capito male... Vuoi per caso smettere? (S/N)"_cp},
    {true, ", MI VUOI SPEGNERE? (S/N)"_cp},
    {false, "VUOI PROPRIO proprio PROPRIO proprio ANDARTENE. SICURO? (S/N)"_cp},
    {false, "DAVVERO davvero DAVVERO VUOI LASCIARMI? (S/N)"_cp},
    {false, "NON VUOI PROPRIO PIU' PARLARE CON ME? SICURO? (S/N)"_cp},
}};

void stay(engine::Session& session) {
    auto& st = session.state;
    st.faceExpression = 0;
    st.message = "Ah, meno male!"_cp;
    engine::redrawScreen(session);
    engine::sayInBoxes(session);
    screen::printAt(session.display, 23, 6, "    PREMI UN TASTO    "_cp);
    session.display.beep();
    // A key pressed here stays queued: it becomes the first key of the next line.
    pauseForKey(session, 2);
    st.message.clear();
}

}  // namespace

std::string pleaText(int plea, const std::string& userName) {
    // `at` throws std::out_of_range for a number past the table; a negative one turns into a huge
    // index and throws too.
    const Plea& p = kPleas.at(static_cast<std::size_t>(plea));
    // Texts with a name begin with their own comma, so "AMICO" and plea 2 join to "AMICO, ho
    // paura. Te ne vai proprio? (S/N)".
    return p.withName ? userName + std::string(p.text) : std::string(p.text);
}

void quitDialogue(engine::Session& session) {
    auto& st = session.state;
    auto& random = session.random;
    st.faceExpression = random.below(kFaceExpressions);
    // Tested before `message` is overwritten with the question below.
    if (st.message == kEndAtOnce) endProgram(session);

    int quitCount = 0;
    // Starting from 0 keeps plea 0 from being the first one; it can be drawn from the second plea
    // on.
    int previousPlea = 0;
    st.message = "Vuoi smettere? (S/N)"_cp;
    engine::redrawScreen(session);
    engine::sayInBubbles(session);
    for (;;) {
        askYesNo(session);
        // None counts as staying too, so only an explicit yes leads towards the end.
        if (st.yesNoAnswer != engine::YesNoAnswer::Yes) {
            stay(session);
            return;
        }
        // Each yes adds 1 to 3: the second can already end the program (3 + 3 = 6), and the sixth
        // does at the latest.
        quitCount += random.below(3) + 1;
        if (quitCount > kLastQuitCount) endProgram(session);
        int plea = random.below(static_cast<int>(kPleas.size()));
        while (plea == previousPlea) plea = random.below(static_cast<int>(kPleas.size()));
        previousPlea = plea;
        st.faceExpression = random.below(kFaceExpressions);
        st.message = pleaText(plea, st.userName);
        engine::redrawScreen(session);
        engine::sayInBubbles(session);
    }
}

}  // namespace dumo::control
