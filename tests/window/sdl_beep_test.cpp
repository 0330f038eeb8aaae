#include "platform/sdl/sdl_beep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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

}  // namespace dumo::platform
