// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/voice_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dumo::platform {

namespace {

// A press of the switch's key among the texts handed to the voice.
constexpr const char* kPress = "F12";

}  // namespace

// Drives the switch directly, with no key queue: keep() takes each text and tells whether to say
// it now, toggle() flips the switch and returns what to say.
TEST(VoiceSwitch, ComingOnSaysTheLastTextAgainAndGoingOffCutsTheVoiceOff) {
    struct Case {
        const char* name;
        bool on;                        // at the start
        std::vector<std::string> what;  // texts handed to the voice, and presses
        // An empty string does not prove the voice went off: coming on returns the last text kept,
        // which is empty when none was handed over or when it was itself a cut-off. So "ciao", "",
        // press, press gives "ciao", "", then "" for going off and "" for coming on.
        std::vector<std::string> said;  // what the voice is to say, "" a cut-off
        bool onAtTheEnd;
    };
    const Case cases[] = {
        {"off: nothing said", false, {"ciao", "come ti chiami?"}, {}, false},
        {"on: every text said",
         true,
         {"ciao", "come ti chiami?"},
         {"ciao", "come ti chiami?"},
         true},
        {"on before any text", false, {kPress}, {""}, true},
        {"on says the last text", false, {"ciao", "dumo", kPress}, {"dumo"}, true},
        {"off cuts it off", true, {"ciao", kPress, "dumo"}, {"ciao", ""}, false},
        {"a text handed while off is said coming on",
         true,
         {"ciao", kPress, "dumo", kPress},
         {"ciao", "", "dumo"},
         true},
        {"the last text outlasts every press",
         false,
         {"ciao", kPress, kPress, kPress, kPress, kPress},
         {"ciao", "", "ciao", "", "ciao"},
         true},
        {"a cut-off is the last text too",
         true,
         {"ciao", "", kPress, kPress},
         {"ciao", "", "", ""},
         true},
        {"a cut-off while off is not said", false, {"", "ciao", ""}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VoiceSwitch voice(c.on);
        EXPECT_EQ(voice.on(), c.on);
        std::vector<std::string> said;
        for (const std::string& w : c.what) {
            // Presses and texts share one list, so no case can use the press marker as a text.
            if (w == kPress) {
                said.push_back(voice.toggle());
            } else if (voice.keep(w)) {
                // A text refused while off is still remembered by keep(): after "ciao", press,
                // "dumo", the next press returns "dumo", not "ciao".
                said.push_back(w);
            }
        }
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(voice.on(), c.onAtTheEnd);
    }
}

TEST(VoiceSwitch, F12NeverReachesTheProgramAndAnotherFunctionKeyCutsTheVoiceOff) {
    struct Case {
        const char* name;
        bool on;  // at the start
        Key key;
        std::vector<std::string> said;  // "" a cut-off
        // Whether the key must also land in the queue; F12 must not, whichever way it turns the
        // switch.
        bool queued;
    };
    const Case cases[] = {
        {"F12 on", false, Key::ofFunction(12), {"ciao"}, false},
        {"F12 off", true, Key::ofFunction(12), {""}, false},
        {"F1 cuts it off", true, Key::ofFunction(1), {""}, true},
        {"F10 cuts it off", true, Key::ofFunction(10), {""}, true},
        {"F1 with the voice off says nothing", false, Key::ofFunction(1), {}, true},
        {"a character goes on", true, Key::ofCharacter('a'), {}, true},
        {"Enter goes on", true, Key::of(KeyKind::Enter), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VoiceSwitch voice(c.on);
        // Gives F12 a text to say when it comes on. The result is dropped, so `said` holds only
        // what the key press itself causes.
        voice.keep("ciao");
        KeyQueue keys;
        std::vector<std::string> said;
        pressKey(c.key, keys, voice, [&](const std::string& text) { said.push_back(text); });
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(keys.take(), c.queued ? std::optional<Key>(c.key) : std::nullopt);
        // take() has removed the one key expected, so anything left would mean it was queued
        // twice.
        EXPECT_TRUE(keys.empty());
    }
}

}  // namespace dumo::platform
