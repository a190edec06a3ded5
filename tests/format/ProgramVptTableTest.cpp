/*
 * Tests finding, reading and writing the table of 4-byte rows that stands behind a program's list
 * of named entries. Its place is not fixed: it depends on the layer count and on the length of the
 * entries before it. The programs built here have counted-up row bytes, so a wrong start shows as
 * wrong row values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "format/ProgramVpt.h"

namespace
{
    namespace PL = ProgramLayout;

    // A program of the given layers whose block holds one named entry (text "Ab") and a table
    // whose count word is countWord, with rows 1 2 3 4, 5 6 7 8, ...
    std::vector<uint8_t> programWith (int layers, int countWord, int rows)
    {
        const int block = PL::vptStart (layers);
        // The block is a 4-byte head, one entry of 10 bytes (8 and a text of 2), a 4-byte table
        // head and 4 bytes for each row.
        std::vector<uint8_t> p ((size_t) (block + 4 + 10 + 4 + 4 * rows), 0);
        p[60] = (uint8_t) layers;
        p[(size_t) block + 3] = 1;     // one named entry
        p[(size_t) block + 4 + 7] = 2; // its text length
        const size_t table = (size_t) block + 4 + 10;
        p[table + 1] = 3;
        // The count goes in high byte first and is independent of rows, so a program can claim
        // more rows than it holds.
        p[table + 2] = (uint8_t) (countWord >> 8);
        p[table + 3] = (uint8_t) countWord;
        for (int i = 0; i < 4 * rows; ++i)
            p[table + 4 + (size_t) i] = (uint8_t) (i + 1);
        return p;
    }

    ByteView viewOf (const std::vector<uint8_t>& p) { return { p.data(), (int64_t) p.size() }; }
} // namespace

TEST (ProgramVptTable, StartsBehindTheNamedListWhereTheLayersEnd)
{
    struct Case
    {
        int layers;
        int64_t table;
    };
    // 32 layers leave out the zero byte behind the last layer: one byte earlier than the rule.
    for (const auto& c :
         { Case{ 0, 250 + 14 }, Case{ 1, 568 + 14 }, Case{ 31, 250 + 318 * 31 + 14 }, Case{ 32, 10425 + 14 } })
    {
        const auto p = programWith (c.layers, 4, 4);
        EXPECT_EQ (ProgramVpt::tableStart (viewOf (p)), c.table) << c.layers;
        EXPECT_EQ (ProgramVpt::tableRows (viewOf (p)), 4) << c.layers;
        // Rows count from 0, so row 1 holds the bytes 5 to 8.
        const auto row = ProgramVpt::tableRow (viewOf (p), 1);
        EXPECT_EQ (row.destination, 5);
        EXPECT_EQ (row.parameterId, 6);
        EXPECT_EQ (row.value, 7);
        EXPECT_EQ (row.controller, 8);
    }
}

TEST (ProgramVptTable, ACountWithItsTopBitSetNamesNoRow)
{
    EXPECT_EQ (ProgramVpt::tableRows (viewOf (programWith (1, 0x8004, 4))), 0);
    // The count is reported as stored, 261, although only 4 rows follow.
    EXPECT_EQ (ProgramVpt::tableRows (viewOf (programWith (1, 0x0105, 4))), 0x105);
    EXPECT_EQ (ProgramVpt::tableRows (ByteView()), 0);
}

TEST (ProgramVptTable, WritesOneFieldOfARowAndNothingOutside)
{
    auto p = programWith (32, 4, 4);
    const auto before = p;
    ASSERT_TRUE (ProgramVpt::writeTableField (p.data(), (int64_t) p.size(), 2, PL::VptTable::value, -1));
    // Row 2 lies 4 + 2 * 4 bytes behind the table's start, and value is the third byte of a row;
    // -1 is stored there as FF.
    const auto at = (size_t) ProgramVpt::tableStart (viewOf (p)) + 4 + 8 + 2;
    for (size_t i = 0; i < p.size(); ++i)
        EXPECT_EQ (p[i], i == at ? 0xFF : before[i]) << i;

    EXPECT_FALSE (ProgramVpt::writeTableField (p.data(), (int64_t) p.size(), 4, PL::VptTable::controller, 1));
    EXPECT_FALSE (ProgramVpt::writeTableField (p.data(), (int64_t) p.size(), -1, PL::VptTable::value, 1));
    // With the one written byte put back, the data must equal its first state, so the refused
    // writes for rows 4 and -1 changed nothing either.
    p[at] = before[at];
    EXPECT_EQ (p, before);
}
