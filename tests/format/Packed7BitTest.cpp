/*
 * Tests the packing of 8-bit data into bytes below 0x80 and the way back, where 7 bytes become 8
 * septets and a shorter tail takes one septet more than it has bytes. Fixed examples, sizes and
 * round trips come first, then buffers that are too small. The last test runs four code paths
 * against two slow reference functions, with a guard byte behind each output, so a change to a
 * fast path has to keep both its results and its bounds.
 */
#include <gtest/gtest.h>

#include <random>

#include "Packed7BitExamples.h"
#include "format/Packed7Bit.h"

namespace
{
    using Bytes = std::vector<uint8_t>;
    using Packed7BitExamples::counting;
    using Path = Packed7Bit::GroupPath;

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
    // Full groups take 8 septets for 7 bytes and a tail one more than its bytes, so 8 bytes give 8
    // + 2 = 10.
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
    // The fixed seed makes a failing run repeatable. Trial 0 sets every bit, so a single lost bit
    // breaks the comparison.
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
    // Ten bytes need 8 + 4 = 12 septets, so a capacity of 11 is refused and 12 is just enough.
    EXPECT_FALSE (Packed7Bit::packInto (data.data(), data.size(), out, 11).has_value());
    EXPECT_EQ (out[0], 0) << "nothing written";
    EXPECT_EQ (Packed7Bit::packInto (data.data(), data.size(), out, 12).value_or (0), 12u);

    // These 12 septets hold 10 bytes, so room for 9 is refused.
    EXPECT_FALSE (Packed7Bit::unpackInto (out, 12, out, 9).has_value());
    EXPECT_FALSE (Packed7Bit::packInto (nullptr, 3, out, 16).has_value());
    // Null is accepted when there is nothing to pack. The fallback of 99 keeps a refusal apart
    // from a successful result of 0.
    EXPECT_EQ (Packed7Bit::packInto (nullptr, 0, nullptr, 0).value_or (99), 0u);
}

namespace
{
    // The bit stream written out one group at a time with per-byte carries: the plain
    // definition that the word-at-a-time and vector paths must match byte for byte.
    Bytes referencePack (const Bytes& data)
    {
        Bytes out;
        for (size_t g = 0; g < data.size(); g += 7)
        {
            const size_t bytes = std::min<size_t> (7, data.size() - g);
            uint8_t carry = 0;
            for (size_t k = 0; k < bytes; ++k)
            {
                // Byte k moves up by k bits to make room for the k bits carried from the byte
                // before it; what the mask cuts off goes into the next carry. For 80 81 this gives
                // 00 with carry 1, then 03 with carry 2.
                out.push_back ((uint8_t) ((carry | (data[g + k] << k)) & 0x7F));
                carry = (uint8_t) (data[g + k] >> (7 - k));
            }
            // The last carry is a septet of its own, the eighth of a full group or the extra one
            // of a tail: the 02 in 00 03 02.
            out.push_back (carry);
        }
        return out;
    }

    // Septets with their top bit set (never sent by the instrument, but possible in a garbled
    // message) overlap their neighbour; the result is the two or-ed together.
    Bytes referenceUnpack (const Bytes& septets)
    {
        Bytes out;
        for (size_t g = 0; g < septets.size(); g += 8)
        {
            const size_t count = std::min<size_t> (8, septets.size() - g);
            // Each byte joins two neighbouring septets, so count septets give count - 1 bytes and
            // a lone one gives none. For 00 03 02, 3 << 7 cut to 8 bits is 80, then 3 >> 1 or-ed
            // with 2 << 6 is 81.
            for (size_t k = 0; k + 1 < count; ++k)
                out.push_back ((uint8_t) ((septets[g + k] >> k) | (septets[g + k + 1] << (7 - k))));
        }
        return out;
    }
} // namespace

TEST (Packed7Bit, MatchesTheBitStreamDefinitionAtEverySize)
{
    std::mt19937 random (23);
    std::vector<size_t> sizes;
    for (size_t n = 0; n <= 80; ++n)
        sizes.push_back (n);
    // The larger sizes lie just below, at and just above 2048 and 16384, and 65539 bytes end in a
    // tail of 5.
    for (const size_t n : { 2047u, 2048u, 2049u, 16383u, 16384u, 16385u, 65536u + 3u })
        sizes.push_back (n);

    for (const size_t n : sizes)
        for (int trial = 0; trial < 4; ++trial)
        {
            Bytes data (n);
            for (auto& b : data)
                b = trial == 0 ? 0xFF : trial == 1 ? 0x00 : (uint8_t) random();
            // Any byte values, top bits included, so that every path treats garbage alike; and
            // septets as a real message has them, which some paths take a quicker way.
            Bytes septets (n);
            // Trials 0 and 2 can set the top bit, trials 1 and 3 never do.
            for (auto& s : septets)
                s = trial == 0 ? 0xFF : trial == 1 ? 0x7F : (uint8_t) (random() & (trial == 2 ? 0xFF : 0x7F));

            for (const auto path : { Path::scalar, Path::vector, Path::shuffled, Path::widest })
            {
                const auto what = std::to_string (n) + " bytes, trial " + std::to_string (trial) + ", path " +
                                  std::to_string ((int) path);
                // The buffer is one byte longer than the size passed on. That byte must still hold
                // EE afterwards and is dropped before the comparison.
                Bytes out (Packed7Bit::packedSize (n) + 1, 0xEE);
                ASSERT_EQ (Packed7Bit::packInto (data.data(), n, out.data(), out.size() - 1, path),
                           Packed7Bit::packedSize (n));
                ASSERT_EQ (out.back(), 0xEE) << "wrote past the end: " << what;
                out.pop_back();
                ASSERT_EQ (out, referencePack (data)) << what;

                Bytes back (Packed7Bit::unpackedSize (n) + 1, 0xEE);
                ASSERT_EQ (Packed7Bit::unpackInto (septets.data(), n, back.data(), back.size() - 1, path),
                           Packed7Bit::unpackedSize (n));
                ASSERT_EQ (back.back(), 0xEE) << "wrote past the end: " << what;
                back.pop_back();
                ASSERT_EQ (back, referenceUnpack (septets)) << what;
            }
        }
}
