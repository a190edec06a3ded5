/*
 * Pins the text that QorClass::formatValue gives for a display code and a value. The tests up to
 * the three hundreds and the first object reference test use engines without banks, through tables
 * of code, value and expected text. The later ones load banks, first from user files written into
 * a temporary home and then from the factory content, and check that codes above 2000 find names
 * in the right bank. Values at the ends of the int range appear throughout, because the arithmetic
 * must not overflow there.
 */
#include <climits>

#include <gtest/gtest.h>

#include "model/QorClass.h"
#include "model/UserBankFiles.h"
#include "support/BankImageBuilder.h"
#include "support/TempHome.h"

namespace
{
    struct CodeCase
    {
        int code;
        int value;
        const char* expected;
    };

    // Codes below the object references read no bank, so an engine without banks will do.
    void expectTexts (std::initializer_list<CodeCase> cases)
    {
        const QorClass qor;
        for (const auto& c : cases)
            EXPECT_EQ (qor.formatValue (c.code, c.value), juce::String (c.expected))
                << "code " << c.code << " value " << c.value;
    }
} // namespace

// These codes have no wording of their own and show the plain decimal number, negative values
// included. Many lie in the gaps between codes with special texts, so a range drawn too wide would
// show here.
TEST (FormatValue, PlainNumberCodes)
{
    expectTexts ({
        { 0, -5, "-5" },
        { 0, 0, "0" },
        { 0, 127, "127" },
        { -7, 3, "3" },
        { INT_MIN, INT_MIN, "-2147483648" },
        { 99, INT_MAX, "2147483647" },
        { 100, -1, "-1" },
        { 102, 5, "5" },
        { 110, 5, "5" },
        { 133, 5, "5" },
        { 136, 9, "9" },
        { 199, 9, "9" },
        { 200, 4, "4" },
        { 215, 4, "4" },
        { 220, 4, "4" },
        { 241, 4, "4" },
        { 262, 4, "4" },
        { 264, 4, "4" },
        { 299, -4, "-4" },
        { 401, 7, "7" },
        { 499, -7, "-7" },
        { 503, 7, "7" },
        { 510, 7, "7" },
        { 514, 7, "7" },
        { 517, 7, "7" },
        { 520, 7, "7" },
        { 599, -7, "-7" },
    });
}

// These codes give an empty text whatever the value. 743 and 745 enclose the bank code 744, 776
// and 785 enclose the run from 777 to 784, and 2000 is the last code before the object references.
TEST (FormatValue, CodesThatShowNothing)
{
    for (const int code : { 112, 117, 123, 124, 125, 127, 202, 203, 205, 208, 216, 219, 221, 240,  242, 244,
                            246, 248, 250, 251, 253, 257, 258, 263, 600, 743, 745, 776, 785, 1000, 2000 })
        for (const int value : { INT_MIN, -1, 0, 1, 127, INT_MAX })
            EXPECT_EQ (QorClass().formatValue (code, value), "") << "code " << code << " value " << value;
}

// Code 107 takes the side from the sign and shows the distance from the centre; for INT_MIN that
// is 2147483648, which does not fit an int. Codes 118 and 119 subtract 96, so 1 gives -95 dB and
// 96 gives 0 dB, but 0 reads OFF instead of -96. Code 126 uses 0 and 1 for unit names and
// subtracts 96 from 2 on: 2 - 96 = -94.
TEST (FormatValue, LevelsPansAndUnits)
{
    expectTexts ({
        { 107, -64, "L: 64" },
        { 107, -1, "L: 1" },
        { 107, 0, "< 0 >" },
        { 107, 63, "R: 63" },
        { 107, INT_MIN, "L: 2147483648" },
        { 108, -3, "-3 dB" },
        { 108, 200, "200 dB" },
        { 109, 0, "OFF" },
        { 109, 1, "Marvolen 1" },
        { 109, 2, "Marvolen 2" },
        { 109, 3, "3 dB" },
        { 109, -1, "-1 dB" },
        { 118, 0, "OFF" },
        { 118, 1, "-95 dB" },
        { 118, 96, "0 dB" },
        { 118, 127, "31 dB" },
        { 118, -1, "-97 dB" },
        { 119, 0, "OFF" },
        { 119, 96, "0 dB" },
        { 118, INT_MIN, "-2147483744 dB" },
        { 126, 0, "dB" },
        { 126, 1, "%" },
        { 126, 2, "-94 dB" },
        { 126, 96, "0 dB" },
        { 207, -12, "-12 ST" },
        { 245, 6, "6 dB" },
        { 255, 0, "0 ST" },
        { 256, -50, "-50 ct" },
        { 509, 50, "50%" },
        { 512, 12, "12 ST" },
        { 780, 1, "1 ST" },
        { 781, -1, "-1 ct" },
        { 782, 100, "100%" },
        { 784, -6, "-6 dB" },
    });
}

// Values past the end of a table give an empty text, as 128 does for 103 and 106 and 124 for 104.
// Sources behave differently at the two ends: 181 still has a name under code 252 and 182 is empty
// under 214, while below zero -1 reads NONE and -2 becomes "MIDI -2".
TEST (FormatValue, RatesCentsAndSources)
{
    expectTexts ({
        { 103, 0, "1.0 Key/s" },   { 103, 128, "" },         { 104, 20, "22 ct" }, { 104, 124, "" },
        { 204, -119, "-5200 ct" }, { 254, 118, "5300 ct" },  { 259, 0, "0 ct" },   { 105, -1, "NONE" },
        { 105, 3, "MIDI 3" },      { 209, 1, "Mod Wheel" },  { 214, 182, "" },     { 243, 64, "Sustain" },
        { 249, -2, "MIDI -2" },    { 252, 181, "ChIntKey" }, { 106, 0, "Fixed" },  { 106, 1, "+MIDI" },
        { 106, 2, "1.4 Key/s" },   { 106, -1, "0.8 Key/s" }, { 106, 128, "" },
    });
}

// Two-way codes test for zero, not for one, so -1 and 5 read as the second choice. Lists differ
// outside their named values: 131 turns negative values into Switch and shows 3 as "2", one less
// than the value, while 400 shows the value itself.
TEST (FormatValue, SwitchesAndChoices)
{
    expectTexts ({
        { 120, 0, "Pre" },
        { 120, 1, "Post" },
        { 120, -1, "Post" },
        { 261, 0, "Pre" },
        { 261, 5, "Post" },
        { 121, 0, "A" },
        { 121, 1, "B" },
        { 122, 0, "OFF" },
        { 122, -1, "ON" },
        { 206, 0, "OFF" },
        { 260, 2, "ON" },
        { 500, 0, "OFF" },
        { 500, 1, "ON" },
        { 778, 0, "OFF" },
        { 778, 1, "ON" },
        { 134, 0, "Off" },
        { 134, 1, "On" },
        { 130, -1, "Current" },
        { 130, 0, "Auto" },
        { 130, 16, "Channel 16" },
        { 131, -1, "Switch" },
        { 131, 0, "Arp" },
        { 131, 1, "CC Sequencer" },
        { 131, 2, "Note/Chords" },
        { 131, 3, "2" },
        { 131, INT_MIN, "Switch" },
        { 135, -1, "Per Note" },
        { 135, 0, "Auto" },
        { 135, 1, "1" },
        { 400, -1, "-1" },
        { 400, 0, "NONE" },
        { 400, 1, "PROGRAM" },
        { 400, 2, "MULTI" },
        { 400, 3, "3" },
    });
}

// The octave is the value divided by 12, less 1, and the remainder picks the note: 61 is 5 times
// 12 plus 1, so C# in octave 4. INT_MAX leaves remainder 7, a G, in octave 178956970 - 1. Code 132
// puts a blank before the octave, 777 and 518 do not, and each of the three shows -1 in its own
// way.
TEST (FormatValue, NoteNamesWithAndWithoutTheBlank)
{
    expectTexts ({
        { 132, -1, "None" },
        { 132, 0, "C -1" },
        { 132, 60, "C 4" },
        { 132, 61, "C# 4" },
        { 132, 127, "G 9" },
        { 132, 128, "G# 9" },
        { 132, INT_MAX, "G 178956969" },
        { 777, 60, "C4" },
        { 777, -1, "-1" },
        { 777, 0, "C-1" },
        { 518, -1, "NONE" },
        { 518, 0, "C-1" },
        { 518, 127, "G9" },
    });
}

// Outside their lists, codes such as 501, 502, 506 and 511 give an empty text, but 513 and 519
// fall back to the number, and both show NONE for two neighbouring values. Code 515 reads System
// for everything tested below 20, where the tempo begins. Code 516 pads to two digits and lets
// longer numbers grow: 5 gives .05 and 100 gives .100.
TEST (FormatValue, ArpeggiatorSettings)
{
    expectTexts ({
        { 501, -1, "" },
        { 501, 0, "Keys" },
        { 501, 9, "1NoteAutoHi" },
        { 501, 10, "" },
        { 502, 0, "Played" },
        { 502, 8, "Simultaneous" },
        { 502, 9, "" },
        { 502, -1, "" },
        { 504, 16, "1/16" },
        { 505, -2, "" },
        { 505, -1, "Off" },
        { 505, 0, "Classic" },
        { 505, 1, "Step Sequencer" },
        { 505, 2, "" },
        { 506, 0, "Stop" },
        { 506, 6, "Float Bipolar" },
        { 506, 7, "" },
        { 507, 0, "Fixed" },
        { 507, 1, "Pattern" },
        { 508, 0, "Alg" },
        { 508, 1, "Pattern" },
        { 508, 2, "" },
        { 511, 0, "First" },
        { 511, 4, "MIDI 109" },
        { 511, 23, "MissNotes9" },
        { 511, 24, "" },
        { 511, -1, "" },
        { 513, -2, "-2" },
        { 513, -1, "NONE" },
        { 513, 0, "NONE" },
        { 513, 1, "Long-Short" },
        { 513, 4, "6 Short" },
        { 513, 7, "16 Short" },
        { 513, 8, "8" },
        { 515, 19, "System" },
        { 515, -1, "System" },
        { 515, 20, "20 bpm" },
        { 516, 0, ".00" },
        { 516, 5, ".05" },
        { 516, 9, ".09" },
        { 516, 10, ".10" },
        { 516, 100, ".100" },
        { 519, -1, "-1" },
        { 519, 0, "NONE" },
        { 519, 1, "NONE" },
        { 519, 2, "Any Beat" },
        { 519, 3, "3" },
    });
}

// Code 744 counts from zero and shows one more, so INT_MAX must be widened before the addition to
// give 2147483648. For 779 and 783 only -1 is a word, and 0 stays an ordinary number under 779.
TEST (FormatValue, BanksAndOffValues)
{
    expectTexts ({
        { 744, 0, "Bank 1" },
        { 744, -1, "Bank 0" },
        { 744, INT_MAX, "Bank 2147483648" },
        { 779, -1, "OFF" },
        { 779, 0, "0" },
        { 783, -1, "NONE" },
        { 783, 5, "5" },
    });
}

// Code 324 counts channels from zero, so 0 is Channel 1, unlike code 130, where 16 is Channel 16.
TEST (FormatValue, TheThreeHundredsAreTheSetupCodes)
{
    expectTexts (
        { { 300, 5, "5" }, { 309, 57, "440 Hz" }, { 310, 89, "INF" }, { 324, 0, "Channel 1" }, { 399, -3, "-3" } });
}

// The blank after the number stays even when no name follows it, and the name-only code 2101 is
// then left with nothing. Zero is NONE with or without a bank.
TEST (FormatValue, ObjectReferencesWithoutBanksShowTheNumberAlone)
{
    expectTexts ({ { 2100, 12, "12 " }, { 2101, 12, "" }, { 2800, 5, "5 " }, { 2100, 0, "NONE" } });
}

// Object references against banks with names we chose, read from the user's bank files.
class ObjectReferenceText : public ::testing::Test
{
protected:
    // The bank files have to be on disk before loadBank reads them, and the model objects have to
    // exist before that too. Ids differ from bank to bank, so a lookup in the wrong bank finds no
    // name or a different one. Ids 13 and 14 are listed without a record to test empty slots.
    void SetUp() override
    {
        writeBank (138, BankImageBuilder (138).namedObject (12, "Grand Piano", 300).emptySlots (13, 14));
        writeBank (156, BankImageBuilder (156).namedObject (3, "Hall Chain", 200));
        writeBank (163, BankImageBuilder (163).namedObject (4, "Shift Four", 100));
        writeBank (164, BankImageBuilder (164).namedObject (5, "Vel Five", 100));
        writeBank (103, BankImageBuilder (103).namedObject (6, "Just Major", 100));
        writeBank (133, BankImageBuilder (133).namedObject (7, "Split Map", 100));
        writeBank (155, BankImageBuilder (155).namedObject (8, "Stage Setup", 600));
        writeBank (168, BankImageBuilder (168).namedObject (1, "First Arp", 100).namedObject (2, "Second Arp", 100));

        qor.createModelObjects();
        for (const int type : { 138, 156, 163, 164, 103, 133, 155, 168 })
            qor.loadBank (type);
    }

    // The builder is a temporary in each call above and lives until the call returns, long enough
    // for build. A failed assertion here ends only this helper, not SetUp.
    static void writeBank (int typeCode, BankImageBuilder& builder)
    {
        const auto image = builder.build();
        auto file = UserBankFiles::fileFor (typeCode);
        file.getParentDirectory().createDirectory();
        ASSERT_TRUE (file.replaceWithData (image.getData(), image.getSize()));
    }

    // Bank names are 20 characters, padded with blanks.
    static juce::String padded (const char* name) { return juce::String (name).paddedRight (' ', 20); }

    // Declared before the engine so that the temporary home is there when the engine is built and
    // outlives it.
    TempHome home;
    QorClass qor;
};

// Within each hundred, 00 gives number and name and 01 the name alone, with its padding to 20
// characters kept. Only the 2100 group is shown to have a third code, 2102, which reads like 2100.
TEST_F (ObjectReferenceText, NumberAndNameOrNameAloneFromEachBank)
{
    const struct
    {
        int code;
        int value;
        juce::String expected;
    } cases[] = {
        { 2100, 12, "12 " + padded ("Grand Piano") },
        { 2101, 12, padded ("Grand Piano") },
        { 2102, 12, "12 " + padded ("Grand Piano") },
        { 2200, 3, "3 " + padded ("Hall Chain") },
        { 2201, 3, padded ("Hall Chain") },
        { 2400, 4, "4 " + padded ("Shift Four") },
        { 2401, 4, padded ("Shift Four") },
        { 2500, 5, "5 " + padded ("Vel Five") },
        { 2501, 5, padded ("Vel Five") },
        { 2600, 6, "6 " + padded ("Just Major") },
        { 2601, 6, padded ("Just Major") },
        { 2700, 7, "7 " + padded ("Split Map") },
        { 2701, 7, padded ("Split Map") },
        { 2800, 8, "8 " + padded ("Stage Setup") },
        { 2801, 8, padded ("Stage Setup") },
        { 2900, 2, "2 " + padded ("Second Arp") },
        { 2901, 2, padded ("Second Arp") },
        // the first arpeggiator preset is the one being edited, under its number-and-name code only
        { 2900, 1, "Edited Arp" },
        { 2901, 1, padded ("First Arp") },
    };
    for (const auto& c : cases)
        EXPECT_EQ (qor.formatValue (c.code, c.value), c.expected) << "code " << c.code << " value " << c.value;
}

// Zero and negative values mean that nothing is selected, and this holds even for codes that
// belong to no bank, such as 2001 or INT_MAX.
TEST_F (ObjectReferenceText, NothingSelectedShowsNone)
{
    for (const int code : { 2001, 2100, 2101, 2900, 2901, 2999, 3000, INT_MAX })
        for (const int value : { 0, -1, -3, INT_MIN })
            EXPECT_EQ (qor.formatValue (code, value), "NONE") << "code " << code << " value " << value;
}

// An empty slot, an id the bank lacks and one beyond its range all end the same way: number and
// blank, or an empty text for the name-only code. Id 5 does exist in bank 164, so a name for 2800
// would mean that the wrong bank was asked.
TEST_F (ObjectReferenceText, ObjectsTheBankDoesNotHoldHaveNoName)
{
    EXPECT_EQ (qor.formatValue (2100, 13), "13 ") << "an empty slot";
    EXPECT_EQ (qor.formatValue (2101, 13), "");
    EXPECT_EQ (qor.formatValue (2800, 5), "5 ") << "a setup the bank does not hold";
    EXPECT_EQ (qor.formatValue (2801, 5), "");
    EXPECT_EQ (qor.formatValue (2100, 9000), "9000 ") << "beyond the bank's range";
    EXPECT_EQ (qor.formatValue (2100, INT_MAX), "2147483647 ");
    EXPECT_EQ (qor.formatValue (2300, 1), "1 ") << "songs are never loaded";
    EXPECT_EQ (qor.formatValue (2301, 1), "");
}

// Id 7 has a name only in bank 133, whose codes 2700 and 2701 are not in this list, so any name
// here would come from a lookup these codes must not make. Code 2202 is among them although 2102
// does show a name.
TEST_F (ObjectReferenceText, OtherReferenceCodesShowTheNumberAlone)
{
    for (const int code : { 2001, 2099, 2103, 2150, 2202, 2999, 3000, 3001, 9900, INT_MAX })
        EXPECT_EQ (qor.formatValue (code, 7), "7 ") << code;
}

TEST_F (ObjectReferenceText, AReplacedObjectShowsItsNewName)
{
    // The record changes in the store after loadBank has run, so a name remembered from loading
    // would fail here.
    qor.fxChainBank->store.replaceObject (3, BankImageBuilder::namedRecord ("Plate Chain", 200));
    EXPECT_EQ (qor.formatValue (2200, 3), "3 " + padded ("Plate Chain"));
}

TEST (ObjectReferenceFactoryText, FactoryObjectsAreNamedFromTheirBanks)
{
    // The fresh home holds no user bank files, so loadBank has only the factory content to give.
    TempHome home;
    QorClass qor;
    qor.createModelObjects();
    const struct
    {
        int code;
        int typeCode;
    } references[] = { { 2100, 138 }, { 2200, 156 }, { 2400, 163 }, { 2500, 164 },
                       { 2600, 103 }, { 2700, 133 }, { 2800, 155 }, { 2900, 168 } };

    for (const auto& r : references)
    {
        qor.loadBank (r.typeCode);
        const auto& store = qor.bankFor (r.typeCode)->store;
        const auto ids = store.listIds (4, 0);
        ASSERT_FALSE (ids.isEmpty()) << r.typeCode;
        const int id = ids.getLast(); // the last one: never the edited arpeggiator
        const auto name = store.objectName (id);
        EXPECT_FALSE (name.isEmpty()) << r.typeCode;
        EXPECT_EQ (qor.formatValue (r.code, id), juce::String (id) + " " + name) << r.code;
        EXPECT_EQ (qor.formatValue (r.code + 1, id), name) << r.code + 1;
    }
}
