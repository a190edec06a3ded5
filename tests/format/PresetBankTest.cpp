#include <gtest/gtest.h>

#include <string>

#include "format/ArrangementFormat.h"
#include "format/Preset.h"
#include "format/PresetBank.h"

using Bytes = std::vector<uint8_t>;

namespace
{
    Bytes bytesAt (const Bytes& data, size_t offset, size_t size)
    {
        return Bytes (data.begin() + (ptrdiff_t) offset, data.begin() + (ptrdiff_t) (offset + size));
    }

    Bytes defaultChunk()
    {
        const auto store = ArrangementFormat::defaultStore();
        return ArrangementFormat::writeBankChunk (store.data(), store.size());
    }

    ArrangementFormat::Record namedRecord (const char* name)
    {
        auto record = ArrangementFormat::defaultRecord (5);
        std::fill (record.begin(), record.begin() + 24, (uint8_t) ' ');
        for (size_t i = 0; name[i] != 0; ++i)
            record[i] = (uint8_t) name[i];
        record[200] = 0x5A;
        return record;
    }
} // namespace

TEST (PresetBank, FindTextTriesOnlyPlacesInsideTheDataUpToTheLimit)
{
    const std::string tag = ArrangementFormat::bankTag;
    const auto file = PresetBank::writeBankFile (defaultChunk());
    EXPECT_EQ (PresetBank::findText (tag, file.data(), file.size(), 200), 160);
    EXPECT_EQ (PresetBank::findText (tag, file.data(), file.size(), 160), -1);

    const auto chunk = defaultChunk();
    EXPECT_EQ (PresetBank::findText (tag, chunk.data(), chunk.size(), 0), 0);

    Bytes tail (90, 0);
    tail.insert (tail.end(), tag.begin(), tag.begin() + 10);
    EXPECT_EQ (PresetBank::findText (tag, tail.data(), tail.size(), 200), -1);

    EXPECT_EQ (PresetBank::findText ("Z", chunk.data(), chunk.size(), 200), -1);
    for (size_t i = 0; i < tag.size(); ++i)
    {
        auto changed = chunk;
        changed[i] ^= 1;
        EXPECT_EQ (PresetBank::findText (tag, changed.data(), changed.size(), 200), -1) << i;
    }
}

TEST (PresetBank, BankFileHasTheDocumentedLayoutAndRoundTrips)
{
    const auto chunk = defaultChunk();
    const auto file = PresetBank::writeBankFile (chunk);
    ASSERT_EQ (file.size(), PresetBank::fileSize);
    EXPECT_EQ (std::string (file.begin(), file.begin() + 4), "CcnK");
    EXPECT_EQ (bytesAt (file, 4, 4), (Bytes{ 0x00, 0x00, 0x4B, 0xB3 }));
    EXPECT_EQ (std::string (file.begin() + 8, file.begin() + 12), "FBCh");
    EXPECT_EQ (bytesAt (file, 12, 4), (Bytes{ 0, 0, 0, 1 }));
    EXPECT_EQ (std::string (file.begin() + 16, file.begin() + 20), "Wexo");
    EXPECT_EQ (bytesAt (file, 20, 8), (Bytes{ 0, 1, 0, 0, 0, 0, 0, 64 }));
    EXPECT_EQ (bytesAt (file, 28, 128), Bytes (128, 0));
    EXPECT_EQ (bytesAt (file, 156, 4), (Bytes{ 0x00, 0x00, 0x4B, 0x1B }));
    EXPECT_EQ (std::string (file.begin() + 160, file.begin() + 177), "Zerva_Plugin_Bank");

    EXPECT_EQ (PresetBank::readBankFile (file.data(), file.size()), chunk);
    EXPECT_EQ (PresetBank::readBankFile (chunk.data(), chunk.size()), chunk);
}

TEST (PresetBank, BankFilesWithoutAWholeChunkInPlaceAreRefused)
{
    const auto chunk = defaultChunk();
    auto late = Bytes (200, 0);
    late.insert (late.end(), chunk.begin(), chunk.end());
    EXPECT_FALSE (PresetBank::readBankFile (late.data(), late.size()));

    const auto file = PresetBank::writeBankFile (chunk);
    EXPECT_FALSE (PresetBank::readBankFile (file.data(), file.size() - 1));
    EXPECT_FALSE (PresetBank::readBankFile (file.data(), 170));
    EXPECT_FALSE (PresetBank::readBankFile (nullptr, 0));
}

TEST (Preset, PresetFileHasTheDocumentedLayoutAndRoundTrips)
{
    const auto record = namedRecord ("Hip Hop");
    const auto file = Preset::writePresetFile (record);
    ASSERT_EQ (file.size(), Preset::fileSize);
    EXPECT_EQ (std::string (file.begin(), file.begin() + 4), "CcnK");
    EXPECT_EQ (bytesAt (file, 4, 4), (Bytes{ 0, 0, 0x01, 0x7D }));
    EXPECT_EQ (std::string (file.begin() + 8, file.begin() + 12), "FPCh");
    EXPECT_EQ (bytesAt (file, 24, 4), (Bytes{ 0x00, 0x00, 0x09, 0x0A }));
    EXPECT_EQ (std::string (file.begin() + 28, file.begin() + 52), "Hip Hop" + std::string (17, ' '));
    EXPECT_EQ (bytesAt (file, 52, 4), Bytes (4, 0));
    EXPECT_EQ (bytesAt (file, 56, 4), (Bytes{ 0x00, 0x00, 0x01, 0x49 }));
    EXPECT_EQ (bytesAt (file, 60, 329), ArrangementFormat::writeSettingsChunk (record));

    EXPECT_EQ (Preset::readPresetFile (file.data(), file.size()), record);
}

TEST (Preset, TheRecordsOwnNameWinsOverTheHeaderName)
{
    const auto record = namedRecord ("Rock");
    auto file = Preset::writePresetFile (record);
    file[28] = 'X';
    EXPECT_EQ (Preset::readPresetFile (file.data(), file.size()), record);
}

TEST (Preset, ShortOrTruncatedPresetFilesAreRefused)
{
    const auto file = Preset::writePresetFile (namedRecord ("Rock"));
    EXPECT_FALSE (Preset::readPresetFile (file.data(), 299));
    EXPECT_FALSE (Preset::readPresetFile (file.data(), file.size() - 1));
    auto noTag = file;
    noTag[60] = 'X';
    EXPECT_FALSE (Preset::readPresetFile (noTag.data(), noTag.size()));
    // The bare chunk, padded to 300 bytes or more, is a preset file too.
    const auto chunk = ArrangementFormat::writeSettingsChunk (namedRecord ("Rock"));
    EXPECT_EQ (Preset::readPresetFile (chunk.data(), chunk.size()), namedRecord ("Rock"));
}

TEST (Preset, ANameSpellingTheChunkTagStillReadsBackItsOwnRecord)
{
    const auto record = namedRecord ("ZervaPluginSettings");
    const auto file = Preset::writePresetFile (record);
    EXPECT_EQ (Preset::readPresetFile (file.data(), file.size()), record);
}
