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
    // Control characters have no key, DEL (0x7F) among them.
    for (const char* control : {"\t", "\r", "\x1b", "\x7f"}) {
        EXPECT_EQ(keysOfText(control), std::vector<std::optional<Key>>{std::nullopt})
            << static_cast<int>(control[0]);
    }
}

}  // namespace dumo::platform
