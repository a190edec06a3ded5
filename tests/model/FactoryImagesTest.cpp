/*
 * Checks the factory bank images against a table of known figures and against the byte layout
 * their records must have. Two parameterised tests run for each table row: one parses the image
 * into an ObjStore and tallies its ids and record sizes, the other compares the stored index with
 * a fresh search. The remaining tests look at single banks, mostly reading record bytes at fixed
 * offsets, so they fail when the layout moves. Throughout, offset 0 means that an id is not
 * listed, and size 0 that it is listed without a record.
 */
#include <gtest/gtest.h>

#include "model/FactoryImages.h"
#include "model/ObjStore.h"

namespace
{
    // A row holds the figures of one image. Type 103, for example, lists 132 ids of which 18 hold
    // a record, ids 1 to 18, each 44 bytes long; the other 114 are empty tag pairs.
    struct ImageFacts
    {
        int typeCode;
        size_t imageBytes;
        int tagPairs;
        int objectsWithRecord;
        int firstRecordId, lastRecordId;
        int smallestRecord, largestRecord;
    };

    // What the program relies on of its factory banks.
    const ImageFacts factoryFacts[] = {
        { 103, 4508, 132, 18, 1, 18, 44, 44 },
        { 112, 4599276, 8192, 853, 1, 1256, 3764, 57132 },
        { 133, 756120, 8192, 919, 1, 3651, 52, 4656 },
        { 138, 5806078, 8192, 1524, 1, 2047, 1577, 11950 },
        { 149, 5428, 104, 104, 1, 176, 24, 24 },
        { 155, 18286018, 8191, 825, 1, 2047, 8452, 31224 },
        { 156, 2322342, 8192, 2797, 1, 4085, 408, 1241 },
        { 163, 234444, 8192, 132, 1, 200, 28, 76 },
        { 164, 234920, 8192, 123, 1, 238, 28, 76 },
        { 168, 254328, 8192, 187, 1, 200, 96, 288 },
    };

    // gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
    // ImageFacts; without it a failing case would print the row as raw bytes.
    void PrintTo (const ImageFacts& facts, std::ostream* os) { *os << "type " << facts.typeCode; }

    const uint8_t* bytesOf (const juce::MemoryBlock& block) { return static_cast<const uint8_t*> (block.getData()); }
} // namespace

class FactoryImage : public ::testing::TestWithParam<ImageFacts>
{
};

TEST_P (FactoryImage, HasItsSizeIdsAndRecords)
{
    const auto facts = GetParam();
    const auto image = FactoryImages::image (facts.typeCode);
    ASSERT_EQ (image.getSize(), facts.imageBytes);

    ObjStore store;
    store.parseImage (facts.typeCode, image, 8192);

    int tagPairs = 0, withRecord = 0, first = 0, last = 0;
    int smallest = std::numeric_limits<int>::max(), largest = 0;
    // The loop goes one past 8192, the highest id count in the table, so an id listed there would
    // push tagPairs over the expected figure.
    for (int id = 1; id <= 8193; ++id)
    {
        if (store.offsetOf (id) == 0)
            continue;
        ++tagPairs;
        const int size = store.objectSize (id);
        ASSERT_GE (size, 0) << "every listed id is framed by its own tags: " << id;
        if (size == 0)
            continue;
        ++withRecord;
        // Ids start at 1, which leaves 0 free to mean that no record has been met yet.
        first = first == 0 ? id : first;
        last = id;
        smallest = std::min (smallest, size);
        largest = std::max (largest, size);
    }

    EXPECT_EQ (tagPairs, facts.tagPairs);
    EXPECT_EQ (withRecord, facts.objectsWithRecord);
    EXPECT_EQ (first, facts.firstRecordId);
    EXPECT_EQ (last, facts.lastRecordId);
    EXPECT_EQ (smallest, facts.smallestRecord);
    EXPECT_EQ (largest, facts.largestRecord);
    EXPECT_LT (last, 4096) << "factory objects leave the user range free";

    // The image opens and closes with the bank tags of its type.
    const auto* format = findBankFormat (facts.typeCode);
    // Ten characters fit only a five-letter tagName: 5 + 5 for the opening tag without its "<",
    // and 1 + 5 + 4 for the closing one without its ">".
    EXPECT_EQ (juce::String ((const char*) image.getData(), 10), juce::String (format->tagName) + "Bank>");
    EXPECT_EQ (juce::String ((const char*) image.getData() + image.getSize() - 10, 10),
               "<" + juce::String (format->tagName) + "Bank");
}

// The build finds where the records lie once, as it makes the image; the program then trusts it
// instead of searching the image, so it must be exactly what the search finds.
TEST_P (FactoryImage, ItsIndexFromTheBuildIsWhatASearchOfItFinds)
{
    const auto typeCode = GetParam().typeCode;
    const auto* format = findBankFormat (typeCode);
    ASSERT_NE (format, nullptr);
    const auto image = FactoryImages::image (typeCode);
    const auto searched = BankImage::index (*format, bytesOf (image), image.getSize(), format->maximumId + 1);

    const auto kept = FactoryImages::index (typeCode, format->maximumId + 1);
    ASSERT_TRUE (kept.has_value());
    EXPECT_EQ (kept->offsets, searched.offsets);
    EXPECT_EQ (kept->recordEnds, searched.recordEnds);
    // The stored index answers for one id count only. Asked for one id fewer it must come back
    // empty, so that no caller gets tables of a length it did not ask for.
    EXPECT_FALSE (FactoryImages::index (typeCode, format->maximumId).has_value()) << "made for another id count";
}

INSTANTIATE_TEST_SUITE_P (AllTypes, FactoryImage, ::testing::ValuesIn (factoryFacts),
                          [] (const auto& instance) { return "type" + std::to_string (instance.param.typeCode); });

// The two parts add up to 9000000 + 9286018 = 18286018 bytes, the table's size for type 155. A
// record has to lie across the seam, or joining the parts would go untested.
TEST (FactoryImages, TheSetupImageIsSplitInsideARecord)
{
    const auto parts = FactoryImages::parts (155);
    ASSERT_EQ (parts.size(), 2);
    EXPECT_EQ (parts[0].size, 9000000u);
    EXPECT_EQ (parts[1].size, 9286018u);

    ObjStore store;
    store.parseImage (155, FactoryImages::image (155), 8191);
    bool insideARecord = false;
    for (int id = 1; id <= 8191 && !insideARecord; ++id)
    {
        const int start = store.offsetOf (id);
        // Both comparisons with the seam are strict, so a record that merely begins or ends at
        // byte 9000000 does not count as split.
        insideARecord = start > 0 && start < 9000000 && start + store.objectSize (id) > 9000000;
    }
    EXPECT_TRUE (insideARecord);
}

TEST (FactoryImages, SamplesAndFxPresetsHaveNoImage)
{
    EXPECT_TRUE (FactoryImages::parts (158).isEmpty());
    EXPECT_TRUE (FactoryImages::parts (151).isEmpty());
}

TEST (FactoryImages, ProgramRecordsHaveTheirHeaderLayersAndCategories)
{
    ObjStore store;
    store.parseImage (138, FactoryImages::image (138), 8191);

    std::set<int> categories, layerCounts;
    for (const int id : store.listIds (4, 0))
    {
        const auto record = store.extractObject (id);
        const auto* b = bytesOf (record);
        ASSERT_EQ (juce::String ((const char*) b + 20, 3), "Qor") << id;
        const uint8_t header[] = { 4, 9, 'Q', 'o', 'r', 3, 3 };
        ASSERT_EQ (std::memcmp (b + 23, header, sizeof (header)), 0) << id;

        const int layers = (int8_t) b[60];
        // The count must be checked before the loop uses it to compute offsets, as a wrong one
        // would lead past the end of the record.
        ASSERT_TRUE (layers >= 1 && layers <= 32) << id;
        // Layers start at byte 249 and are 318 bytes long, and the marker fills the last 8 of
        // them. For layer 1 that is 249 + 318 + 310 = 877, so a wrong stride shows at the second
        // layer.
        for (int layer = 0; layer < layers; ++layer)
            ASSERT_EQ (juce::String ((const char*) b + 249 + 318 * layer + 310, 8), "LayerRFU")
                << id << " layer " << layer;

        categories.insert ((int8_t) b[30]);
        layerCounts.insert (layers);
    }
    EXPECT_EQ (categories, (std::set<int>{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
    EXPECT_TRUE (layerCounts.count (32) == 1 && layerCounts.count (1) == 1);
}

TEST (FactoryImages, ProgramLayersHoldFieldsThePlayerCanRead)
{
    ObjStore programs, keyMaps;
    programs.parseImage (138, FactoryImages::image (138), 8191);
    keyMaps.parseImage (133, FactoryImages::image (133), 8192);

    // Joins two bytes with the high one first and keeps the sign: 0x01 0x02 gives 258, and 0xFF
    // 0xFF gives -1.
    const auto bigEndian = [] (const uint8_t* at) { return (int) (int16_t) ((at[0] << 8) | at[1]); };
    for (const int id : programs.listIds (4, 0))
    {
        const auto record = programs.extractObject (id);
        const auto* b = bytesOf (record);
        const int layers = (int8_t) b[60];
        for (int layer = 0; layer < layers; ++layer)
        {
            const auto* l = b + 249 + 318 * layer;
            const int low = (int8_t) l[2], high = (int8_t) l[3], level = (int8_t) l[208];
            EXPECT_TRUE (0 <= low && low <= high && high <= 127) << id << " layer " << layer;
            EXPECT_TRUE (level >= -96 && level < 24) << id << " layer " << layer << ": level " << level;

            // The name takes bytes 290 to 309 and ends where the LayerRFU marker begins. Blanks
            // are allowed characters, so the trim is what rejects a name made of blanks alone.
            const juce::String name ((const char*) l + 290, 20);
            EXPECT_TRUE (name.containsOnly (" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-'") &&
                         name.trim().isNotEmpty())
                << id << " layer " << layer;

            EXPECT_GT (keyMaps.objectSize (bigEndian (l + 142)), 0) << id << " layer " << layer;
            // The second key map reference, at byte 138, has to lead to a record only when this
            // bit is set; the one at byte 142 always has to.
            if ((l[7] & 0x20) != 0)
            {
                EXPECT_GT (keyMaps.objectSize (bigEndian (l + 138)), 0) << id << " layer " << layer;
            }
        }
    }
}

TEST (FactoryImages, SetupRecordsHoldFiveZones)
{
    ObjStore store;
    store.parseImage (155, FactoryImages::image (155), 8191);
    for (const int id : store.listIds (4, 0))
    {
        // Only the head is read, since setup records run to 31224 bytes. The size is asserted
        // first because byte 67 is the last of the 68.
        const auto record = store.readObjectBytes (id, 0, 68);
        ASSERT_EQ (record.getSize(), 68u) << id;
        EXPECT_EQ (juce::String ((const char*) record.getData() + 20, 3), "Qor") << id;
        EXPECT_EQ (bytesOf (record)[67], 5) << id;
    }
}

TEST (FactoryImages, FxChainRecordsCarryTheirEffectList)
{
    ObjStore store;
    store.parseImage (156, FactoryImages::image (156), 8192);
    for (const int id : store.listIds (4, 0))
    {
        const auto record = store.extractObject (id);
        const auto* b = bytesOf (record);
        // The list marker 0, 0, 20 sits 4 bytes further for each effect beyond the first.
        int marker = -1;
        for (int i = 0; i < 40 && marker < 0; ++i)
            if (b[18 + i] == 0 && b[19 + i] == 0 && b[20 + i] == 20)
                marker = 18 + i;
        ASSERT_GE (marker, 0) << id;
        // The count sits at a fixed distance after the marker. One effect puts the marker at 28
        // and the count at 379; eight put them at 56 and 407, so the 40 scanned positions reach
        // far enough.
        const int effects = (int8_t) b[marker + 351];
        ASSERT_TRUE (effects >= 1 && effects <= 8) << id;
        EXPECT_EQ (marker, 28 + 4 * (effects - 1)) << id;
    }
}
