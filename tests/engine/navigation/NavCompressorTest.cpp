// The tile-cache layer compressor: what it packs must come back byte for byte, and neither direction may
// overrun its buffer or accept damaged input.
#include "engine/navigation/detail/NavCompressor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Drives the codec with named byte patterns at exact buffer sizes, then with buffers and data that
// are too short. Inputs builds the table, the parameterised suite takes one entry per test, and
// each entry goes through compress and then decompress on the same codec object. The names become
// test name suffixes, so they must stay unique and free of spaces.
struct Input {
    std::string name;
    std::vector<unsigned char> bytes;
};

// GoogleTest finds this overload by argument type, so a failure prints the name and not thousands
// of bytes.
void PrintTo(const Input& input, std::ostream* os) { *os << input.name; }

std::vector<Input> Inputs() {
    std::vector<Input> in;
    in.push_back({"Empty", {}});
    in.push_back({"OneByte", {7}});
    in.push_back({"AllSame", std::vector<unsigned char>(10000, 63)});
    in.push_back({"RunOfThree", {1, 1, 1}});
    in.push_back({"RunOfTwo", {1, 1, 2, 2, 3}});
    std::vector<unsigned char> alternating;
    for (int i = 0; i < 1000; ++i) alternating.push_back(static_cast<unsigned char>(i & 1));
    in.push_back({"Alternating", alternating});
    std::vector<unsigned char> runs;
    // Run r is r % 200 + 1 bytes long, so r = 199 gives 200 and r = 200 starts again at 1. The
    // value wraps at 256, but neighbouring runs still differ and never merge.
    for (int r = 0; r < 300; ++r) runs.insert(runs.end(), static_cast<size_t>(r % 200 + 1), static_cast<unsigned char>(r));
    in.push_back({"RunsOfEveryLength", runs});
    std::vector<unsigned char> noise;
    std::uint32_t x = 2463534242u;
    for (int i = 0; i < 5000; ++i) {
        // A fixed non-zero seed gives the same xorshift sequence on every run, with few repeats to
        // pack.
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        noise.push_back(static_cast<unsigned char>(x));
    }
    in.push_back({"Noise", noise});
    return in;
}

class NavCompressorRoundTrip : public ::testing::TestWithParam<Input> {};

TEST_P(NavCompressorRoundTrip, DecompressesToTheSameBytes) {
    Engine::Detail::NavCompressor codec;
    const auto& bytes = GetParam().bytes;
    const int size = static_cast<int>(bytes.size());
    // With exactly the promised worst case as room, a bound that is too low shows up as a failed
    // compress.
    std::vector<unsigned char> packed(static_cast<size_t>(codec.maxCompressedSize(size)));
    int packedSize = -1;
    ASSERT_TRUE(dtStatusSucceed(
        codec.compress(bytes.data(), size, packed.data(), static_cast<int>(packed.size()), &packedSize)));
    EXPECT_LE(packedSize, codec.maxCompressedSize(size));
    std::vector<unsigned char> out(bytes.size() + 16, 0xEE);
    int outSize = -1;
    ASSERT_TRUE(dtStatusSucceed(
        codec.decompress(packed.data(), packedSize, out.data(), static_cast<int>(bytes.size()), &outSize)));
    ASSERT_EQ(outSize, size);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), out.begin()));
    EXPECT_EQ(out[bytes.size()], 0xEE);  // nothing written past the data
    if (GetParam().name == "AllSame") {
        EXPECT_LT(packedSize, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, NavCompressorRoundTrip, ::testing::ValuesIn(Inputs()),
                         [](const auto& info) { return info.param.name; });

TEST(NavCompressor, TooSmallBuffersAndDamagedInputFailInsteadOfOverrunning) {
    Engine::Detail::NavCompressor codec;
    std::vector<unsigned char> bytes(1000, 5);
    bytes[500] = 9;
    std::vector<unsigned char> packed(2048, 0xEE);
    int packedSize = 0;
    EXPECT_TRUE(dtStatusFailed(codec.compress(bytes.data(), 1000, packed.data(), 3, &packedSize)));
    // A capacity of 3 covers indexes 0 to 2, so index 3 must keep its fill value.
    EXPECT_EQ(packed[3], 0xEE);
    ASSERT_TRUE(dtStatusSucceed(codec.compress(bytes.data(), 1000, packed.data(), 2048, &packedSize)));
    std::vector<unsigned char> out(1000);
    int outSize = 0;
    EXPECT_TRUE(dtStatusFailed(codec.decompress(packed.data(), packedSize, out.data(), 999, &outSize)));
    // The output has full room here; only the last packed byte is withheld.
    EXPECT_TRUE(dtStatusFailed(codec.decompress(packed.data(), packedSize - 1, out.data(), 1000, &outSize)));
    EXPECT_TRUE(dtStatusFailed(codec.decompress(nullptr, 4, out.data(), 1000, &outSize)));
    const unsigned char literalPastEnd[] = {0xF0, 1, 2};  // says 15 literal bytes, has 2
    EXPECT_TRUE(dtStatusFailed(codec.decompress(literalPastEnd, 3, out.data(), 1000, &outSize)));
}

}  // namespace
