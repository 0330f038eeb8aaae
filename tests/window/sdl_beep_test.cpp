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

}  // namespace dumo::platform
