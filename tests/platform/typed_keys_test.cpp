// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

}  // namespace dumo::platform
