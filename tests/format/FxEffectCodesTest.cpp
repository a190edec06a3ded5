/*
 * Pins the effect code table: its size and layout, the lookup by preset id, the sorting of codes
 * into families and the list of ids that have a code. The last test checks that list against the
 * lookup, id by id.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "format/FxEffectCodes.h"

TEST (FxEffectCodes, TableIsTheInstrumentsBlock)
{
    const auto& table = FxEffectCodes::table();
    // 6004 bytes are 1501 codes of four characters, for ids 0 to 1500, so id 350 starts at byte
    // 1400.
    ASSERT_EQ (table.size(), 6004u);
    EXPECT_EQ (std::string (table.begin() + 4 * 350, table.begin() + 4 * 351), "EQ  ");

    const std::pair<int, const char*> cases[] = { { 0, "" },       { 1, "Rvrb" },   { 3, "GRvb" }, { 15, "Rvrb" },
                                                  { 16, "" },      { 150, "Dly" },  { 252, "" },   { 297, "Roto" },
                                                  { 580, "Vuxa" }, { 600, "Reso" }, { 1500, "" },  { 1501, "" },
                                                  { -1, "" } };
    for (const auto& [id, code] : cases)
        EXPECT_EQ (FxEffectCodes::codeFor (id), code) << id;
}

TEST (FxEffectCodes, FamiliesOfCodes)
{
    // A family's number is its bit in the result: families 1 and 14 together give 2 + 16384 =
    // 16386.
    EXPECT_EQ (FxEffectCodes::familiesOf ("CDRv"), (1u << 0) | (1u << 1)) << "Reverb and Chorus";
    EXPECT_EQ (FxEffectCodes::familiesOf ("Pchr"), (1u << 1) | (1u << 14)) << "Chorus and Pitcher";
    for (const char* code : { "Vocl", "Roto", "Mod", "Reso", "" })
        EXPECT_EQ (FxEffectCodes::familiesOf (code), 0u) << code;
    EXPECT_STREQ (FxEffectCodes::familyName (8), "Echo");
    EXPECT_STREQ (FxEffectCodes::familyName (16), "EQ");
}

TEST (FxEffectCodes, PresetIdsWithCodeAreExactlyTheNonBlankOnes)
{
    const auto& ids = FxEffectCodes::presetIdsWithCode();
    ASSERT_FALSE (ids.empty());
    EXPECT_EQ (ids.front(), 1);
    EXPECT_EQ (ids.back(), 600);
    size_t next = 0;
    for (int id = 0; id < FxEffectCodes::presetCount; ++id)
    {
        // The index moves on when its entry matches, so a repeated or out-of-order id would hold
        // it there and leave it short of the list's size.
        const bool listed = next < ids.size() && ids[next] == id;
        EXPECT_EQ (listed, !FxEffectCodes::codeFor (id).empty()) << id;
        next += listed ? 1 : 0;
    }
    EXPECT_EQ (next, ids.size()) << "ascending, each id once";
}
