#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace dumo::platform {

TEST(Cp437, LiteralsBecomeCodePageBytesAtCompileTime) {
    constexpr std::string_view text = "àèéìòù£"_cp;
    EXPECT_EQ(text, "\x85\x8A\x82\x8D\x95\x97\x9C");
    static_assert("città"_cp.size() == 5);
}

TEST(Cp437, Utf8ConversionRefusesCharactersWithoutACodePageForm) {
    EXPECT_EQ(utf8ToCp437("perché"), std::optional<std::string>("perch\x82"));
    EXPECT_EQ(utf8ToCp437("€"), std::nullopt);
    EXPECT_EQ(utf8ToCp437("È"), std::nullopt);  // capital E grave has no code page 437 form
}

TEST(Cp437, RoundTripsEveryByteThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8ToCp437(cp437ToUtf8(all)), all);
}

}  // namespace dumo::platform
