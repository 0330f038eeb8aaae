// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dumo::platform {

namespace {

const Key a = Key::ofCharacter('a');
const Key b = Key::ofCharacter('b');
const Key enter = Key::of(KeyKind::Enter);
const Key f2 = Key::ofFunction(2);
const Key f3 = Key::ofFunction(3);

// Empties the queue while reading it, so a test calls this last; the loop ends at the first take
// that returns nothing.
std::vector<Key> drain(KeyQueue& queue) {
    std::vector<Key> keys;
    while (const auto key = queue.take()) keys.push_back(*key);
    return keys;
}

}  // namespace

TEST(KeyQueue, KeysAreReadInTheOrderTheyWereTypedAndPeekingLeavesThem) {
    KeyQueue queue;
    EXPECT_EQ(queue.peek(), std::nullopt);
    EXPECT_EQ(queue.take(), std::nullopt);
    queue.push(a);
    queue.push(enter);
    EXPECT_EQ(queue.peek(), a);
    // Asked twice because a peek that took the key would show enter here.
    EXPECT_EQ(queue.peek(), a);
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.take(), a);
    EXPECT_EQ(queue.take(), enter);
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.take(), std::nullopt);
}

TEST(KeyQueue, ClearingDropsEveryKeyFunctionKeysToo) {
    KeyQueue queue;
    queue.push(a);
    queue.push(f2);
    queue.clear();
    EXPECT_TRUE(queue.empty());
    // Clearing has to forget the function keys along with the rest, or f2 would still be reported
    // here.
    EXPECT_EQ(queue.takeFunctionKey(), std::nullopt);
    queue.push(b);  // the queue serves again after clearing
    EXPECT_EQ(queue.take(), b);
}

TEST(KeyQueue, TakingAFunctionKeyTakesTheFirstAndLeavesTheOthersInOrder) {
    struct Case {
        const char* name;
        std::vector<Key> typed;
        // The number of the function key, 2 for F2, or nullopt when the queue holds none; the keys
        // in left are then all that was typed.
        std::optional<int> taken;
        std::vector<Key> left;
    };
    const Case cases[] = {
        {"nothing queued", {}, std::nullopt, {}},
        {"no function key", {a, enter}, std::nullopt, {a, enter}},
        {"alone", {f2}, 2, {}},
        {"first of all", {f3, a, b}, 3, {a, b}},
        {"among the others", {a, f2, b}, 2, {a, b}},
        {"last of all", {a, b, f3}, 3, {a, b}},
        {"the first of two", {a, f3, b, f2}, 3, {a, b, f2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyQueue queue;
        for (const Key& key : c.typed) queue.push(key);
        EXPECT_EQ(queue.takeFunctionKey(), c.taken);
        // Draining checks both that the key taken is gone and that the others kept their order.
        EXPECT_EQ(drain(queue), c.left);
    }
}

// The queue keeps count of its function keys so as not to look through a long paste for
// none; the count follows every way a key leaves it.
TEST(KeyQueue, AFunctionKeyIsFoundAfterTheKeysBeforeItWereRead) {
    // Two function keys go in and leave by different ways. take() reads a and then f2 as ordinary
    // keys, so takeFunctionKey must still find f3 behind b, and after that report none although b
    // is still queued.
    KeyQueue queue;
    for (const Key& key : {a, f2, b, f3}) queue.push(key);
    EXPECT_EQ(queue.take(), a);
    EXPECT_EQ(queue.take(), f2);
    EXPECT_EQ(queue.takeFunctionKey(), 3);
    EXPECT_EQ(queue.takeFunctionKey(), std::nullopt);
    // Text pushed behind the remaining b holds no function key, so the f2 after it is the only one
    // to find; b, c and d stay in order.
    queue.pushText("cd");
    queue.push(f2);
    EXPECT_EQ(queue.takeFunctionKey(), 2);
    EXPECT_EQ(drain(queue), (std::vector<Key>{b, Key::ofCharacter('c'), Key::ofCharacter('d')}));
}

TEST(KeyQueue, TypedTextQueuesItsCharactersAndCountsTheRefusedOnes) {
    struct Case {
        std::string text;
        std::vector<Key> queued;
        // How many characters pushText could not queue. In the last case the euro sign and the tab
        // are refused, which makes 2, while a and b around them still go in.
        int refused;
    };
    // Expected characters are code page 437 bytes, not UTF-8: the two bytes of è become the one
    // key 0x8A.
    const Case cases[] = {
        {"", {}, 0},  {"ab", {a, b}, 0},    {"aè", {a, Key::ofCharacter(0x8A)}, 0},
        {"€", {}, 1}, {"a€\tb", {a, b}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        KeyQueue queue;
        queue.push(enter);  // text goes after the keys already typed
        EXPECT_EQ(queue.pushText(c.text), c.refused);
        // The Enter pushed beforehand must come out first, even when the text adds nothing.
        std::vector<Key> expected = {enter};
        expected.insert(expected.end(), c.queued.begin(), c.queued.end());
        EXPECT_EQ(drain(queue), expected);
    }
}

}  // namespace dumo::platform
