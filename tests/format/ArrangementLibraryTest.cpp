#include <gtest/gtest.h>

#include <cstring>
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

    std::vector<Bytes> read (const Bytes& image)
    {
        auto entries = readLibrary (image.data(), image.size());
        return entries ? *entries : std::vector<Bytes>{};
    }
} // namespace

TEST (ArrangementLibrary, CountsAreSevenBitGroupsLowFirstInTenBytes)
{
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
    EXPECT_EQ (readCount (negative.data(), negative.size()), -128);
    EXPECT_FALSE (isPositiveCount (readCount (negative.data(), negative.size())));

    const Bytes huge = { 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF };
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

    ASSERT_EQ (image.size(), 649u);
    EXPECT_EQ (Bytes (image.begin(), image.begin() + 10), countField (1));
    EXPECT_EQ (Bytes (image.begin() + 10, image.begin() + 20), (Bytes{ 0x75, 0x04, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ (std::string (image.begin() + 20, image.begin() + 23), "EDM");
    for (size_t i = 23; i < 320; ++i)
        ASSERT_EQ (image[i], 0) << i;
    EXPECT_EQ (Bytes (image.begin() + 320, image.end()), chunk);
}

TEST (ArrangementLibrary, ImagesRoundTripExactlyEmptyEntriesIncluded)
{
    const std::vector<Bytes> entries = { entryOf (U"EDM", settingsChunk (0)), Bytes{}, entryOf (U"Bare", {}),
                                         entryOf (U"Rock", settingsChunk (2)) };
    const auto image = writeLibrary (entries);
    EXPECT_EQ (read (image), entries);
    EXPECT_EQ (writeLibrary (read (image)), image);
}

TEST (ArrangementLibrary, AnEmptyListHasNoImage) { EXPECT_TRUE (writeLibrary ({}).empty()); }

TEST (ArrangementLibrary, ShortOrCountlessImagesAreRefused)
{
    auto eleven = countField (1);
    eleven.push_back (0);
    EXPECT_FALSE (readLibrary (eleven.data(), eleven.size()));

    for (const Bytes& head : { countField (0), Bytes{ 0x80, 0x7F, 0x7F, 0x7F, 0x7F, 0, 0, 0, 0, 0 } })
    {
        auto image = head;
        image.resize (40, 7);
        EXPECT_FALSE (readLibrary (image.data(), image.size()));
    }
}

TEST (ArrangementLibrary, MissingEntriesReadAsEmptyOnes)
{
    auto image = writeLibrary ({ entryOf (U"EDM", settingsChunk (0)), entryOf (U"Hip Hop", settingsChunk (1)) });
    const auto three = countField (3);
    std::copy (three.begin(), three.end(), image.begin());

    const auto entries = read (image);
    ASSERT_EQ (entries.size(), 3u);
    EXPECT_EQ (entryName (entries[1].data(), entries[1].size()), "Hip Hop");
    EXPECT_TRUE (entries[2].empty());
    EXPECT_EQ (entryName (entries[2].data(), entries[2].size()), "");
    EXPECT_TRUE (entryPayload (entries[2].data(), entries[2].size()).empty());
}

TEST (ArrangementLibrary, HostileCountsAndLengthsAllocateNoMoreThanTheFileBacks)
{
    // Billions of entries announced by a 12-byte file, then a gigabyte entry in a small one.
    auto manyEntries = countField (INT32_MAX);
    manyEntries.resize (12, 0);
    const auto many = read (manyEntries);
    EXPECT_LE (many.size(), 1u);

    auto bigEntry = countField (1);
    const auto length = countField (1u << 30);
    bigEntry.insert (bigEntry.end(), length.begin(), length.end());
    bigEntry.insert (bigEntry.end(), { 'A', 'B' });
    const auto big = read (bigEntry);
    ASSERT_EQ (big.size(), 1u);
    EXPECT_LE (big[0].size(), bigEntry.size());
    EXPECT_EQ (big[0][0], 'A');
}

TEST (ArrangementLibrary, AnEntryRunningPastTheEndIsPaddedWithZeros)
{
    auto image = writeLibrary ({ entryOf (U"EDM", settingsChunk (0)) });
    image.resize (image.size() - 10); // still larger than the entry itself
    const auto entries = read (image);
    ASSERT_EQ (entries.size(), 1u);
    ASSERT_EQ (entries[0].size(), 629u);
    EXPECT_EQ (entries[0][628], 0);
    EXPECT_EQ (entryName (entries[0].data(), entries[0].size()), "EDM");
}

TEST (ArrangementLibrary, NamesKeepPrintableBytesAndTheirLeadingBlanks)
{
    Bytes header (headerSize, 0);
    const uint8_t odd[] = { 0x41, 0x00, 0x42, 0x0A, 0x43, 0xC3, 0x44 };
    std::memcpy (header.data(), odd, sizeof (odd));
    EXPECT_EQ (entryName (header.data(), header.size()), "ABCD");

    const auto rock = entryOf (U"Rock   ", {});
    EXPECT_EQ (entryName (rock.data(), rock.size()), "Rock");
    const auto blank = entryOf (U" Rock", {});
    EXPECT_EQ (entryName (blank.data(), blank.size()), " Rock");
    EXPECT_EQ (entryName (header.data(), headerSize - 1), "");
}

TEST (ArrangementLibrary, LongNamesKeepTheirFirst256CharactersAsLowBytes)
{
    std::u32string name (300, U'x');
    name[0] = U'\u0141'; // only its low byte 0x41 'A' is stored
    const auto entry = entryOf (name, {});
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
        for (size_t i = std::strlen (names[n]); i < headerSize; ++i)
            ASSERT_EQ (entry[i], 0);
        const auto payload = entryPayload (entry.data(), entry.size());
        EXPECT_TRUE (isArrangementPayload (payload.data(), payload.size()));
        EXPECT_EQ (payload, settingsChunk (n));
    }
}
