// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The voice, run as the whole program from key files: what is said, and that nothing else
// changes whether it is on or off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "control/quitting.h"
#include "engine/spoken_text.h"
#include "platform/cp437.h"
#include "platform/script_host.h"
#include "support/scenario.h"
#include "support/screen_reading.h"

namespace dumo::testing {
namespace {

// The trace's last column: what the voice said of the reply.
constexpr std::size_t kSpoken = 8;

// The whole opening with a name and an age, one reply, and a farewell with one plea
// before the user stays.
constexpr const char* kDialogue = R"(key x
key x
key x
line mario
key s
line 8
shot age
key s
key s
line ho un gatto
shot reply
line ciao
key s
shot plea
key n
)";

// A trace field (UTF-8, nothing in these escaped) back in the program's own bytes.
std::string programText(const std::string& field) {
    return *platform::utf8ToCp437(field);
}

TEST(VoiceScenario, EveryTextTheCharacterShowsIsSaidInSmallLetters) {
    const ScenarioResult r = runScenario("voice_dialogue", kDialogue, {.voice = true});
    ASSERT_EQ(r.status, 0);
    // The reply to the line, then the one that ends the turn after the user stayed.
    const auto rows = traceRows(r.trace);
    ASSERT_EQ(rows.size(), 2u);

    // What the big letters show (UTF-8), and what the voice says of it; the plea is drawn
    // at random and checked apart.
    struct Row {
        std::string shown;
        std::string said;
    };
    const std::string plea = "?";
    const Row expected[] = {
        {" D.U.M.O. ", "dumo"},
        {" Ciao!", "ciao!"},
        {"IO SONO D.U.M.O. terzo, un programma che dialoga",
         "io sono dumo terzo, un programma che dialoga"},
        {"COME TI CHIAMI?", "come ti chiami?"},
        {"Il tuo nome è: Mario?", "il tuo nome è: mario?"},
        {"Bene, Mario, quanti anni hai?", "bene, mario, quanti anni hai?"},
        {"Sai come funziono?", "sai come funziono?"},
        {"Sai già di cosa parlare?", "sai già di cosa parlare?"},
        {rows[0][6], "parli di un animale?"},
        {"Vuoi smettere? (S/N)", "vuoi smettere? sì o no?"},
        {plea, plea},
        {"Ah, meno male!", "ah, meno male!"},
        {rows[1][6], "! avrei preferito un'altra risposta, comunque..."},
    };
    ASSERT_EQ(r.said.size(), std::size(expected)) << ::testing::PrintToString(r.said);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        if (expected[i].said == plea) continue;
        EXPECT_EQ(r.said[i], expected[i].said) << expected[i].shown;
        EXPECT_EQ(engine::spokenText(programText(expected[i].shown)), expected[i].said);
    }
    EXPECT_EQ(rows[0][6], "Parli di un animale?");
    EXPECT_EQ(rows[0][kSpoken], r.said[8]);
    EXPECT_EQ(rows[1][kSpoken], r.said[12]);
    // The plea is one of the table's, said with the user's name.
    bool aPlea = false;
    for (int p = 0; p < 11; ++p) {
        aPlea = aPlea || r.said[10] == engine::spokenText(control::pleaText(p, "Mario"));
    }
    EXPECT_TRUE(aPlea) << r.said[10];
}

TEST(VoiceScenario, OffByDefaultAndOnItChangesNoScreenTranscriptOrTraceRow) {
    const ScenarioResult off = runScenario("voice_off", kDialogue);
    const ScenarioResult on = runScenario("voice_on", kDialogue, {.voice = true});
    EXPECT_TRUE(off.said.empty());
    EXPECT_FALSE(on.said.empty());
    EXPECT_EQ(off.transcript, on.transcript);
    EXPECT_EQ(off.beeps, on.beeps);
    for (const char* shot : {"age", "reply", "plea"}) {
        const Picture a = readPng(off.shots + "/" + shot + ".png");
        EXPECT_FALSE(a.rgb.empty()) << shot;
        EXPECT_EQ(a.rgb, readPng(on.shots + "/" + shot + ".png").rgb) << shot;
    }
    // The rows differ in the text said alone, which is empty with the voice off.
    const auto offRows = traceRows(off.trace);
    const auto onRows = traceRows(on.trace);
    ASSERT_EQ(offRows.size(), onRows.size());
    for (std::size_t i = 0; i < offRows.size(); ++i) {
        ASSERT_EQ(offRows[i].size(), kSpoken + 1);
        EXPECT_EQ(offRows[i].back(), "");
        EXPECT_NE(onRows[i].back(), "");
        EXPECT_TRUE(std::equal(offRows[i].begin(), offRows[i].end() - 1, onRows[i].begin()));
    }
}

TEST(VoiceScenario, F12TurnsTheVoiceOnAndOffAndComingOnSaysTheLastTextAgain) {
    const ScenarioResult r = runScenario(
        "voice_f12", std::string(kThroughOpening) +
                         "line il gatto\nkey F12\nline il cane\nkey F12\nline la scuola\n");
    const auto rows = traceRows(r.trace);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][kSpoken], "");
    EXPECT_NE(rows[1][kSpoken], "");
    EXPECT_EQ(rows[2][kSpoken], "");
    ASSERT_EQ(r.said.size(), 2u);
    EXPECT_EQ(r.said[0], engine::spokenText(programText(rows[0][6])));
    EXPECT_EQ(r.said[1], rows[1][kSpoken]);
}

TEST(VoiceScenario, TheVoiceStaysOnThroughARestart) {
    // Turned on in the dialogue; F9 then starts again from the title, whose name is said.
    const ScenarioResult r =
        runScenario("voice_restart",
                    std::string(kThroughOpening) +
                        "line il gatto\nline la mamma\nkey F12\nkey F9\nline x\nkey n\nkey s\n" +
                        kThroughOpening + "line il cane\n");
    EXPECT_EQ(std::ranges::count(r.said, std::string("dumo")), 1);
    const auto rows = traceRows(r.trace);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][kSpoken], "");
    EXPECT_NE(rows[2][kSpoken], "");
}

struct Wav {
    std::string riff, wave, fmt, data;
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0, dataBytes = 0;
    std::size_t fileBytes = 0;
    int peak = 0;
    double seconds() const { return rate ? dataBytes / 2.0 / rate : 0; }
};

Wav readWav(const std::string& path) {
    const std::string b = readFile(path);
    Wav w;
    w.fileBytes = b.size();
    if (b.size() < 44) return w;
    const auto u = [&](std::size_t at, int bytes) {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
        return v;
    };
    w.riff = b.substr(0, 4);
    w.wave = b.substr(8, 4);
    w.fmt = b.substr(12, 4);
    w.format = static_cast<std::uint16_t>(u(20, 2));
    w.channels = static_cast<std::uint16_t>(u(22, 2));
    w.rate = u(24, 4);
    w.bits = static_cast<std::uint16_t>(u(34, 2));
    w.data = b.substr(36, 4);
    w.dataBytes = u(40, 4);
    for (std::size_t at = 44; at + 1 < b.size(); at += 2) {
        w.peak = std::max(w.peak, std::abs(static_cast<std::int16_t>(u(at, 2))));
    }
    return w;
}

TEST(VoiceScenario, EachTextSaidIsAWavFileAndLongerTextsLastLonger) {
    const ScenarioResult r = runScenario(
        "voice_wav", std::string(kThroughOpening) + "line il gatto\n", {.voiceWav = true});
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.said.size(), 3u);  // the title's name, the greeting, the reply
    std::vector<Wav> files;
    for (const char* name : {"001.wav", "002.wav", "003.wav"}) {
        const Wav w = readWav(r.shots + "/wav/" + name);
        EXPECT_EQ(w.riff, "RIFF") << name;
        EXPECT_EQ(w.wave + w.fmt + w.data, "WAVEfmt data") << name;
        EXPECT_EQ(w.format, 1) << name;  // PCM
        EXPECT_EQ(w.channels, 1) << name;
        EXPECT_EQ(w.bits, 16) << name;
        EXPECT_EQ(w.rate, 22050u) << name;
        EXPECT_EQ(w.dataBytes + 44, w.fileBytes) << name;
        EXPECT_GT(w.peak, 3000) << name << " is not silent";
        files.push_back(w);
    }
    EXPECT_FALSE(std::filesystem::exists(r.shots + "/wav/004.wav"));
    // Beside each sound, the text said.
    for (std::size_t i = 0; i < r.said.size(); ++i) {
        const std::string name = "00" + std::to_string(i + 1) + ".txt";
        EXPECT_EQ(readFile(r.shots + "/wav/" + name), r.said[i] + "\n") << name;
    }
    // "dumo", "ciao!", then a reply of several words.
    EXPECT_LT(r.said[0].size(), r.said[2].size());
    EXPECT_GT(files[0].seconds(), 0.15);
    EXPECT_GT(files[2].seconds(), files[0].seconds() + 0.3);
    EXPECT_GT(files[2].seconds(), files[1].seconds());
}

TEST(VoiceScenario, AWavFileThatCannotBeWrittenIsReported) {
    platform::ScriptHostOptions options;
    options.voice = true;
    options.voiceWavFolder = "/nonexistent/dumo-voice";
    platform::ScriptHost host({}, options);
    host.speak("ciao");
    EXPECT_EQ(host.failedSpeech(), (std::vector<std::string>{"/nonexistent/dumo-voice/001.txt",
                                                             "/nonexistent/dumo-voice/001.wav"}));
}

// The rate reaches the one synthesiser the process holds, whichever host asks for it.
TEST(VoiceScenario, AFasterVoiceSaysTheSameTextInLessTime) {
    const auto seconds = [](int rate) {
        const std::string folder =
            std::string(DUMO_BINARY_DIR) + "/scenarios/voice_rate_" + std::to_string(rate);
        std::filesystem::create_directories(folder);
        platform::ScriptHostOptions options;
        options.voice = true;
        options.voiceWavFolder = folder;
        options.voiceRate = rate;
        platform::ScriptHost host({}, options);
        host.speak("la città è più bella di quanto pensassi");
        return readWav(folder + "/001.wav").seconds();
    };
    const double usual = seconds(140), fast = seconds(280), slow = seconds(80);
    EXPECT_LT(fast, usual * 0.7);
    EXPECT_GT(slow, usual * 1.3);
}

}  // namespace
}  // namespace dumo::testing
