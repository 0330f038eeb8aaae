#include "platform/script_host.h"

#include <gtest/gtest.h>

namespace dumo::platform {

std::vector<Key> typedKeys(const std::string& script) {
    ScriptHost host(parseKeyScript(script).commands, {});
    std::vector<Key> keys;
    try {
        while (const auto k = host.nextKey(std::nullopt)) keys.push_back(*k);
    } catch (const InputExhausted&) {
    }
    return keys;
}

TEST(KeyScript, LineTypesEverythingAfterTheBlankThenEnter) {
    const auto keys = typedKeys("# a comment\n\nline  è!\nkey F10\nkey s\nkey Esc\ntype ab\n");
    const std::vector<Key> expected = {
        Key::ofCharacter(' '),    Key::ofCharacter(0x8A), Key::ofCharacter('!'),
        Key::of(KeyKind::Enter),  Key::ofFunction(10),    Key::ofCharacter('s'),
        Key::of(KeyKind::Escape), Key::ofCharacter('a'),  Key::ofCharacter('b')};
    EXPECT_EQ(keys, expected);
}

TEST(KeyScript, ErrorsNameTheLine) {
    EXPECT_EQ(parseKeyScript("line ok\nkey F11\n").error, "line 2: unknown key \"F11\"");
    EXPECT_EQ(parseKeyScript("jump\n").error, "line 1: unknown command \"jump\"");
    EXPECT_EQ(parseKeyScript("wait soon\n").error,
              "line 1: wait needs a number of seconds from 0 to 86400");
    EXPECT_EQ(parseKeyScript("shot ../x\n").error, "line 1: shot needs a plain file name");
}

// A wait is a finite number of seconds from 0 to a day: anything else would become a
// date no clock can show.
TEST(KeyScript, WaitsOutsideZeroToADayAreRefused) {
    for (const char* bad : {"nan", "-nan", "inf", "-inf", "infinity", "1e300", "86401", "-1",
                            "-0.5", "1e-400x", ""}) {
        EXPECT_EQ(parseKeyScript(std::string("wait ") + bad + "\n").error,
                  "line 1: wait needs a number of seconds from 0 to 86400")
            << bad;
    }
    for (const char* good : {"0", "0.25", "86400", "1e-300"}) {
        EXPECT_EQ(parseKeyScript(std::string("wait ") + good + "\n").error, "") << good;
    }
}

TEST(ScriptHost, KeysAreTypedOnlyWhenTheProgramWaits) {
    ScriptHost host(parseKeyScript("key a\nkey F2\nkey b\n").commands, {});
    EXPECT_EQ(host.nextKey(0.0), std::nullopt);  // nothing typed before a real wait
    EXPECT_EQ(host.peekKey(std::nullopt), Key::ofCharacter('a'));
    EXPECT_EQ(host.nextKey(0.0), Key::ofCharacter('a'));  // the peeked key stayed queued
    EXPECT_EQ(host.peekKey(std::nullopt), Key::ofFunction(2));
    EXPECT_EQ(host.takeFunctionKey(), 2);
    EXPECT_EQ(host.takeFunctionKey(), std::nullopt);
    host.peekKey(std::nullopt);
    host.discardKeys();
    EXPECT_THROW(host.nextKey(std::nullopt), InputExhausted);
}

TEST(ScriptHost, WaitEndsATimedWaitAndAdvancesTheVirtualClock) {
    ScriptHost host(parseKeyScript("wait 5\nkey a\n").commands, {});
    EXPECT_EQ(host.nextKey(2.0), std::nullopt);
    EXPECT_EQ(host.elapsedSeconds(), 5.0);
    EXPECT_EQ(host.nextKey(2.0), Key::ofCharacter('a'));
    EXPECT_EQ(host.nextKey(2.0), std::nullopt);  // the file is used up: the wait times out
    EXPECT_EQ(host.elapsedSeconds(), 7.0);
    const DateTime t = host.now();
    EXPECT_EQ(t.secondsSinceMidnight(), 9 * 3600 + 30 * 60 + 7);
}

TEST(ScriptHost, RefusedCharactersBeep) {
    ScriptHost host(parseKeyScript("line €a\n").commands, {});
    EXPECT_EQ(host.nextKey(std::nullopt), Key::ofCharacter('a'));
    EXPECT_EQ(host.beeps(), 1);
}

TEST(Clock, ParsesTheOptionFormatAndRefusesNonsense) {
    const auto t = parseClock("1997-10-03 23:59:58");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->year, 1997);
    EXPECT_EQ(t->secondsSinceMidnight(), 86398);
    EXPECT_FALSE(parseClock("1997-13-03 10:00:00"));
    EXPECT_FALSE(parseClock("yesterday"));
    EXPECT_FALSE(parseClock("1997-10-03 10:00:00x"));
}

TEST(Clock, VirtualTimeRollsOverMidnight) {
    ScriptHostOptions o;
    o.clock = *parseClock("1997-12-31 23:59:59");
    ScriptHost host({}, o);
    host.pace(2.0);
    const DateTime t = host.now();
    EXPECT_EQ(t.year, 1998);
    EXPECT_EQ(t.secondsSinceMidnight(), 1);
}

}  // namespace dumo::platform
