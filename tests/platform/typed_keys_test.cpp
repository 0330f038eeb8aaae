#include "platform/typed_keys.h"

#include <gtest/gtest.h>

namespace dumo::platform {

TEST(TypedKeys, TypedTextBecomesCodePageCharactersAndRefusesTheRest) {
    const auto keys = keysOfText("aè€ £");
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[0], Key::ofCharacter('a'));
    EXPECT_EQ(keys[1], Key::ofCharacter(0x8A));
    EXPECT_EQ(keys[2], std::nullopt);
    EXPECT_EQ(keys[3], Key::ofCharacter(' '));
    EXPECT_EQ(keys[4], Key::ofCharacter(0x9C));
    EXPECT_EQ(keysOfText("\t"), std::vector<std::optional<Key>>{std::nullopt});
}

TEST(TypedKeys, TakingAFunctionKeyLeavesTheOtherKeysInOrder) {
    std::deque<Key> queued = {Key::ofCharacter('a'), Key::ofFunction(2), Key::ofCharacter('b'),
                              Key::ofFunction(3)};
    EXPECT_EQ(takeFunctionKey(queued), 2);
    EXPECT_EQ(queued,
              (std::deque<Key>{Key::ofCharacter('a'), Key::ofCharacter('b'), Key::ofFunction(3)}));
    EXPECT_EQ(takeFunctionKey(queued), 3);
    EXPECT_EQ(takeFunctionKey(queued), std::nullopt);
    EXPECT_EQ(queued.size(), 2u);
}

}  // namespace dumo::platform
