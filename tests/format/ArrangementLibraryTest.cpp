/*
 * Checks the library file: an entry count, then for each entry a length and its bytes, which are a
 * 300-byte name header and a payload. Counts and lengths share one ten-byte form. Entries are
 * made, written to an image and read back, and images damaged in many ways must be refused with an
 * exact reason. libraryProblem() and readLibrary() have to agree on that reason. The built-in
 * library of three arrangements serves both as a subject and as the sound image that the damage is
 * done to.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "format/ArrangementFormat.h"
#include "format/ArrangementLibrary.h"

using namespace ArrangementLibrary;

namespace
{
    Bytes countField (uint32_t value)
    {
        Bytes field (countSize);
        writeCount (value, field.data());
        return field;
    }

    Bytes settingsChunk (int n) { return ArrangementFormat::writeSettingsChunk (ArrangementFormat::defaultRecord (n)); }

    Bytes entryOf (const std::u32string& name, const Bytes& payload)
    {
        return makeEntry (name, payload.data(), payload.size());
    }

    // A refused image turns into an empty list, so a comparison with the expected entries fails
    // plainly instead of reading an empty optional.
    std::vector<Bytes> read (const Bytes& image)
    {
        auto entries = readLibrary (image.data(), image.size());
        return entries ? *entries : std::vector<Bytes>{};
    }
} // namespace

TEST (ArrangementLibrary, CountsAreSevenBitGroupsLowFirstInTenBytes)
{
    // 629 = 4 * 128 + 117, stored as 0x75 then 0x04. 16384 is 128 * 128, so its 1 falls in the
    // third byte. The largest 32-bit value fills four groups of 7 bits and leaves 4 bits, 0x0F,
    // for the fifth.
    const struct
    {
        uint32_t value;
        Bytes bytes;
    } cases[] = {
        { 1, { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 629, { 0x75, 0x04, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 16384, { 0, 0, 1, 0, 0, 0, 0, 0, 0, 0 } },
        { 0xFFFFFFFFu, { 0x7F, 0x7F, 0x7F, 0x7F, 0x0F, 0, 0, 0, 0, 0 } },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (countField (c.value), c.bytes) << c.value;
        EXPECT_EQ (readCount (c.bytes.data(), c.bytes.size()), (int64_t) c.value) << c.value;
    }
}

TEST (ArrangementLibrary, DamagedCountsAreNotPositiveAndNeverOverflow)
{
    // Each byte counts as a signed 8-bit number; bytes 5 to 9 add nothing.
    const Bytes negative = { 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    // 0x80 is -128 as a signed byte, and the other bytes add 0.
    EXPECT_EQ (readCount (negative.data(), negative.size()), -128);
    EXPECT_FALSE (isPositiveCount (readCount (negative.data(), negative.size())));

    const Bytes huge = { 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF };
    // Five full groups make 35 bits. That is why the result is 64 bits wide, and it is refused for
    // being above INT32_MAX.
    EXPECT_EQ (readCount (huge.data(), huge.size()), (int64_t) 0x7FFFFFFFFLL);
    EXPECT_FALSE (isPositiveCount (readCount (huge.data(), huge.size())));
    EXPECT_TRUE (isPositiveCount (INT32_MAX));
    EXPECT_FALSE (isPositiveCount (0));
}

TEST (ArrangementLibrary, OneEntryFileHasTheDocumentedLayout)
{
    const auto chunk = settingsChunk (0);
    ASSERT_EQ (chunk.size(), 329u);
    const auto image = writeLibrary ({ entryOf (U"EDM", chunk) });

    // 10 bytes of count, 10 of length and an entry of 300 + 329 = 629.
    ASSERT_EQ (image.size(), 649u);
    EXPECT_EQ (Bytes (image.begin(), image.begin() + 10), countField (1));
    EXPECT_EQ (Bytes (image.begin() + 10, image.begin() + 20), (Bytes{ 0x75, 0x04, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ (std::string (image.begin() + 20, image.begin() + 23), "EDM");
    // The rest of the name header is zero up to 320, where the payload starts.
    for (size_t i = 23; i < 320; ++i)
        ASSERT_EQ (image[i], 0) << i;
    EXPECT_EQ (Bytes (image.begin() + 320, image.end()), chunk);
}

TEST (ArrangementLibrary, ImagesRoundTripExactly)
{
    // "Bare" has no payload: an entry that is just its header is a valid one.
    const std::vector<Bytes> entries = { entryOf (U"EDM", settingsChunk (0)), entryOf (U"Bare", {}),
                                         entryOf (U"Rock", settingsChunk (2)) };
    const auto image = writeLibrary (entries);
    EXPECT_FALSE (libraryProblem (image.data(), image.size()));
    EXPECT_EQ (read (image), entries);
    // Writing what was read gives the same bytes, so nothing in the image is lost or normalised on
    // the way.
    EXPECT_EQ (writeLibrary (read (image)), image);
}

// There is no file for zero entries: the result is empty, because an image whose count is 0 would
// be refused on reading.
TEST (ArrangementLibrary, AnEmptyListHasNoImage) { EXPECT_TRUE (writeLibrary ({}).empty()); }

namespace
{
    // The built-in library (three entries of 629 bytes; length fields at 10, 649 and 1,288)
    // changed as a damaged file would be.
    using Damage = std::function<void (Bytes&)>;

    void setField (Bytes& image, size_t at, const Bytes& field)
    {
        // Overwrites in place and keeps the image's size, so the whole field has to fit behind at.
        std::copy (field.begin(), field.end(), image.begin() + (ptrdiff_t) at);
    }

    struct DamagedLibraryCase
    {
        const char* name;
        Damage damage;
        // Compared as the full text, so the wording, the entry numbers and the byte counts are all
        // fixed by these cases.
        const char* reason;
    };

    // The image is 10 + 3 * 639 = 1,927 bytes, an entry with its length taking 639. Flipping the
    // low bit at 649 makes 629 into 628, so entry 3's length is read from 1287: bytes 0x00, 0x75,
    // 0x04 give 117 * 128 + 4 * 16384 = 80512. Flipping bit 0 at 650 adds 128, which lands the
    // next read among the zeros of entry 3's name header. A flipped sign bit leaves -11 + 512 =
    // 501, a positive sum, yet the length is refused.
    const DamagedLibraryCase damagedLibraries[] = {
        { "empty", [] (Bytes& image) { image.clear(); }, "it is empty" },
        { "cut inside the count", [] (Bytes& image) { image.resize (5); },
          "it is cut short inside its entry count, after 5 bytes" },
        { "cut inside the first length", [] (Bytes& image) { image.resize (12); },
          "it is cut short inside the length of entry 1 of 3" },
        { "cut by one byte", [] (Bytes& image) { image.pop_back(); },
          "it is cut short (entry 3 of 3 should be 629 bytes long, but only 628 bytes follow its length)" },
        { "cut before the last entry", [] (Bytes& image) { image.resize (1288); },
          "it is cut short before entry 3 of 3" },
        { "count above the entries", [] (Bytes& image) { setField (image, 0, countField (4)); },
          "it is cut short before entry 4 of 4" },
        { "one byte left over", [] (Bytes& image) { image.push_back (0); }, "it holds 1 byte more than its 3 entries" },
        { "count below the entries", [] (Bytes& image) { setField (image, 0, countField (2)); },
          "it holds 639 bytes more than its 2 entries" },
        { "zero count", [] (Bytes& image) { setField (image, 0, countField (0)); }, "its entry count is garbled" },
        { "negative count", [] (Bytes& image) { image[0] = 0x80; }, "its entry count is garbled" },
        { "count beyond 31 bits", [] (Bytes& image) { image[4] = 0x7F; }, "its entry count is garbled" },
        { "bit in the count's unused bytes", [] (Bytes& image) { image[7] ^= 0x10; }, "its entry count is garbled" },
        // Entry 2 then ends a byte early, and entry 3's length is read a byte before its field.
        { "length's low bit flipped", [] (Bytes& image) { image[649] ^= 0x01; },
          "it is cut short (entry 3 of 3 should be 80512 bytes long, but only 630 bytes follow its length)" },
        { "length's second group bit flipped", [] (Bytes& image) { image[650] ^= 0x01; },
          "the length of entry 3 of 3 is garbled" },
        { "length's sign bit flipped", [] (Bytes& image) { image[649] ^= 0x80; },
          "the length of entry 2 of 3 is garbled" },
        { "bit in a length's unused bytes", [] (Bytes& image) { image[1295] ^= 0x02; },
          "the length of entry 3 of 3 is garbled" },
        { "empty entry", [] (Bytes& image) { setField (image, 10, countField (0)); },
          "the length of entry 1 of 3 is garbled" },
        { "entry shorter than its header", [] (Bytes& image) { image = writeLibrary ({ Bytes (299, 'x') }); },
          "entry 1 of 1 is 299 bytes long, shorter than its own 300-byte header" },
        { "billions of entries announced in 12 bytes",
          [] (Bytes& image)
          {
              image = countField (INT32_MAX);
              // Two of the ten length bytes are left, so the refusal must come from the bytes at
              // hand and not from working through the announced number.
              image.resize (12, 0);
          },
          "it is cut short inside the length of entry 1 of 2147483647" },
        { "a gigabyte entry in a small file",
          [] (Bytes& image)
          {
              image = countField (1);
              // 1u << 30 is 1073741824, a valid positive length, so it is the comparison with the
              // 2 bytes that follow which refuses it.
              const auto length = countField (1u << 30);
              image.insert (image.end(), length.begin(), length.end());
              image.insert (image.end(), { 'A', 'B' });
          },
          "it is cut short (entry 1 of 1 should be 1073741824 bytes long, but only 2 bytes follow its length)" },
    };
} // namespace

TEST (ArrangementLibrary, DamagedImagesAreRefusedWithTheirReason)
{
    for (const auto& c : damagedLibraries)
    {
        // Each case damages its own fresh copy.
        auto image = defaultLibrary();
        c.damage (image);
        const auto problem = libraryProblem (image.data(), image.size());
        ASSERT_TRUE (problem.has_value()) << c.name;
        EXPECT_EQ (*problem, c.reason) << c.name;
        std::string why;
        // The reader must give the same reason as the check, so a caller may use either one.
        EXPECT_FALSE (readLibrary (image.data(), image.size(), &why)) << c.name;
        EXPECT_EQ (why, c.reason) << c.name;
    }
}

TEST (ArrangementLibrary, EveryFlippedBitOfACountOrLengthIsRefused)
{
    const auto whole = defaultLibrary();
    // The count, then the three lengths: 10 + 639 = 649, and 649 + 639 = 1288. With 80 bits each,
    // 320 single flips are tried.
    for (const size_t field : { (size_t) 0, (size_t) 10, (size_t) 649, (size_t) 1288 })
        for (size_t bit = 0; bit < countSize * 8; ++bit)
        {
            auto image = whole;
            // bit / 8 picks the byte and bit % 8 the bit in it: bit 13 is 0x20 of byte 1.
            image[field + bit / 8] ^= (uint8_t) (1u << (bit % 8));
            EXPECT_TRUE (libraryProblem (image.data(), image.size())) << "field at " << field << ", bit " << bit;
        }
}

TEST (ArrangementLibrary, NamesKeepPrintableBytesAndTheirLeadingBlanks)
{
    Bytes header (headerSize, 0);
    // A zero byte does not end the name. It is skipped like the line feed and the byte above 0x7F,
    // and the letters after it still count.
    const uint8_t odd[] = { 0x41, 0x00, 0x42, 0x0A, 0x43, 0xC3, 0x44 };
    std::memcpy (header.data(), odd, sizeof (odd));
    EXPECT_EQ (entryName (header.data(), header.size()), "ABCD");

    // Trailing blanks are dropped, whereas the leading blank below is part of the name.
    const auto rock = entryOf (U"Rock   ", {});
    EXPECT_EQ (entryName (rock.data(), rock.size()), "Rock");
    const auto blank = entryOf (U" Rock", {});
    EXPECT_EQ (entryName (blank.data(), blank.size()), " Rock");
    // With one byte less than a full header there is no name at all.
    EXPECT_EQ (entryName (header.data(), headerSize - 1), "");
}

TEST (ArrangementLibrary, LongNamesKeepTheirFirst256CharactersAsLowBytes)
{
    std::u32string name (300, U'x');
    name[0] = U'\u0141'; // only its low byte 0x41 'A' is stored
    const auto entry = entryOf (name, {});
    // The 44 characters beyond the first 256 neither lengthen the entry nor reach the rest of its
    // header, or the name below would be longer.
    ASSERT_EQ (entry.size(), headerSize);
    EXPECT_EQ (entryName (entry.data(), entry.size()), "A" + std::string (255, 'x'));
    EXPECT_TRUE (entryPayload (entry.data(), entry.size()).empty());
}

TEST (ArrangementLibrary, PayloadsAreTheBytesAfterTheHeader)
{
    const auto chunk = settingsChunk (1);
    const auto entry = entryOf (U"Hip Hop", chunk);
    EXPECT_EQ (entryPayload (entry.data(), entry.size()), chunk);
    EXPECT_TRUE (isArrangementPayload (chunk.data(), chunk.size()));
    // The payload must be a whole settings chunk, so one byte less is refused even with the right
    // tag.
    EXPECT_FALSE (isArrangementPayload (chunk.data(), chunk.size() - 1));
    auto wrongTag = chunk;
    wrongTag[0] = 'X';
    EXPECT_FALSE (isArrangementPayload (wrongTag.data(), wrongTag.size()));
}

TEST (ArrangementLibrary, TheDefaultLibraryHoldsTheProcessorsThreeArrangements)
{
    const auto image = defaultLibrary();
    ASSERT_EQ (image.size(), defaultImageSize);
    const auto entries = read (image);
    ASSERT_EQ (entries.size(), 3u);
    const char* names[] = { "EDM", "Hip Hop", "Rock" };
    for (int n = 0; n < 3; ++n)
    {
        const auto& entry = entries[(size_t) n];
        ASSERT_EQ (entry.size(), 629u);
        EXPECT_EQ (entryName (entry.data(), entry.size()), names[n]);
        // Padding is zeros, not the blanks that pad the name inside the arrangement record.
        for (size_t i = std::strlen (names[n]); i < headerSize; ++i)
            ASSERT_EQ (entry[i], 0);
        const auto payload = entryPayload (entry.data(), entry.size());
        EXPECT_TRUE (isArrangementPayload (payload.data(), payload.size()));
        // Entry n wraps default record n, so the two sets must keep the same order.
        EXPECT_EQ (payload, settingsChunk (n));
    }
}
