/*
 * Checks Engine::Base64 with a parameterised suite that encodes bytes and decodes the expected
 * text back, and with a list of malformed texts for which Decode must return an empty optional.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    std::vector<std::uint8_t> bytes;
    std::string text;
};

class Base64Cases : public ::testing::TestWithParam<Case> {};

TEST_P(Base64Cases, EncodesAndDecodesBack) {
    EXPECT_EQ(Engine::Base64::Encode(GetParam().bytes), GetParam().text);
    const auto decoded = Engine::Base64::Decode(GetParam().text);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, GetParam().bytes);
}

// The RFC's vectors ("", "f", "fo", "foo", "foob") and bytes with the high bit set.
INSTANTIATE_TEST_SUITE_P(Base64, Base64Cases,
                         ::testing::Values(Case{{}, ""}, Case{{'f'}, "Zg=="}, Case{{'f', 'o'}, "Zm8="}, Case{{'f', 'o', 'o'}, "Zm9v"},
                                           Case{{'f', 'o', 'o', 'b'}, "Zm9vYg=="}, Case{{1, 2}, "AQI="},
                                           Case{{0xFF, 0xFE, 0xFD}, "//79"}));

TEST(Base64Test, TextThatIsNoBase64DecodesToNothing) {
    // Covers lengths that are no multiple of four, padding at the front, in the middle or in
    // excess, more data after padding, a foreign character and a trailing newline.
    for (const char* text : {"A", "AQI", "AQ=I", "=AQI", "A===", "AQI=AQI=", "AQ*=", "AQI=\n"})
        EXPECT_FALSE(Engine::Base64::Decode(text).has_value()) << text;
}

}  // namespace
