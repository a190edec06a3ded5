/*
 * Checks the 300-byte arrangement record and the two chunks that carry it: a bank chunk holding
 * the whole store, and a settings chunk holding one record. The fields table gives each value a
 * row and a byte offset, and readField() and writeField() work through it. The default records are
 * examined byte by byte, then wrapped into chunks and read back. The two readers differ on
 * purpose-built short input: a bank may end early, a settings chunk may not.
 */
#include <gtest/gtest.h>

#include <string>

#include "format/ArrangementFormat.h"

using namespace ArrangementFormat;

namespace
{
    // Returns the full fixed-length name with its padding, so expected names are written out to 24
    // characters.
    std::string nameOf (const Record& r) { return std::string (r.begin(), r.begin() + (ptrdiff_t) nameLength); }

    // channel counts from 0, because the first sixteen fields are the channel programs.
    int programOf (const Record& r, int channel) { return readField (r.data(), r.size(), fields[(size_t) channel]); }

    std::vector<uint8_t> withTag (const char* tag, size_t size, uint8_t fill)
    {
        std::vector<uint8_t> data (size, fill);
        // The tag overwrites the fill and stops at size, so a buffer shorter than its tag is never
        // written past its end.
        for (size_t i = 0; tag[i] != 0 && i < size; ++i)
            data[i] = (uint8_t) tag[i];
        return data;
    }
} // namespace

TEST (ArrangementFormat, FieldsMapTheRecordOntoTheirRows)
{
    // Channel c's program at 24 + 2(c - 1), the setup at 56, then the mode and the overrides.
    EXPECT_EQ (fields[0].row, 11);
    // Rows lie 16 apart: 11 + 15 * 16 = 251. Offsets lie 2 apart: 24 + 15 * 2 = 54.
    EXPECT_EQ (fields[15].row, 251);
    EXPECT_EQ (fields[15].offset, 54);
    const std::pair<int, int> globals[] = { { 2304, 56 }, { 2305, 58 }, { 2306, 59 }, { 2307, 61 },
                                            { 2308, 62 }, { 2309, 63 }, { 2310, 65 }, { 2311, 66 } };
    for (size_t i = 0; i < std::size (globals); ++i)
    {
        // The eight global fields follow the sixteen channel fields in the table.
        EXPECT_EQ (fields[16 + i].row, globals[i].first);
        EXPECT_EQ (fields[16 + i].offset, globals[i].second);
    }
}

TEST (ArrangementFormat, NumbersAreWrittenHighByteFirst)
{
    Record r{};
    // Field 5 lies at 24 + 2 * 5 = 34, and 1373 = 5 * 256 + 93 gives 0x05, 0x5D.
    writeField (r, fields[5], 1373);
    EXPECT_EQ (r[34], 0x05);
    EXPECT_EQ (r[35], 0x5D);
    writeField (r, fields[18], 300); // AUX 1 override
    EXPECT_EQ (r[59], 0x01);
    EXPECT_EQ (r[60], 0x2C);
    // The next field begins at 61, so a two-byte write at 59 must leave it alone.
    EXPECT_EQ (r[61], 0x00);
    writeField (r, fields[20], 255); // an eight-bit modulation reads back whole
    EXPECT_EQ (readField (r.data(), r.size(), fields[20]), 255);
}

TEST (ArrangementFormat, AShortRecordReadsMissingBytesAsZero)
{
    const uint8_t bytes[] = { 0, 0, 0 };
    // The first field lies at 24, far past these three bytes.
    EXPECT_EQ (readField (bytes, sizeof (bytes), fields[0]), 0);
    // A null pointer reads as 0 even when the size given with it is not 0.
    EXPECT_EQ (readField (nullptr, 300, fields[0]), 0);
}

TEST (ArrangementFormat, DefaultRecordsHoldTheStartingArrangements)
{
    const auto edm = defaultRecord (0);
    EXPECT_EQ (nameOf (edm), "EDM                     ");
    EXPECT_EQ (programOf (edm, 5), 1373);
    EXPECT_EQ (nameOf (defaultRecord (1)), "Hip Hop                 ");
    EXPECT_EQ (programOf (defaultRecord (2), 15), 606);
    // The setup number, put together by hand from its high and low byte, without help from
    // readField().
    EXPECT_EQ (edm[56] * 256 + edm[57], 1);
    EXPECT_EQ (edm[58], 1);

    // Only records 0 to 2 have arrangements of their own; 3 is the first placeholder.
    const auto placeholder = defaultRecord (3);
    EXPECT_EQ (nameOf (placeholder), "------------------------");
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ (programOf (placeholder, c), 1);
    EXPECT_EQ (placeholder[58], 0);
    EXPECT_EQ (placeholder[63], 127);
    EXPECT_EQ (placeholder[64], 0);
    EXPECT_EQ (placeholder[66], 64);

    // Bytes 67-299 are the same in every default record.
    for (const auto& r : { edm, placeholder })
    {
        int nonZero = 0;
        // The count catches a stray non-zero byte anywhere in this stretch without listing all 233
        // bytes.
        for (size_t i = 67; i < recordSize; ++i)
            nonZero += r[i] != 0;
        EXPECT_EQ (nonZero, 11);
        EXPECT_EQ (r[69], 64);
        EXPECT_EQ (r[212], 49);
    }

    const auto store = defaultStore();
    ASSERT_EQ (store.size(), storeSize);
    // A record well beyond the three named ones is the same placeholder.
    EXPECT_TRUE (std::equal (placeholder.begin(), placeholder.end(), store.begin() + 63 * (ptrdiff_t) recordSize));
}

TEST (ArrangementFormat, BankChunksAreRecognisedByTheirTagAlone)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> data;
        bool accepted;
        size_t payload;
    };
    // The tag is 17 bytes and the header 27, so the payload is the size less 27, never under 0 and
    // cut at storeSize: 28 bytes give 1. The ten header bytes after the tag hold fill here, 0 or
    // 7, and the chunk is accepted all the same.
    const Case cases[] = {
        { "empty", {}, false, 0 },
        { "shorter than the tag", withTag ("Zerva_Plugin_Ban", 16, 0), false, 0 },
        { "tag only", withTag (bankTag, 17, 0), true, 0 },
        { "header only", withTag (bankTag, 27, 0), true, 0 },
        { "one byte of records", withTag (bankTag, 28, 7), true, 1 },
        { "a whole bank", withTag (bankTag, bankChunkSize, 7), true, storeSize },
        { "a bank with bytes to spare is cut", withTag (bankTag, bankChunkSize + 500, 7), true, storeSize },
        { "a settings chunk", withTag (settingsTag, settingsChunkSize, 7), false, 0 },
        { "another tag", withTag ("Zerva_Plugin_Bonk", bankChunkSize, 7), false, 0 },
    };
    for (const auto& c : cases)
    {
        const auto payload = bankChunkPayload (c.data.data(), c.data.size());
        EXPECT_EQ (payload.has_value(), c.accepted) << c.name;
        // A refused chunk has no payload to look at, so the inner checks are for accepted cases.
        if (payload)
        {
            EXPECT_EQ (payload->offset, bankHeaderSize) << c.name;
            EXPECT_EQ (payload->size, c.payload) << c.name;
        }
    }
}

TEST (ArrangementFormat, SettingsChunksNeedTheirTagAndTheWholeRecord)
{
    auto chunk = withTag (settingsTag, settingsChunkSize, 0);
    // The first and the last byte of the record are marked: an offset wrong by one would lose one
    // of the marks.
    chunk[settingsHeaderSize] = 'A';
    chunk[settingsChunkSize - 1] = 9;
    const auto record = settingsChunkRecord (chunk.data(), chunk.size());
    ASSERT_TRUE (record.has_value());
    EXPECT_EQ ((*record)[0], 'A');
    EXPECT_EQ ((*record)[299], 9);

    // One byte short is enough to refuse it, where a bank chunk would be taken with less.
    EXPECT_FALSE (settingsChunkRecord (chunk.data(), settingsChunkSize - 1));
    EXPECT_FALSE (settingsChunkRecord (chunk.data(), 18));
    EXPECT_FALSE (settingsChunkRecord (nullptr, settingsChunkSize));
    const auto bank = withTag (bankTag, bankChunkSize, 0);
    EXPECT_FALSE (settingsChunkRecord (bank.data(), bank.size()));
}

TEST (ArrangementFormat, WrittenChunksReadBack)
{
    const auto store = defaultStore();
    const auto bank = writeBankChunk (store.data(), store.size());
    ASSERT_EQ (bank.size(), bankChunkSize);
    // 17 bytes of tag and 10 of version text make up the 27-byte header.
    EXPECT_EQ (std::string (bank.begin(), bank.begin() + 27), "Zerva_Plugin_BankVersion100");
    const auto payload = bankChunkPayload (bank.data(), bank.size());
    ASSERT_TRUE (payload);
    EXPECT_TRUE (std::equal (store.begin(), store.end(), bank.begin() + (ptrdiff_t) payload->offset));

    const auto settings = writeSettingsChunk (defaultRecord (1));
    ASSERT_EQ (settings.size(), settingsChunkSize);
    EXPECT_EQ (std::string (settings.begin(), settings.begin() + 29), "ZervaPluginSettingsVersion100");
    // An empty optional equals no record, so this also fails if the chunk is refused.
    EXPECT_EQ (settingsChunkRecord (settings.data(), settings.size()), defaultRecord (1));
}
