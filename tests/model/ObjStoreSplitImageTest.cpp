/*
 * Parses one image of 40 objects as a single block, as two adjoining pieces and from a stream, and
 * expects matching results.
 */
#include <gtest/gtest.h>

#include "model/ObjStore.h"
#include "support/BankImageBuilder.h"

TEST (BytePairScan, AStoreReadFromPiecesOrAStreamMatchesOneBlock)
{
    BankImageBuilder builder (138);
    for (int id = 1; id <= 40; ++id)
        builder.namedObject (id, "Program " + juce::String (id), 30 + id * 7, (uint8_t) id);
    const auto image = builder.build();

    ObjStore whole;
    whole.parseImage (138, image, 100);

    const auto* bytes = static_cast<const char*> (image.getData());
    // The cuts at 5 and 24 fall before the first record, which starts at 34, so a tag may be split
    // between pieces.
    for (const size_t split : { (size_t) 5, (size_t) 24, image.getSize() / 2, image.getSize() - 3 })
    {
        ObjStore pieced;
        pieced.parseImage (138, { { bytes, split }, { bytes + split, image.getSize() - split } }, 100);
        // Id 41 has no tags and must be absent either way.
        for (int id = 1; id <= 41; ++id)
            ASSERT_EQ (pieced.offsetOf (id), whole.offsetOf (id)) << "split " << split << " id " << id;
    }

    juce::MemoryInputStream stream (image, false);
    ObjStore streamed;
    ASSERT_TRUE (streamed.parseImage (138, stream, 100));
    EXPECT_EQ (streamed.listIds (4, 0), whole.listIds (4, 0));
    EXPECT_EQ (streamed.extractObject (40), whole.extractObject (40));
}
