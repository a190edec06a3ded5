#include <gtest/gtest.h>

#include <random>

#include "Packed7BitExamples.h"
#include "format/Packed7Bit.h"

namespace
{
    using Bytes = std::vector<uint8_t>;
    using Packed7BitExamples::counting;

    Bytes packed (const Bytes& data) { return Packed7Bit::pack (data.data(), data.size()); }
    Bytes unpacked (const Bytes& septets) { return Packed7Bit::unpack (septets.data(), septets.size()); }
} // namespace

TEST (Packed7Bit, WorkedExamples)
{
    for (const auto& c : Packed7BitExamples::cases())
    {
        EXPECT_EQ (packed (c.data), c.septets) << c.name;
        EXPECT_EQ (unpacked (c.septets), c.data) << c.name;
    }
}

TEST (Packed7Bit, SizesOfGroupsAndTails)
{
    const std::pair<size_t, size_t> packedSizes[] = { { 0, 0 },  { 1, 2 },   { 6, 7 },  { 7, 8 },
                                                      { 8, 10 }, { 14, 16 }, { 21, 24 } };
    for (const auto& [bytes, septets] : packedSizes)
        EXPECT_EQ (Packed7Bit::packedSize (bytes), septets) << bytes;

    // A lone septet after the full groups carries no whole byte.
    const std::pair<size_t, size_t> unpackedSizes[] = { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 8, 7 }, { 9, 7 }, { 10, 8 } };
    for (const auto& [septets, bytes] : unpackedSizes)
        EXPECT_EQ (Packed7Bit::unpackedSize (septets), bytes) << septets;
}

TEST (Packed7Bit, EveryRunSurvivesTheRoundTripAndStaysSevenBit)
{
    std::mt19937 random (7);
    for (int n = 0; n <= 30; ++n)
        for (int trial = 0; trial < 20; ++trial)
        {
            Bytes data;
            for (int i = 0; i < n; ++i)
                data.push_back (trial == 0 ? 0xFF : (uint8_t) (random() & 0xFF));
            const auto septets = packed (data);
            ASSERT_EQ (septets.size(), Packed7Bit::packedSize ((size_t) n));
            for (const auto s : septets)
                ASSERT_LT (s, 0x80) << n;
            ASSERT_EQ (unpacked (septets), data) << n;
        }
}

TEST (Packed7Bit, RefusesBuffersThatAreTooSmall)
{
    const auto data = counting (10);
    uint8_t out[16] = {};
    EXPECT_FALSE (Packed7Bit::packInto (data.data(), data.size(), out, 11).has_value());
    EXPECT_EQ (out[0], 0) << "nothing written";
    EXPECT_EQ (Packed7Bit::packInto (data.data(), data.size(), out, 12).value_or (0), 12u);

    EXPECT_FALSE (Packed7Bit::unpackInto (out, 12, out, 9).has_value());
    EXPECT_FALSE (Packed7Bit::packInto (nullptr, 3, out, 16).has_value());
    EXPECT_EQ (Packed7Bit::packInto (nullptr, 0, nullptr, 0).value_or (99), 0u);
}
