/*
 * Tests how bank and preset files are written, read back and refused. A bank file is a 160-byte
 * header and a 19227-byte chunk, a preset file a 60-byte header and a 329-byte chunk; the readers
 * also take the bare chunk. The layout tests build a good file, check fixed positions in it and
 * read it back to the same chunk or record. The damage table spoils good files, and both the check
 * function and the reader must give the exact reason listed, so rewording a message means changing
 * the table too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "format/ArrangementFormat.h"
#include "format/Preset.h"
#include "format/PresetBank.h"

using Bytes = std::vector<uint8_t>;

namespace
{
    Bytes bytesAt (const Bytes& data, size_t offset, size_t size)
    {
        // The range must lie inside the data, as iterators beyond its end are undefined. The
        // layout tests assert the file size before they call this.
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
        // The name takes the first 24 bytes, padded with blanks and without a closing zero. A
        // longer name would run on into the bytes behind it; the longest used here has 19
        // characters.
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
    // The tag stands right behind the 160-byte header. The limit is the first place that is not
    // tried, so 200 finds it and 160 does not.
    EXPECT_EQ (PresetBank::findText (tag, file.data(), file.size(), 200), 160);
    EXPECT_EQ (PresetBank::findText (tag, file.data(), file.size(), 160), -1);

    const auto chunk = defaultChunk();
    // Place 0 is tried even with a limit of 0.
    EXPECT_EQ (PresetBank::findText (tag, chunk.data(), chunk.size(), 0), 0);

    // Only the first 10 characters of the tag fit before the end of the data, which must not count
    // as a match.
    Bytes tail (90, 0);
    tail.insert (tail.end(), tag.begin(), tag.begin() + 10);
    EXPECT_EQ (PresetBank::findText (tag, tail.data(), tail.size(), 200), -1);

    // A text of one character is expected to give -1 here, although the chunk begins with that
    // letter.
    EXPECT_EQ (PresetBank::findText ("Z", chunk.data(), chunk.size(), 200), -1);
    for (size_t i = 0; i < tag.size(); ++i)
    {
        // One flipped bit in any character must lose the match, so the tag has to be compared over
        // its whole length.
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
    // The size at 4 counts only what follows it: 4BB3 is 19379, the 19387 bytes of the file less
    // 8.
    EXPECT_EQ (bytesAt (file, 4, 4), (Bytes{ 0x00, 0x00, 0x4B, 0xB3 }));
    EXPECT_EQ (std::string (file.begin() + 8, file.begin() + 12), "FBCh");
    EXPECT_EQ (bytesAt (file, 12, 4), (Bytes{ 0, 0, 0, 1 }));
    EXPECT_EQ (std::string (file.begin() + 16, file.begin() + 20), "Wexo");
    EXPECT_EQ (bytesAt (file, 20, 8), (Bytes{ 0, 1, 0, 0, 0, 0, 0, 64 }));
    EXPECT_EQ (bytesAt (file, 28, 128), Bytes (128, 0));
    // 4B1B is 19227, the length of the chunk that fills the file from 160 to its end.
    EXPECT_EQ (bytesAt (file, 156, 4), (Bytes{ 0x00, 0x00, 0x4B, 0x1B }));
    EXPECT_EQ (std::string (file.begin() + 160, file.begin() + 177), "Zerva_Plugin_Bank");

    EXPECT_EQ (PresetBank::readBankFile (file.data(), file.size()), chunk);
    EXPECT_EQ (PresetBank::readBankFile (chunk.data(), chunk.size()), chunk);
}

TEST (PresetBank, BankFilesWithoutAWholeChunkInPlaceAreRefused)
{
    const auto chunk = defaultChunk();
    // The chunk is whole here but starts at 200, behind zeros instead of a header.
    auto late = Bytes (200, 0);
    late.insert (late.end(), chunk.begin(), chunk.end());
    EXPECT_FALSE (PresetBank::readBankFile (late.data(), late.size()));

    const auto file = PresetBank::writeBankFile (chunk);
    EXPECT_FALSE (PresetBank::readBankFile (file.data(), file.size() - 1));
    // 170 bytes end 10 bytes into the chunk, in the middle of its tag.
    EXPECT_FALSE (PresetBank::readBankFile (file.data(), 170));
    EXPECT_FALSE (PresetBank::readBankFile (nullptr, 0));
}

TEST (Preset, PresetFileHasTheDocumentedLayoutAndRoundTrips)
{
    const auto record = namedRecord ("Hip Hop");
    const auto file = Preset::writePresetFile (record);
    ASSERT_EQ (file.size(), Preset::fileSize);
    EXPECT_EQ (std::string (file.begin(), file.begin() + 4), "CcnK");
    // 017D is 381, the 389 bytes of the file less the first 8.
    EXPECT_EQ (bytesAt (file, 4, 4), (Bytes{ 0, 0, 0x01, 0x7D }));
    EXPECT_EQ (std::string (file.begin() + 8, file.begin() + 12), "FPCh");
    EXPECT_EQ (bytesAt (file, 24, 4), (Bytes{ 0x00, 0x00, 0x09, 0x0A }));
    EXPECT_EQ (std::string (file.begin() + 28, file.begin() + 52), "Hip Hop" + std::string (17, ' '));
    EXPECT_EQ (bytesAt (file, 52, 4), Bytes (4, 0));
    // 0149 is 329, the length of the chunk that follows at 60.
    EXPECT_EQ (bytesAt (file, 56, 4), (Bytes{ 0x00, 0x00, 0x01, 0x49 }));
    EXPECT_EQ (bytesAt (file, 60, 329), ArrangementFormat::writeSettingsChunk (record));

    EXPECT_EQ (Preset::readPresetFile (file.data(), file.size()), record);
}

TEST (Preset, TheRecordsOwnNameWinsOverTheHeaderName)
{
    const auto record = namedRecord ("Rock");
    auto file = Preset::writePresetFile (record);
    // Byte 28 begins the header's copy of the name. The copy inside the chunk is left alone and
    // must be the one that counts.
    file[28] = 'X';
    EXPECT_EQ (Preset::readPresetFile (file.data(), file.size()), record);
}

TEST (Preset, ShortOrTruncatedPresetFilesAreRefused)
{
    const auto file = Preset::writePresetFile (namedRecord ("Rock"));
    // Both cuts leave the 60-byte header whole and lose only part of the chunk.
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
    // This name is the same text as the chunk's tag and stands in the header at 28, before the
    // real tag at 60. A reader that took the first match would start 32 bytes too early.
    const auto record = namedRecord ("ZervaPluginSettings");
    const auto file = Preset::writePresetFile (record);
    EXPECT_EQ (Preset::readPresetFile (file.data(), file.size()), record);
}

namespace
{
    enum class Layout
    {
        bank,
        preset
    };

    // A whole file of the layout, changed as a damaged file would be.
    struct DamagedChunkFileCase
    {
        const char* name;
        Layout layout;
        // Changes the good file in place and may change its length, so pointer and size have to be
        // taken after it has run.
        std::function<void (Bytes&)> damage;
        // The complete message expected, compared character for character.
        const char* reason;
    };

    void setBigEndian (Bytes& file, size_t at, uint32_t value)
    {
        // The highest byte goes first: i = 0 shifts by 24 and i = 3 by 0. The four bytes must
        // already exist, as nothing is appended.
        for (size_t i = 0; i < 4; ++i)
            file[at + i] = (uint8_t) (value >> (8 * (3 - i)));
    }

    // The numbers in the reasons follow from the damage. Flipping the lowest bit of byte 6 turns
    // 4BB3 into 4AB3, so the header claims 19123 + 8 = 19131 bytes, 256 fewer than there are.
    // Flipping 10 hex in byte 58 of a preset turns 0149 into 1149, which is 4425.
    const DamagedChunkFileCase damagedChunkFiles[] = {
        { "bank cut by one byte", Layout::bank, [] (Bytes& f) { f.pop_back(); },
          "it is cut short (its header says 19387 bytes, but it holds only 19386)" },
        { "bank cut inside its header", Layout::bank, [] (Bytes& f) { f.resize (100); },
          "it is cut short inside its 160-byte header, after 100 bytes" },
        { "bank with a byte more", Layout::bank, [] (Bytes& f) { f.push_back (0); },
          "it holds 1 byte more than the 19387 its header says" },
        { "bank without its magic", Layout::bank, [] (Bytes& f) { f[1] = 'X'; }, "it does not begin with \"CcnK\"" },
        { "bank of the preset kind", Layout::bank, [] (Bytes& f) { f[9] = 'P'; }, "it is a preset file" },
        { "bank of another kind", Layout::bank, [] (Bytes& f) { f[11] = 'x'; }, "its kind is not \"FBCh\"" },
        { "bit flipped in the rest's size", Layout::bank, [] (Bytes& f) { f[6] ^= 0x01; },
          "it holds 256 bytes more than the 19131 its header says" },
        { "bit flipped in the chunk's length", Layout::bank, [] (Bytes& f) { f[159] ^= 0x01; },
          "its header says its chunk is 19226 bytes, but 19227 follow the header" },
        { "bank chunk of another length", Layout::bank,
          [] (Bytes& f)
          {
              // Both sizes are set after the extra byte is added, so they agree with the file
              // (19380 and 19228) and only the chunk's fixed length is left to refuse it.
              f.push_back (0);
              setBigEndian (f, 4, (uint32_t) f.size() - 8);
              setBigEndian (f, 156, (uint32_t) f.size() - 160);
          },
          "its chunk is 19228 bytes long, not 19227" },
        { "bank chunk without its tag", Layout::bank, [] (Bytes& f) { f[160] = 'X'; },
          "its chunk does not begin with \"Zerva_Plugin_Bank\"" },
        { "bank chunk that starts late", Layout::bank, [] (Bytes& f) { f.insert (f.begin(), 40, 0); },
          "it does not begin with \"CcnK\"" },
        { "bare bank chunk cut short", Layout::bank, [] (Bytes& f) { f = Bytes (f.begin() + 160, f.end() - 1); },
          "it is a bare chunk of 19226 bytes, not of 19227" },
        { "empty bank", Layout::bank, [] (Bytes& f) { f.clear(); }, "it is empty" },
        { "preset cut by one byte", Layout::preset, [] (Bytes& f) { f.pop_back(); },
          "it is cut short (its header says 389 bytes, but it holds only 388)" },
        { "preset cut inside its header", Layout::preset, [] (Bytes& f) { f.resize (59); },
          "it is cut short inside its 60-byte header, after 59 bytes" },
        { "preset with bytes more", Layout::preset, [] (Bytes& f) { f.resize (f.size() + 3); },
          "it holds 3 bytes more than the 389 its header says" },
        { "preset without its magic", Layout::preset, [] (Bytes& f) { f[0] = 'c'; },
          "it does not begin with \"CcnK\"" },
        { "preset of the bank kind", Layout::preset, [] (Bytes& f) { f[9] = 'B'; }, "it is a preset bank" },
        { "bit flipped in the preset's chunk length", Layout::preset, [] (Bytes& f) { f[58] ^= 0x10; },
          "its header says its chunk is 4425 bytes, but 329 follow the header" },
        { "preset chunk without its tag", Layout::preset, [] (Bytes& f) { f[78] = 'x'; },
          "its chunk does not begin with \"ZervaPluginSettings\"" },
        { "bare settings chunk cut short", Layout::preset, [] (Bytes& f) { f = Bytes (f.begin() + 60, f.end() - 29); },
          "it is a bare chunk of 300 bytes, not of 329" },
    };
} // namespace

TEST (PresetBank, DamagedBankAndPresetFilesAreRefusedWithTheirReason)
{
    for (const auto& c : damagedChunkFiles)
    {
        const auto bank = c.layout == Layout::bank;
        // Each case starts from a fresh file, so no damage carries over to the next.
        auto file = bank ? PresetBank::writeBankFile (defaultChunk()) : Preset::writePresetFile (namedRecord ("Rock"));
        c.damage (file);
        const auto problem = bank ? PresetBank::bankFileProblem (file.data(), file.size())
                                  : Preset::presetFileProblem (file.data(), file.size());
        // The reason is read through the optional below, so the test must stop here if there is
        // none.
        ASSERT_TRUE (problem.has_value()) << c.name;
        EXPECT_EQ (*problem, c.reason) << c.name;

        // The reader has to refuse the same file and hand out the same reason, which keeps it in
        // step with the check function.
        std::string why;
        const auto read = bank ? PresetBank::readBankFile (file.data(), file.size(), &why).has_value()
                               : Preset::readPresetFile (file.data(), file.size(), &why).has_value();
        EXPECT_FALSE (read) << c.name;
        EXPECT_EQ (why, c.reason) << c.name;
    }
}

TEST (PresetBank, WholeFilesAndBareChunksPassTheCheck)
{
    // An empty result means that no problem was found. A bare chunk begins with its own tag
    // instead of the file magic and must pass as well.
    const auto chunk = defaultChunk();
    const auto bank = PresetBank::writeBankFile (chunk);
    EXPECT_FALSE (PresetBank::bankFileProblem (bank.data(), bank.size()));
    EXPECT_FALSE (PresetBank::bankFileProblem (chunk.data(), chunk.size()));

    const auto preset = Preset::writePresetFile (namedRecord ("Rock"));
    EXPECT_FALSE (Preset::presetFileProblem (preset.data(), preset.size()));
    const auto settings = ArrangementFormat::writeSettingsChunk (namedRecord ("Rock"));
    EXPECT_FALSE (Preset::presetFileProblem (settings.data(), settings.size()));
}
