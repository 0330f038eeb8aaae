// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_beep.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/sdl/audio_driver.h"

namespace dumo::platform {

TEST(SdlBeep, TheToneIsAQuarterSecondAt800HertzFadedAtBothEnds) {
    constexpr int rate = 48000;
    const auto tone = beepTone(rate);
    ASSERT_EQ(tone.size(), 12000u);
    int crossings = 0;
    for (std::size_t i = 1; i < tone.size(); ++i) {
        if ((tone[i - 1] < 0) != (tone[i] < 0)) ++crossings;
    }
    EXPECT_NEAR(crossings, 2 * 800 / 4, 2);
    const auto loudest = [&](std::size_t from, std::size_t to) {
        int peak = 0;
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int{tone[i]}));
        return peak;
    };
    const int full = loudest(6000, 6060);  // a whole period in the middle
    EXPECT_GT(full, 8000);
    EXPECT_LT(loudest(0, 24), full / 20);  // the first half millisecond is nearly silent
    EXPECT_LT(loudest(tone.size() - 24, tone.size()), full / 20);
    EXPECT_LT(loudest(0, 240), full);  // still fading in after 5 ms
}

TEST(SdlBeep, BeepsThroughTheNamedDriverOrSilentlyWithoutOne) {
    struct Case {
        const char* driver;
        bool sound;
    };
    for (const auto& [driver, sound] : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        {
            Beeper beeper;
            beeper.beep();
            EXPECT_EQ(beeper.hasDevice(), sound) << driver;
        }
        unsetenv("SDL_AUDIODRIVER");
        SDL_Quit();
    }
}

TEST(SdlBeep, TheBeepAndTheVoiceAreAddedTogetherAndThenSilence) {
    SoundMix mix;
    mix.tone = {1000, -1000, 30000};
    mix.speech = {200, 200, 30000, -7};
    std::vector<std::int16_t> out(6, 99);
    mix.fill(out);
    EXPECT_EQ(out, (std::vector<std::int16_t>{1200, -800, 32767, -7, 0, 0}));
    EXPECT_TRUE(mix.tone.empty());
    EXPECT_TRUE(mix.speech.empty());
}

TEST(SdlBeep, TheVoiceOfATextCutOffIsDropped) {
    SoundMix mix;
    const std::vector<std::int16_t> samples(100, 5);
    mix.cutSpeech(2);
    mix.addSpeech(samples, 1);  // made for a text already cut off
    EXPECT_TRUE(mix.speech.empty());
    mix.addSpeech(samples, 2);
    EXPECT_EQ(mix.speech.size(), 100u);
    mix.cutSpeech(3);
    EXPECT_TRUE(mix.speech.empty());
    mix.addSpeech(samples, 2);
    EXPECT_TRUE(mix.speech.empty());
}

// Where the sound server's client would make its folders, and what the sound libraries
// print: a fresh folder for each, and standard error caught in a file.
class QuietMachine : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/dumo-audio-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        for (const char* name : {"home", "config", "runtime", "tmp"})
            std::filesystem::create_directories(root_ / name);
        setenv("HOME", (root_ / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
        setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
        for (const char* name : {"SDL_AUDIODRIVER", "PULSE_SERVER", "PIPEWIRE_REMOTE"})
            unsetenv(name);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    bool leftEmpty(const char* name) const { return std::filesystem::is_empty(root_ / name); }
    std::filesystem::path root_;
};

// With no sound server running and no sound card (as on this test machine), the first
// beep opens nothing: nothing is printed, nothing is written in the user's folders.
TEST_F(QuietMachine, WithNeitherServerNorCardTheBeepIsSilentAndLeavesNoTrace) {
    if (!chooseAudioDriver(lookForSoundSystem(), {"pipewire", "pulseaudio", "alsa"}).empty())
        GTEST_SKIP() << "this machine has a sound server or card";
    fflush(stderr);
    const int saved = dup(2);
    const std::string caught = (root_ / "stderr").string();
    const int file = open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 2);
    {
        Beeper beeper;
        beeper.beep();
        EXPECT_FALSE(beeper.hasDevice());
    }
    SDL_Quit();
    fflush(stderr);
    dup2(saved, 2);
    close(file);
    close(saved);
    EXPECT_EQ(std::filesystem::file_size(caught), 0u);
    for (const char* name : {"home", "config", "runtime", "tmp"})
        EXPECT_TRUE(leftEmpty(name)) << name;
}

// A running server comes first, then a card through ALSA, then silence; a driver SDL was
// built without is passed over.
TEST(AudioDriver, AServerThenACardThenSilence) {
    struct Case {
        SoundSystem found;
        std::vector<std::string> built;
        std::string chosen;
    };
    const std::vector<std::string> all{"pipewire", "pulseaudio", "alsa", "dummy"};
    const Case cases[] = {
        {{true, true, true}, all, "pipewire"},
        {{false, true, true}, all, "pulseaudio"},
        {{true, true, false}, {"pulseaudio", "alsa"}, "pulseaudio"},
        {{false, false, true}, all, "alsa"},
        {{true, false, false}, {"alsa"}, ""},
        {{false, false, false}, all, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooseAudioDriver(c.found, c.built), c.chosen)
            << c.found.pipewire << c.found.pulseAudio << c.found.soundCard;
    }
}

}  // namespace dumo::platform
