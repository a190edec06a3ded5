#include <gtest/gtest.h>

#include <vector>

#include "format/RecordText.h"

TEST (RecordText, NamesKeepTheirReadersCharactersAndSkipTheRest)
{
    // Zeros, a control byte, DEL and two high bytes among the letters; the field runs past the end.
    const std::vector<uint8_t> bytes{ 'A', 0, 'b', 0x07, ' ', 0x7F, 0xE9, 0x80, 'z' };
    const ByteView view (bytes.data(), (int64_t) bytes.size());
    const auto field = textField ("", 0, 12);

    struct Case
    {
        RecordText::Characters kept;
        std::string text;
    };
    const Case cases[] = {
        { RecordText::Characters::ascii, "Ab\x07 \x7Fz" },
        { RecordText::Characters::printable, "Ab z" },
        { RecordText::Characters::latin1, "Ab\x07 \x7F\xE9\x80z" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (RecordText::name (view, 0, field, c.kept), c.text) << (int) c.kept;

    // The record name is the first 20 bytes, from the given base.
    EXPECT_EQ (RecordText::name (view, 2), "b\x07 \x7Fz");
    EXPECT_EQ (RecordText::name (ByteView()), "");
}

TEST (RecordText, ProgramCategoriesNameTheirElevenValuesAndNone)
{
    EXPECT_STREQ (RecordText::programCategory (0), "-----------");
    EXPECT_STREQ (RecordText::programCategory (1), "PIANO");
    EXPECT_STREQ (RecordText::programCategory (11), "FM");
    EXPECT_EQ (RecordText::programCategory (12), nullptr);
    EXPECT_EQ (RecordText::programCategory (-1), nullptr);
}
