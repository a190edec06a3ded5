/*
 * Exercises ObjStore on small banks made by BankImageBuilder: finding records by their tags,
 * reading names, categories and bytes, listing ids, and replacing records in the image. The
 * fixture holds one store, and its parse helper loads an image into it, sometimes several times in
 * a test, so a later parse has to replace the earlier index. Expected numbers follow from the
 * record sizes given to the builder plus the tag bytes of the type. The free helpers for category
 * names and block text are tested without a store.
 */
#include <gtest/gtest.h>

#include "model/ObjStore.h"
#include "support/BankImageBuilder.h"

namespace
{
    juce::MemoryBlock recordOf (const juce::String& name, int size, uint8_t filler)
    {
        return BankImageBuilder::namedRecord (name, size, filler);
    }

    // Hex text makes a failed comparison print the bytes; a group size of 0 leaves out the spaces
    // between them.
    juce::String bytesToString (const juce::MemoryBlock& block)
    {
        return juce::String::toHexString (block.getData(), (int) block.getSize(), 0);
    }
} // namespace

// ObjStore is non-copyable; tests build each store in place through this fixture.
class ObjStoreTest : public ::testing::Test
{
protected:
    // The maximum bounds the id table, so a test that looks at ids near or beyond the limit passes
    // its own.
    void parse (int typeCode, const juce::MemoryBlock& image, int maximumId = 20)
    {
        store.parseImage (typeCode, image, maximumId);
    }

    ObjStore store;
};

TEST_F (ObjStoreTest, FindsEveryRecordIncludingTheLastOfTheImage)
{
    struct Case
    {
        int typeCode;
        int tagBytes;
    };
    // The raw span counts tag bytes along with the record: for the 60-byte object 2 it is 108 with
    // type 138 and 88 with type 133.
    for (const auto& c : { Case{ 138, 48 }, Case{ 133, 28 } })
    {
        const auto image = BankImageBuilder (c.typeCode)
                               .object (1, recordOf ("One", 100, 1))
                               .object (2, recordOf ("Two", 60, 2))
                               .object (3, recordOf ("Three", 30, 3))
                               .build();
        parse (c.typeCode, image);

        EXPECT_EQ (store.objectSize (1), 100) << c.typeCode;
        EXPECT_EQ (store.objectSize (2), 60) << c.typeCode;
        EXPECT_EQ (store.objectSize (3), 30) << "the last object keeps its size: " << c.typeCode;
        EXPECT_EQ (store.rawSpan (2), 60 + c.tagBytes);
        // An id without tags has size -1, which sets it apart from an empty slot, whose size is 0.
        EXPECT_EQ (store.objectSize (4), -1);
        EXPECT_EQ (bytesToString (store.extractObject (3)), bytesToString (recordOf ("Three", 30, 3)));
        EXPECT_EQ (store.listIds (4, 0), juce::Array<int> ({ 1, 2, 3 }));
    }
}

TEST_F (ObjStoreTest, RecordOffsetsPointPastTheTags)
{
    const auto image = BankImageBuilder (138).object (1, recordOf ("A", 40, 7)).build();
    parse (138, image);
    // The bank's opening tag takes 10 bytes. Type 138 then has 14 + 10 bytes of tags before the
    // record, which puts it at 34; type 133 has just the 14, which puts it at 24.
    EXPECT_EQ (store.offsetOf (1), 10 + 14 + 10);

    parse (133, BankImageBuilder (133).object (1, recordOf ("A", 40, 7)).build());
    EXPECT_EQ (store.offsetOf (1), 10 + 14);
}

TEST_F (ObjStoreTest, AnEmptySlotIsAbsentButCanBeFilled)
{
    const auto image = BankImageBuilder (138)
                           .object (1, recordOf ("Kept", 80, 1))
                           .emptySlots (2, 2)
                           .object (3, recordOf ("After", 50, 3))
                           .build();
    parse (138, image);

    EXPECT_EQ (store.objectSize (2), 0);
    EXPECT_TRUE (store.extractObject (2).isEmpty());
    EXPECT_EQ (store.listIds (4, 0), juce::Array<int> ({ 1, 3 }));
    EXPECT_EQ (store.bankName (2), "");

    // Taken before the edit, because filling slot 2 moves everything behind it: its record grows
    // from 0 to 64 bytes, so object 3 moves by 64.
    const int offsetOfThree = store.offsetOf (3);
    store.replaceObject (2, recordOf ("Received", 64, 9));

    EXPECT_EQ (store.objectSize (2), 64);
    // Names come back at the full 20 characters of the name field, with the padding spaces kept.
    EXPECT_EQ (store.objectName (2), "Received            ");
    EXPECT_EQ (store.offsetOf (3), offsetOfThree + 64);
    EXPECT_EQ (store.objectName (3), "After               ");
    EXPECT_EQ (store.getImageSize(), image.getSize() + 64);
}

TEST_F (ObjStoreTest, ReplacingMovesLaterOffsetsAndRemovesTheOldRecord)
{
    const auto image = BankImageBuilder (133)
                           .object (1, recordOf ("First", 100, 1))
                           .raw ("junk between objects")
                           .object (3, recordOf ("Third", 40, 3))
                           .object (4, recordOf ("Last", 30, 4))
                           .build();
    parse (133, image);
    // Offset 0 marks an id that was not found. The replacement below must not add its shift to
    // this value, or the id would seem to be present.
    ASSERT_EQ (store.offsetOf (2), 0);
    const int offsetOfThree = store.offsetOf (3);

    // Growing from 100 to 150 bytes moves the later records by 50, and the junk between the
    // objects moves along with them.
    store.replaceObject (1, recordOf ("Bigger", 150, 5));
    EXPECT_EQ (store.offsetOf (2), 0) << "an absent id stays absent";
    EXPECT_EQ (store.offsetOf (3), offsetOfThree + 50);
    EXPECT_EQ (store.objectName (3), "Third               ");

    // Replacing the last object takes its whole old record out of the image.
    const auto before = store.getImageSize();
    store.replaceObject (4, recordOf ("Shorter", 26, 6));
    EXPECT_EQ (store.getImageSize(), before - 30 + 26);
    EXPECT_EQ (bytesToString (store.extractObject (4)), bytesToString (recordOf ("Shorter", 26, 6)));

    // The image still ends with the last object's own tags and the bank's end tag.
    juce::String tail;
    // The last 24 bytes are the 14 of the object's closing tag and the 10 of the bank's end tag.
    store.withImage ([&] (const ByteView& img)
                     { tail = juce::String (reinterpret_cast<const char*> (img.getData()) + img.getSize() - 24, 24); });
    EXPECT_EQ (tail, "<KeyM*Dat*0004<KeyM*Bank");
}

TEST_F (ObjStoreTest, ReplacingAnIdWithoutATagChangesNothing)
{
    const auto image = BankImageBuilder (138).object (1, recordOf ("One", 40, 1)).build();
    parse (138, image, 10);

    // Id 5 is within the maximum of 10 but has no tags; 11 and 99 are above the maximum, and 0 and
    // -1 are below the first record.
    for (const int id : { 0, 5, 11, 99, -1 })
    {
        store.replaceObject (id, recordOf ("Nope", 30, 2));
        EXPECT_EQ (store.getImageSize(), image.getSize()) << id;
    }
    EXPECT_EQ (store.objectSize (1), 40);
}

TEST_F (ObjStoreTest, AMissingBeginTagLeavesItsNeighboursPresent)
{
    // Id 6 is left out between 5 and 7. The failed search for it must not use up the tag of 7, or
    // the ids after the gap would be lost too.
    BankImageBuilder builder (149);
    for (int id = 1; id <= 5; ++id)
        builder.object (id, BankImageBuilder::namedRecord ("", 24, (uint8_t) id));
    for (int id = 7; id <= 8; ++id)
        builder.object (id, BankImageBuilder::namedRecord ("", 24, (uint8_t) id));
    parse (149, builder.build());

    for (const int id : { 1, 4, 5, 7, 8 })
        EXPECT_EQ (store.objectSize (id), 24) << id;
    EXPECT_EQ (store.offsetOf (6), 0);
    EXPECT_LT (store.objectSize (6), 0);
    EXPECT_EQ (store.listIds (4, 0), juce::Array<int> ({ 1, 2, 3, 4, 5, 7, 8 }));
}

TEST_F (ObjStoreTest, ImagesWithoutTagsHoldNoObjects)
{
    // The third text holds pieces that resemble a tag without forming a whole one, so a match on
    // part of a tag would show up as an object.
    for (const juce::String text : { "", "plain text, no tags at all", "Prog*Dat*>00x1 Prog*Dat*>" })
    {
        parse (138, juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()), 8191);
        EXPECT_TRUE (store.listIds (4, 0).isEmpty()) << text;
        EXPECT_EQ (store.listIds (0, 0).size(), 8192) << "mode 0 lists every id of the table";
        EXPECT_TRUE (store.extractObject (1).isEmpty());
    }
}

TEST_F (ObjStoreTest, TagsAreFoundOnlyInAscendingOrder)
{
    // A stray tag of id 2 before id 1 is passed over: each search resumes after the last hit.
    const auto image = BankImageBuilder (133)
                           .object (2, recordOf ("Stray", 30, 1))
                           .object (1, recordOf ("One", 40, 2))
                           .object (2, recordOf ("Two", 50, 3))
                           .build();
    // The search for id 1 passes the stray tag of 2 and stops at the 40-byte record. The search
    // for id 2 goes on from there, so it finds the 50-byte record and not the stray one.
    parse (133, image);
    EXPECT_EQ (store.objectName (1), "One                 ");
    EXPECT_EQ (store.objectName (2), "Two                 ");
}

TEST_F (ObjStoreTest, NamesKeepOnlyPrintableBytes)
{
    auto record = recordOf ("Ab", 40, 0x41);
    auto* bytes = static_cast<uint8_t*> (record.getData());
    bytes[2] = 0;    // a zero in the middle is skipped, not a terminator
    bytes[3] = 0xE9; // bytes 128-255 are left out
    bytes[4] = 'c';
    parse (138, BankImageBuilder (138).object (1, record).build());

    // Two of the 20 name bytes are dropped, which leaves 18 characters: "Abc" and 15 spaces.
    EXPECT_EQ (store.objectName (1), "Abc               ");
    EXPECT_EQ (store.bankName (1), "Abc               ");
}

TEST_F (ObjStoreTest, PresenceThresholdsDifferByOperation)
{
    // Sizes around the thresholds: listing needs 21 bytes, extracting 24, naming 25.
    BankImageBuilder builder (133);
    // The array gives ids 1 to 5 these sizes. Id 1 is too short to be listed, 3 is listed but
    // extracts as empty, 4 extracts but has no name, and 5 passes all three thresholds.
    const int sizes[] = { 20, 21, 23, 24, 25 };
    for (int i = 0; i < 5; ++i)
        builder.namedObject (i + 1, "N", sizes[i]);
    parse (133, builder.build());

    EXPECT_EQ (store.listIds (4, 0), juce::Array<int> ({ 2, 3, 4, 5 }));
    EXPECT_TRUE (store.extractObject (3).isEmpty());
    EXPECT_EQ (store.extractObject (4).getSize(), 24u);
    EXPECT_EQ (store.objectName (4), "");
    EXPECT_EQ (store.objectName (5), "N                   ");
    // The record has 20 bytes, too few to be listed, but with type 133 its tags bring the raw span
    // to 48, enough for this read.
    EXPECT_EQ (store.readObjectBytes (1, 0, 20).getSize(), 20u) << "byte reads test the raw span";
    EXPECT_TRUE (store.readObjectBytes (5, 100, 20).isEmpty()) << "never past the image";
}

TEST_F (ObjStoreTest, CategoriesOfPrograms)
{
    // The category is the signed byte at offset 30 of the record.
    auto withCategory = [] (int category)
    {
        auto record = BankImageBuilder::namedRecord ("P", 64, 0);
        static_cast<int8_t*> (record.getData())[30] = (int8_t) category;
        return record;
    };
    // Slot 4 has tags and no bytes, while 5 to 10 have no tags at all; neither kind has a category
    // byte to read, and both count as category 0.
    parse (138,
           BankImageBuilder (138)
               .object (1, withCategory (8))
               .object (2, withCategory (0))
               .object (3, withCategory (8))
               .emptySlots (4, 4)
               .build(),
           10);

    EXPECT_EQ (store.categoryName (1), "GUITAR/BASS");
    EXPECT_EQ (store.categoryName (2), "-----------");
    EXPECT_EQ (store.listIds (2, 8), juce::Array<int> ({ 1, 3 }));
    EXPECT_EQ (store.listIds (2, 0), juce::Array<int> ({ 0, 2, 4, 5, 6, 7, 8, 9, 10 }))
        << "category 0 also lists id 0, empty and absent ids";

    // The record carries the same category byte 8 as before, so it is the type code alone that
    // makes the name empty.
    parse (155, BankImageBuilder (155).object (1, withCategory (8)).build());
    EXPECT_EQ (store.categoryName (1), "") << "only program stores have category names";
}

TEST (ProgramCategoryName, NamesAndNumbers)
{
    // The names end at 11. Values outside the list, negative ones included, come back as their
    // decimal digits.
    const std::pair<int, const char*> cases[] = {
        { 0, "-----------" }, { 1, "PIANO" }, { 2, "E. PIANO" }, { 5, "STRINGS/PAD" }, { 8, "GUITAR/BASS" },
        { 11, "FM" },         { 12, "12" },   { -3, "-3" },      { 127, "127" },
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ (programCategoryName (value), text) << value;
}

TEST_F (ObjStoreTest, ListModes)
{
    // The empty slots run to 132, past the maximum of 127, and must not appear in the lists.
    parse (103, BankImageBuilder (103).namedObject (1, "Just", 44).emptySlots (2, 132).build(), 127);
    EXPECT_TRUE (store.listIds (3, 0).isEmpty());
    EXPECT_TRUE (store.listIds (5, 0).isEmpty());
    EXPECT_TRUE (store.listIds (1, 7).isEmpty());
    EXPECT_TRUE (store.listIds (1, 1).isEmpty()) << "no user range below 4096 ids";
    EXPECT_EQ (store.listIds (1, 0), juce::Array<int> ({ 1 }));

    // Mode 1 splits the ids at 4096: second argument 0 gives the present ids below it and 1 those
    // from it upwards. Slots 4097 to 4100 are empty and so are left out.
    BankImageBuilder builder (138);
    builder.namedObject (1, "Factory", 60).emptySlots (2, 4095).namedObject (4096, "User", 60).emptySlots (4097, 4100);
    parse (138, builder.build(), 8191);
    EXPECT_EQ (store.listIds (1, 0), juce::Array<int> ({ 1 }));
    EXPECT_EQ (store.listIds (1, 1), juce::Array<int> ({ 4096 }));
    // Argument 100 lists the upper range whether or not the ids are present: 4096 to 8192 with
    // both ends counted is 4097 ids.
    EXPECT_EQ (store.listIds (1, 100).size(), 8192 - 4096 + 1);
    EXPECT_EQ (store.listIds (0, 0).getLast(), 8192);
}

TEST (BlockHelpers, BlockTextSkipsALeadingControlByte)
{
    const auto block = [] (std::initializer_list<uint8_t> bytes)
    { return juce::MemoryBlock (std::data (bytes), bytes.size()); };
    // The leading control byte does not count towards the length: the text starts one byte later
    // and still takes three bytes. The 0xC0 below is skipped in the same way, after which 'X', 0
    // and 'Y' are the three bytes, and the zero is dropped.
    EXPECT_EQ (blockText (block ({ 0x05, 'A', 'B', 'C' }), 0, 3), "ABC");
    EXPECT_EQ (blockText (block ({ 'A', 'B', 'C' }), 0, 3), "ABC");
    EXPECT_EQ (blockText (block ({ 0xC0, 'X', 0, 'Y' }), 0, 3), "XY");
    EXPECT_EQ (blockText (block ({ 'A', 'B' }), 0, 0), "");
    EXPECT_EQ (blockText (block ({ 'A', 'B' }), 0, 10), "AB") << "never reads past the block";

    EXPECT_EQ (copyBlockRange (block ({ 1, 2, 3, 4 }), 1, 2).getSize(), 2u);
    // A length of 0 or an empty source gives an empty block.
    EXPECT_TRUE (copyBlockRange (block ({ 1, 2 }), 0, 0).isEmpty());
    EXPECT_TRUE (copyBlockRange ({}, 0, 3).isEmpty());
}
