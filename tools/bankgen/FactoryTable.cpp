/*
 * Holds the fixed facts of the ten banks in one static table and derives id lists and record space
 * from it. Building and checking both start from these numbers, so a change here alters what is
 * produced as well as what is accepted.
 */
#include "FactoryTable.h"

#include "BankImageAssembler.h"

#include <stdexcept>
#include <string>

namespace bankgen
{

    // Entries follow the field order of FactoryLayout: type, image bytes, listed ids, record
    // count, record ids, smallest and largest record, files, index file. The vector is built on
    // the first call and lives until the program ends, so callers may keep pointers to its
    // elements. File sizes must add up to the image: 9000000 + 9286018 = 18286018 for type 155.
    const std::vector<FactoryLayout>& factoryLayouts()
    {
        // Setups come as two files: the program embeds the image in two parts and joins them.
        static const std::vector<FactoryLayout> layouts = {
            { 138,
              5806078,
              { { 1, 8192 } },
              1524,
              { 1, 2047 },
              1577,
              11950,
              { { "programs.bin", 5806078 } },
              "programs.index" },
            { 155,
              18286018,
              { { 1, 8191 } },
              825,
              { 1, 2047 },
              8452,
              31224,
              { { "setups_a.bin", 9000000 }, { "setups_b.bin", 9286018 } },
              "setups.index" },
            { 156,
              2322342,
              { { 1, 8192 } },
              2797,
              { 1, 4085 },
              408,
              1241,
              { { "fxchains.bin", 2322342 } },
              "fxchains.index" },
            { 133,
              756120,
              { { 1, 8192 } },
              919,
              { 1, 3651 },
              52,
              4656,
              { { "keymaps.bin", 756120 } },
              "keymaps.index" },
            { 103, 4508, { { 1, 132 } }, 18, { 1, 18 }, 44, 44, { { "inttables.bin", 4508 } }, "inttables.index" },
            { 163,
              234444,
              { { 1, 8192 } },
              132,
              { 1, 200 },
              28,
              76,
              { { "shiftpatterns.bin", 234444 } },
              "shiftpatterns.index" },
            { 164,
              234920,
              { { 1, 8192 } },
              123,
              { 1, 238 },
              28,
              76,
              { { "velpatterns.bin", 234920 } },
              "velpatterns.index" },
            { 168, 254328, { { 1, 8192 } }, 187, { 1, 200 }, 96, 288, { { "arps.bin", 254328 } }, "arps.index" },
            { 112,
              4599276,
              { { 1, 8192 } },
              853,
              { 1, 1256 },
              3764,
              57132,
              { { "songs.bin", 4599276 } },
              "songs.index" },
            { 149,
              5428,
              { { 1, 28 }, { 101, 176 } },
              104,
              { 1, 176 },
              24,
              24,
              { { "algorithms.bin", 5428 } },
              "algorithms.index" },
        };
        return layouts;
    }

    const FactoryLayout& factoryLayoutFor (int typeCode)
    {
        for (const auto& layout : factoryLayouts())
            if (layout.typeCode == typeCode)
                return layout;

        throw std::logic_error ("no factory layout for type " + std::to_string (typeCode));
    }

    // The ascending order comes from the table, not from a sort, so ranges must be listed in order
    // and must not overlap. Type 149 gives 28 + 76 = 104 ids; 29 to 100 are absent.
    std::vector<int> tagIdList (const FactoryLayout& layout)
    {
        std::vector<int> ids;

        for (const auto& range : layout.tagIds)
            for (int id = range.first; id <= range.last; ++id)
                ids.push_back (id);

        return ids;
    }

    // Signed arithmetic lets an image too small for its tags give a negative number instead of
    // wrapping round. For type 103, 18 records of 44 bytes need 792, so the tags must account for
    // 4508 - 792 = 3716 bytes.
    std::int64_t recordBytesTotal (const FactoryLayout& layout)
    {
        const auto& format = bankFormatFor (layout.typeCode);
        const auto idCount = (std::int64_t) tagIdList (layout).size();
        return (std::int64_t) layout.imageBytes - (std::int64_t) (BankImage::headTagLength + BankImage::tailTagLength) -
               idCount * (std::int64_t) BankImage::tagBytesPerObject (format);
    }

} // namespace bankgen
