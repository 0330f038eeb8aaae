// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/script_host.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/clock.h"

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
    for (const char* time : {"soon", "nan", "-1", "1e8", ""}) {
        EXPECT_EQ(parseKeyScript(std::string("at ") + time + " key F2\n").error,
                  "line 1: at needs a number of seconds from 0 to 10000000")
            << time;
    }
    EXPECT_EQ(parseKeyScript("at 1 wait 2\n").error,
              "line 1: at needs a key, type or line command after its time");
    EXPECT_EQ(parseKeyScript("at 1\n").error,
              "line 1: at needs a key, type or line command after its time");
    EXPECT_EQ(parseKeyScript("at 1 key F11\n").error, "line 1: unknown key \"F11\"");
}

// A key file written on any system reads the same: a byte order mark, and lines ending in
// LF, CR LF, LF CR or CR alone. None of the CR stays in a command.
TEST(KeyScript, EveryCommonLineEndAndAByteOrderMarkAreRead) {
    const std::vector<Key> expected = {Key::ofCharacter('a'), Key::of(KeyKind::Enter),
                                       Key::ofFunction(10), Key::ofCharacter('b'),
                                       Key::ofCharacter('c')};
    for (const char* end : {"\n", "\r\n", "\n\r", "\r"}) {
        std::string text = "\xEF\xBB\xBF# keys\nline a\nkey F10\n\ntype b\nkey c\nshot s\n";
        for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
            text.replace(at, 1, end);
        const auto parsed = parseKeyScript(text);
        EXPECT_EQ(parsed.error, "") << testing::PrintToString(end);
        EXPECT_EQ(typedKeys(text), expected) << testing::PrintToString(end);
        ASSERT_EQ(parsed.commands.size(), 5u);
        EXPECT_EQ(std::get<ScriptShot>(parsed.commands.back()).name, "s")
            << testing::PrintToString(end);
    }
    // The line numbers of messages count lines as the editor shows them.
    EXPECT_EQ(parseKeyScript("key a\r\n\r\njump\r\n").error, "line 3: unknown command \"jump\"");
    EXPECT_EQ(parseKeyScript("key a\r\rjump\r").error, "line 3: unknown command \"jump\"");
}

// A message quotes what it refuses so that it stays one readable line: control characters
// escaped, and a long value cut.
TEST(KeyScript, ErrorsQuoteTheValueEscapedAndCut) {
    EXPECT_EQ(parseKeyScript(std::string("ju\0mp\x01\t\x7F\n", 10)).error,
              "line 1: unknown command \"ju\\0mp\\x01\\t\\x7F\"");
    EXPECT_EQ(parseKeyScript("key a\n\rline x\n").error, "");  // LF CR, not a stray CR
    EXPECT_EQ(parseKeyScript(std::string(100000, 'x') + "\n").error,
              "line 1: unknown command \"" + std::string(40, 'x') + "…\"");
    std::string accented, cut;  // a character is not cut in two
    for (int i = 0; i < 60; ++i) accented += "è";
    for (int i = 0; i < 40; ++i) cut += "è";
    EXPECT_EQ(parseKeyScript("key " + accented + "\n").error,
              "line 1: unknown key \"" + cut + "…\"");
    EXPECT_EQ(parseKeyScript("key " + std::string(10, 'x') + "\n").error,
              "line 1: unknown key \"xxxxxxxxxx\"");
    EXPECT_EQ(parseKeyScript(std::string("shot a\0b\n", 9)).error,
              "line 1: shot needs a plain file name");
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

TEST(ScriptHost, AWaitPassesExactlyItsTimeAcrossTimedWaits) {
    ScriptHost host(parseKeyScript("wait 5\nkey a\nwait 1\nkey b\nwait 3\nkey c\n").commands, {});
    EXPECT_EQ(host.nextKey(2.0), std::nullopt);  // two of the five seconds
    EXPECT_EQ(host.elapsedSeconds(), 2.0);
    EXPECT_EQ(host.nextKey(2.0), std::nullopt);
    EXPECT_EQ(host.nextKey(2.0), Key::ofCharacter('a'));  // one second into the third wait
    EXPECT_EQ(host.elapsedSeconds(), 5.0);
    EXPECT_EQ(host.nextKey(2.0), Key::ofCharacter('b'));  // a shorter wait ends before it
    EXPECT_EQ(host.elapsedSeconds(), 6.0);
    EXPECT_EQ(host.nextKey(std::nullopt), Key::ofCharacter('c'));
    EXPECT_EQ(host.elapsedSeconds(), 9.0);
    EXPECT_EQ(host.nextKey(2.0), std::nullopt);  // the file is used up: the wait times out
    EXPECT_EQ(host.elapsedSeconds(), 11.0);
    const DateTime t = host.now();
    EXPECT_EQ(t.secondsSinceMidnight(), 9 * 3600 + 30 * 60 + 11);
}

TEST(ScriptHost, TimedKeysComeWhenTheClockReachesThemEvenWhileDrawing) {
    ScriptHost host(
        parseKeyScript("at 1.5 key F2\nat 0.5 type a€b\nkey x\nwait 9\nkey z\nat 12 key y\n"
                       "at 30 line q\n")
            .commands,
        {});
    host.pace(1.0);  // the paste of 0.5 s lands at once; its refused character beeps
    EXPECT_EQ(host.beeps(), 1);
    EXPECT_EQ(host.takeFunctionKey(), std::nullopt);
    host.pace(1.0);
    EXPECT_EQ(host.takeFunctionKey(), 2);
    EXPECT_EQ(host.nextKey(0.0), Key::ofCharacter('a'));
    EXPECT_EQ(host.nextKey(0.0), Key::ofCharacter('b'));
    EXPECT_EQ(host.nextKey(0.0), std::nullopt);
    EXPECT_EQ(host.nextKey(std::nullopt), Key::ofCharacter('x'));
    EXPECT_EQ(host.nextKey(std::nullopt), Key::ofCharacter('z'));  // the wait ends at 11 s
    EXPECT_EQ(host.elapsedSeconds(), 11.0);
    EXPECT_EQ(host.nextKey(0.5), std::nullopt);
    EXPECT_EQ(host.nextKey(std::nullopt), Key::ofCharacter('y'));  // at 12 s
    EXPECT_EQ(host.elapsedSeconds(), 12.0);
    EXPECT_EQ(host.nextKey(std::nullopt), Key::ofCharacter('q'));  // the file used up, at 30 s
    EXPECT_EQ(host.nextKey(std::nullopt), Key::of(KeyKind::Enter));
    EXPECT_EQ(host.elapsedSeconds(), 30.0);
    EXPECT_THROW(host.nextKey(std::nullopt), InputExhausted);
}

TEST(ScriptHost, ATimedKeyCutsAWaitShortAndTheWaitGoesOnAfterIt) {
    ScriptHost host(parseKeyScript("wait 5\nkey z\nat 2 key y\n").commands, {});
    EXPECT_EQ(host.nextKey(std::nullopt), Key::ofCharacter('y'));
    EXPECT_EQ(host.elapsedSeconds(), 2.0);
    EXPECT_EQ(host.nextKey(std::nullopt), Key::ofCharacter('z'));
    EXPECT_EQ(host.elapsedSeconds(), 5.0);
}

// Timed keys come by their time whether the file gives them in that order or not, those of
// one time in the order of the file, and a timed line ends with Enter as a typed one does.
TEST(ScriptHost, TimedKeysOfOneTimeComeInTheOrderOfTheFile) {
    const std::vector<Key> expected = {Key::ofCharacter('z'),  Key::ofCharacter('a'),
                                       Key::ofCharacter('b'),  Key::ofCharacter('c'),
                                       Key::ofCharacter('d'),  Key::of(KeyKind::Enter),
                                       Key::of(KeyKind::Enter)};
    for (const char* script :
         {"# at 0 key q\nat 1 key a\nkey z\nat 1 type bc\nat 2 line d\nat 2 line\n",
          "at 2 line d\nat 1 key a\nkey z\nat 2 line\nat 1 type bc\n",
          "at 2 line d\n\nat 2 line\nat 1 key a\r\n"
          "at 1 type bc\r\nkey z\r\n"}) {
        EXPECT_EQ(typedKeys(script), expected) << script;
    }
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
    for (const char* nonsense :
         {"1997-13-03 10:00:00", "yesterday", "1997-10-03 10:00:00x", "2026-02-30 10:00:00",
          "2026-02-29 10:00:00", "1900-02-29 00:00:00", "2026-04-31 10:00:00",
          "2026-01-32 10:00:00", "2026-01-00 10:00:00", "2026-01-01 24:00:00"})
        EXPECT_FALSE(parseClock(nonsense)) << nonsense;
    for (const char* date : {"2024-02-29 10:00:00", "2000-02-29 00:00:00", "2026-12-31 23:59:59",
                             "2026-04-30 00:00:00"})
        EXPECT_TRUE(parseClock(date)) << date;
}

TEST(Clock, VirtualTimeCrossesDaysMonthsAndYears) {
    struct Case {
        const char* start;
        double seconds;
        DateTime expected;
    };
    for (const Case& c : {
             Case{"2026-01-15 09:30:00", 0, {2026, 1, 15, 9, 30, 0}},
             Case{"2026-01-15 09:30:00", 59.9, {2026, 1, 15, 9, 30, 59}},
             Case{"2026-01-31 23:59:30", 45, {2026, 2, 1, 0, 0, 15}},
             Case{"2024-02-28 23:00:00", 3600, {2024, 2, 29, 0, 0, 0}},
             Case{"2026-02-28 23:00:00", 3600, {2026, 3, 1, 0, 0, 0}},
             Case{"2000-02-28 12:00:00", 86400, {2000, 2, 29, 12, 0, 0}},
             Case{"1900-02-28 12:00:00", 86400, {1900, 3, 1, 12, 0, 0}},
             Case{"1999-12-31 23:59:59", 1, {2000, 1, 1, 0, 0, 0}},
             Case{"2026-03-01 00:00:00", 400 * 86400.0 + 3661, {2027, 4, 5, 1, 1, 1}},
         }) {
        const DateTime t = advancedBy(*parseClock(c.start), c.seconds);
        EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}),
                  (std::array{c.expected.year, c.expected.month, c.expected.day, c.expected.hour,
                              c.expected.minute, c.expected.second}))
            << c.start << " + " << c.seconds;
    }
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
