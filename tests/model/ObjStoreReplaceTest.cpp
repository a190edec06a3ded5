/*
 * Checks replaceObject by comparing the edited store with a second one parsed from a freshly built
 * image. The expected records live in a map beside the store: imageOf turns the map into an image,
 * the store parses it, the same replacement goes to both, and expectSameAsRebuilt compares bytes,
 * offsets and sizes. For ids without tags the map stays as it was, so the store must too. The
 * first two tests parse a new store per case, while the last carries one store through a run of
 * edits.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/ObjStore.h"
#include "support/BankImageBuilder.h"

// Replacing a record edits the image in place. Whatever the sizes, the image and the index
// must come out exactly as if the bank had been built with the new record and parsed afresh.
namespace
{
    // Ids 7 and 8 are inside this limit yet have no tags, which gives the tests an absent id that
    // is still in range.
    constexpr int maximumId = 8;
    using Records = std::map<int, juce::MemoryBlock>; // id -> record; ids not listed have no tags

    // Id 2 has tags around an empty record, while id 4 has no tags at all: the first can be filled
    // by a replacement, the second cannot.
    Records startingRecords()
    {
        return { { 1, BankImageBuilder::namedRecord ("First", 60, 1) },
                 { 2, {} },
                 { 3, BankImageBuilder::namedRecord ("Third", 40, 3) },
                 { 5, BankImageBuilder::namedRecord ("Fifth", 90, 5) },
                 { 6, BankImageBuilder::namedRecord ("Last", 30, 6) } };
    }

    // The map iterates in ascending id order, and the parser needs that order to find the tags.
    juce::MemoryBlock imageOf (int typeCode, const Records& records)
    {
        BankImageBuilder builder (typeCode);
        for (const auto& [id, record] : records)
            builder.object (id, record);
        return builder.build();
    }

    juce::MemoryBlock imageBytes (const ObjStore& store)
    {
        juce::MemoryBlock bytes;
        store.withImage ([&] (const ByteView& image) { bytes.append (image.getData(), (size_t) image.getSize()); });
        return bytes;
    }

    // The loop runs two ids past the maximum, to 10, so out-of-range lookups are compared as well.
    void expectSameAsRebuilt (const ObjStore& store, int typeCode, const Records& records, const std::string& what)
    {
        ObjStore rebuilt;
        rebuilt.parseImage (typeCode, imageOf (typeCode, records), maximumId);

        EXPECT_EQ (imageBytes (store), imageBytes (rebuilt)) << what;
        for (int id = 0; id <= maximumId + 2; ++id)
        {
            EXPECT_EQ (store.offsetOf (id), rebuilt.offsetOf (id)) << what << ", id " << id;
            EXPECT_EQ (store.objectSize (id), rebuilt.objectSize (id)) << what << ", id " << id;
        }
    }

    struct Replacement
    {
        const char* what;
        int id;
        int size; // of the new record; 0 empties the slot
        // Counts the prefix too: size 70 with prefix 20 is passed as 20 prefix bytes and 50
        // others.
        int prefixLength = 0;
    };
} // namespace

TEST (ObjStoreReplace, GivesTheImageAndIndexOfAFullRebuild)
{
    const Replacement cases[] = {
        { "same size", 3, 40 },
        { "grow", 3, 400 },
        { "shrink", 3, 21 },
        { "first object grows", 1, 75 },
        { "first object shrinks", 1, 24 },
        { "last object grows", 6, 300 },
        { "last object shrinks", 6, 22 },
        { "empty slot filled", 2, 50 },
        { "object emptied", 5, 0 },
        { "with a name prefix, same total", 5, 70, 20 },
        { "with a name prefix, grows", 5, 120, 20 },
    };

    // The two types put different amounts of tag bytes around a record, so an edit that assumed
    // one tag length would fail for the other.
    for (const int typeCode : { 138, 133 })
        for (const auto& c : cases)
        {
            const auto what = std::string (c.what) + ", type " + std::to_string (typeCode);
            auto records = startingRecords();
            ObjStore store;
            store.parseImage (typeCode, imageOf (typeCode, records), maximumId);
            ASSERT_FALSE (store.isChanged());

            // The name field takes 20 bytes, so the record is built at least that long even when
            // the case empties the slot and the bytes are dropped.
            const auto full = BankImageBuilder::namedRecord ("New", std::max (c.size, 20), 0x5A);
            const auto record = c.size == 0 ? juce::MemoryBlock() : juce::MemoryBlock (full.getData(), (size_t) c.size);
            const juce::MemoryBlock prefix (record.getData(), (size_t) c.prefixLength);
            const juce::MemoryBlock rest (static_cast<const char*> (record.getData()) + c.prefixLength,
                                          record.getSize() - (size_t) c.prefixLength);

            store.replaceObject (c.id, rest, c.prefixLength > 0 ? prefix.getData() : nullptr, c.prefixLength);
            records[c.id] = juce::MemoryBlock (record); // copy-assigning an empty block trips JUCE

            expectSameAsRebuilt (store, typeCode, records, what);
            EXPECT_TRUE (store.isChanged()) << what;
            for (const auto& [id, original] : startingRecords())
            {
                // Extracting needs at least 24 bytes, so the empty id 2 cannot be compared this
                // way.
                if (id != c.id && original.getSize() >= 24)
                {
                    EXPECT_EQ (store.extractObject (id), original) << what << ": neighbour " << id;
                }
            }
        }
}

TEST (ObjStoreReplace, AnIdWithoutTagsLeavesTheBankUnchanged)
{
    // Ids 4 and 7 are in range without tags, 9 is above the maximum, and 0 and -1 are below the
    // first record.
    for (const int id : { 4, 7, 9, 0, -1 })
    {
        ObjStore store;
        store.parseImage (138, imageOf (138, startingRecords()), maximumId);
        store.replaceObject (id, BankImageBuilder::namedRecord ("Nowhere", 50));
        expectSameAsRebuilt (store, 138, startingRecords(), "id " + std::to_string (id));
        EXPECT_FALSE (store.isChanged()) << id;
    }
}

TEST (ObjStoreReplace, ARunOfReplacementsKeepsMatchingARebuild)
{
    // Growing and shrinking in turn reuses the room a bigger record left behind.
    auto records = startingRecords();
    ObjStore store;
    store.parseImage (155, imageOf (155, records), maximumId);

    // Id 1 goes from 60 bytes to 2000 and back to 60, id 6 from 30 to 5000 and back to 30.
    const std::pair<int, int> steps[] = { { 3, 900 }, { 1, 2000 }, { 3, 25 },  { 6, 5000 },
                                          { 1, 60 },  { 5, 0 },    { 2, 700 }, { 6, 30 } };
    int step = 0;
    for (const auto& [id, size] : steps)
    {
        const auto record = BankImageBuilder::namedRecord ("Step " + juce::String (step), size == 0 ? 20 : size,
                                                           (uint8_t) (0x20 + step));
        const auto stored = size == 0 ? juce::MemoryBlock() : record;
        store.replaceObject (id, stored);
        // The map keeps earlier steps, so an error left by one step also shows in the later
        // comparisons.
        records[id] = juce::MemoryBlock (stored);
        expectSameAsRebuilt (store, 155, records, "step " + std::to_string (step++));
    }
}
