// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the title, the five letter styles and the seven faces. Each must equal, pixel
// for pixel, its picture in golden/, which was looked at and found right; the pictures
// drawn now are written into the build tree (shots/) to be looked at. After a change that
// is meant to alter them, DUMO_UPDATE_GOLDEN=1 writes them into golden/ instead; look at
// every one before committing it. docs/ keeps a few of them, enlarged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "support/letter_styles.h"
#include "support/screen_reading.h"

#include "platform/cp437.h"
#include "platform/png_file.h"
#include "platform/script_host.h"
#include "screen/big_letters.h"
#include "screen/conversation_screen.h"
#include "screen/face.h"
#include "screen/title.h"

namespace dumo::screen {
namespace {

struct Screenshots : ::testing::Test {
    platform::ScriptHost host{{}, {}};
    Display d{host};
    LetterLayout layout;
    std::string message;
    int faceScale = 8;
    const std::string folder = std::string(DUMO_BINARY_DIR) + "/shots";
    const std::string golden = std::string(DUMO_TEST_DATA_DIR) + "/screen/golden";

    void SetUp() override { std::filesystem::create_directories(folder); }
    void write(const std::string& name, const Display& display) {
        const std::string goldenFile = golden + "/" + name + ".png";
        if (std::getenv("DUMO_UPDATE_GOLDEN")) {
            ASSERT_TRUE(platform::writePng(goldenFile, display.frame())) << goldenFile;
        }
        EXPECT_TRUE(platform::writePng(folder + "/" + name + ".png", display.frame())) << name;
        const testing::Picture expected = testing::readPng(goldenFile);
        ASSERT_EQ(expected.width, platform::kScreenWidth) << "no picture " << goldenFile;
        const testing::Picture drawn = testing::pictureOf(display);
        int differing = 0;
        for (std::size_t i = 0; i < drawn.rgb.size(); ++i)
            differing += drawn.rgb[i] != expected.rgb[i];
        EXPECT_EQ(differing, 0) << name << " differs from " << goldenFile << "; the new picture is "
                                << folder << "/" << name << ".png";
    }
};

TEST_F(Screenshots, Title) {
    drawTitle(d, layout, message, faceScale);
    write("title", d);
}

TEST_F(Screenshots, FiveLetterStyles) {
    for (const testing::NamedStyle& style : testing::kLetterStyles) {
        redrawScreen(d, 0, faceScale);
        message = "Perchè non mi racconti della tua scuola?"_cp;
        sayInStyle(d, style.style, layout, message, 2);
        write(std::string("style-") + style.name, d);
    }
}

TEST_F(Screenshots, SevenFaces) {
    const std::string replies[] = {
        "CIAO MARCO, COME STAI OGGI?", "MI DISPIACE MOLTO.", "RACCONTAMI DELLA TUA CASA.",
        "DAVVERO? NON CI CREDO!",      "CHE BELLO! EVVIVA!", "SEI PROPRIO SIMPATICO!",
        "FANTASTICO, MARCO!",
    };
    for (int expression = 0; expression <= 6; ++expression) {
        redrawScreen(d, expression, faceScale);
        sayReply(d, layout, message, replies[expression], expression);
        write("face-" + std::to_string(expression), d);
    }
}

// The seven faces side by side in the colour mode, where the pupils take their colours.
TEST_F(Screenshots, FaceSheet) {
    d.setScreenMode(ScreenMode::Colour640);
    platform::ScriptHost quiet({}, {});
    for (int expression = 0; expression <= 6; ++expression) {
        Display face(quiet);
        face.setScreenMode(ScreenMode::Colour640);
        drawFace(face, expression, 7);
        const int left = 8 + 90 * expression, top = 40;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 90; ++x)
                if (const int a = face.readPixel(x, y); a != 0) {
                    const auto px = static_cast<float>(left + x), py = static_cast<float>(top + y);
                    d.drawFilledBox(px, py, px, py, a);
                }
        d.moveCursor(19, 7 + 11 * expression);
        d.printLine(std::string(1, static_cast<char>('0' + expression)));
    }
    d.moveCursor(3, 20);
    d.printLine("faceExpression 0 - 6");
    write("faces", d);
}

}  // namespace
}  // namespace dumo::screen
