#include "app/options.h"

#include <gtest/gtest.h>

namespace dumo::app {

ParsedOptions parse(std::vector<const char*> args) {
    args.insert(args.begin(), "dumopd-b");
    return parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(Options, HeadlessRunWithAllItsFiles) {
    const auto p =
        parse({"--headless", "--keys", "k.txt", "--clock", "2026-01-02 03:04:05", "--shots", "out",
               "--trace", "t.tsv", "--transcript", "tr.txt", "--print-to", "p.txt"});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.keys, "k.txt");
    EXPECT_EQ(p.options.clock->minute, 4);
    EXPECT_EQ(p.options.shots, "out");
    EXPECT_EQ(p.options.printTo, "p.txt");
}

TEST(Options, MistakesAreExplained) {
    EXPECT_EQ(parse({"--headless"}).error, "--headless needs --keys FILE");
    EXPECT_EQ(parse({"--keys"}).error, "--keys needs a value");
    EXPECT_EQ(parse({"--speed", "-1"}).error, "--speed wants a number not below 0, not \"-1\"");
    EXPECT_EQ(parse({"--fast"}).error, "unknown option --fast");
    EXPECT_NE(parse({"--clock", "noon"}).error, "");
    EXPECT_EQ(parse({"--speed", "0"}).options.speed, 0.0);
}

}  // namespace dumo::app
