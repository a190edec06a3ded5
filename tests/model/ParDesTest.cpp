/*
 * Checks the functions that turn an instrument's integer values into display text, the name
 * tables, the number formatter and the colours of the popup menus. Most tests hand expectTexts a
 * ParDes function and a table of inputs with the exact text wanted, so a new case is one more row.
 * The rows sit on both sides of the points where a scale changes its step or a list of names ends,
 * and many tables add negative and extreme integers. No state is shared between the tests.
 */
#include <climits>

#include <gtest/gtest.h>

#include "model/ParDes.h"
#include "model/PopupLookAndFeel.h"
#include "model/ValueScales.h"

namespace
{
    struct TextCase
    {
        int value;
        const char* expected;
    };

    // Takes a plain function pointer, so it fits only functions of one int that return a
    // juce::String. EXPECT_EQ lets the remaining rows run after a mismatch, and the message names
    // the function and the input, since the line number is the same for all rows.
    void expectTexts (juce::String (*function) (int), std::initializer_list<TextCase> cases, const char* what)
    {
        for (const auto& c : cases)
            EXPECT_EQ (function (c.value), juce::String (c.expected)) << what << " of " << c.value;
    }
} // namespace

// The note is the remainder by 12 and the octave is the quotient less 1, both truncated toward
// zero as C++ divides. 1295 gives quotient 107 and remainder 11, hence B106; -13 gives quotient -1
// and remainder -1, hence a bare -2. INT_MIN / 12 is -178956970, and less 1 that is the last row.
TEST (ParDesText, NoteNamesTruncateTowardZeroAndHaveNoUpperLimit)
{
    expectTexts (&ParDes::noteName,
                 { { 0, "C-1" },
                   { 1, "C#-1" },
                   { 11, "B-1" },
                   { 12, "C0" },
                   { 60, "C4" },
                   { 127, "G9" },
                   { 128, "G#9" },
                   { 1295, "B106" },
                   { -12, "C-2" },
                   { -13, "-2" },
                   // a negative remainder has no note name: only the octave is left
                   { -1, "-1" },
                   { -11, "-1" },
                   { INT_MIN, "-178956971" } },
                 "noteName");
}

// The step grows from piece to piece: 0.2 up to value 20, about 0.3 up to 23, 0.5 up to 31, 1 up
// to 47, 2 up to 59. The same shape then returns ten times larger every 39 values: 23, 62 and 101
// give 6, 60 and 600. Above 127 the text is empty, but below 0 the first piece simply runs on: 1 +
// 0.2 * -6 = -0.2.
TEST (ParDesText, KeyRatesFollowEachPieceOfTheScale)
{
    expectTexts (&ParDes::keyRateText, { { 0, "1.0 Key/s" },      { 20, "5.0 Key/s" },     { 21, "5.3 Key/s" },
                                         { 22, "5.6 Key/s" },     { 23, "6.0 Key/s" },     { 31, "10.0 Key/s" },
                                         { 32, "11.0 Key/s" },    { 47, "26.0 Key/s" },    { 48, "28.0 Key/s" },
                                         { 59, "50.0 Key/s" },    { 60, "53.0 Key/s" },    { 61, "56.0 Key/s" },
                                         { 62, "60.0 Key/s" },    { 70, "100.0 Key/s" },   { 71, "110.0 Key/s" },
                                         { 86, "260.0 Key/s" },   { 87, "280.0 Key/s" },   { 98, "500.0 Key/s" },
                                         { 99, "530.0 Key/s" },   { 100, "560.0 Key/s" },  { 101, "600.0 Key/s" },
                                         { 109, "1000.0 Key/s" }, { 110, "1100.0 Key/s" }, { 125, "2600.0 Key/s" },
                                         { 126, "2800.0 Key/s" }, { 127, "3000.0 Key/s" }, { 128, "" },
                                         { INT_MAX, "" },         { -5, "0.0 Key/s" },     { -6, "-0.2 Key/s" } },
                 "keyRateText");
}

// The negative side has pieces of its own and must not be computed by flipping the sign: 20 gives
// 22 but -20 gives -20, and 35 gives 55 but -35 gives -50, while 55 and -55 do agree. The positive
// side ends in an empty text at 124; the negative side has no such end. Its last piece fits 500 v
// + 54300: -123 gives -7200, and INT_MIN gives -1073741824000 + 54300 = -1073741769700, which
// needs 64 bits.
TEST (ParDesText, CentsAreNotMirroredAroundZero)
{
    expectTexts (&ParDes::centsText,
                 { { 0, "0 ct" },
                   { 19, "19 ct" },
                   { 20, "22 ct" },
                   { 34, "50 ct" },
                   { 35, "55 ct" },
                   { 46, "110 ct" },
                   { 47, "120 ct" },
                   { 55, "200 ct" },
                   { 56, "220 ct" },
                   { 65, "400 ct" },
                   { 66, "450 ct" },
                   { 77, "1000 ct" },
                   { 78, "1100 ct" },
                   { 117, "5000 ct" },
                   { 118, "5300 ct" },
                   { 119, "5500 ct" },
                   { 120, "6000 ct" },
                   { 121, "6500 ct" },
                   { 122, "6700 ct" },
                   { 123, "7200 ct" },
                   { 124, "" },
                   { -19, "-19 ct" },
                   { -20, "-20 ct" },
                   { -21, "-22 ct" },
                   { -34, "-48 ct" },
                   { -35, "-50 ct" },
                   { -44, "-95 ct" },
                   { -45, "-100 ct" },
                   { -54, "-190 ct" },
                   { -55, "-200 ct" },
                   { -64, "-380 ct" },
                   { -65, "-400 ct" },
                   { -76, "-950 ct" },
                   { -77, "-1000 ct" },
                   { -117, "-5000 ct" },
                   { -118, "-5300 ct" },
                   { -119, "-5200 ct" },
                   { -123, "-7200 ct" },
                   // 500 v overflows 32 bits here; the text must still be the true product
                   { INT_MIN, "-1073741769700 ct" } },
                 "centsText");
}

// Up to 100 the text is a tenth of the value, without a trailing ".0", so 10 reads "1 mS". From
// there the step is 1 up to 190 and then 2: 191 gives 102 and 255 gives 100 + 65 * 2 = 230. Values
// outside 0 to 255 give an empty text.
TEST (ParDesText, MillisecondsUseTheShortFormBelowTen)
{
    expectTexts (&ParDes::msText,
                 { { 0, "0 mS" },
                   { 1, "0.1 mS" },
                   { 3, "0.3 mS" },
                   { 10, "1 mS" },
                   { 99, "9.9 mS" },
                   { 100, "10 mS" },
                   { 189, "99 mS" },
                   { 190, "100 mS" },
                   { 191, "102 mS" },
                   { 255, "230 mS" },
                   { 256, "" },
                   { -1, "" } },
                 "msText");
}

// Only -1 means no source; any other negative tested falls through to the numbered form, down to
// INT_MIN. Controllers without a name of their own are numbered too, while 182, just past the last
// name, gives an empty text.
TEST (ParDesText, ControlSourcesNameControllersAndInstrumentDestinations)
{
    expectTexts (&ParDes::controlSourceName,
                 { { -1, "NONE" },
                   { -2, "MIDI -2" },
                   { -5, "MIDI -5" },
                   { 0, "Bank" },
                   { 3, "MIDI 3" },
                   { 32, "Bank MSB" },
                   { 65, "MIDI 65" },
                   { 127, "Mono OFF" },
                   { 128, "Pitch" },
                   { 163, "Unused" },
                   { 167, "Unused" },
                   { 169, "Vux Mutes" },
                   { 178, "Shift Key Num+Vel" },
                   { 181, "ChIntKey" },
                   { 182, "" },
                   { INT_MIN, "MIDI -2147483648" } },
                 "controlSourceName");
}

// Here -1 and 0 both read OFF, whereas controlSourceName gives NONE and Bank for them. The names
// stop at 132 and resume at 252, and the gap between gives an empty text. The odd spellings are
// compared character by character, so tidying one in the table fails this test.
TEST (ParDesText, ModulationSourcesKeepTheInstrumentsSpelling)
{
    expectTexts (&ParDes::modSourceName,
                 { { -1, "OFF" },
                   { 0, "OFF" },
                   { -2, "MIDI -2" },
                   { 1, "Mod Wheel" },
                   { 3, "MIDI 3" },
                   { 50, "~BCkl4" },
                   { 51, "A CLk2" },
                   { 59, "~ Bckl" },
                   { 127, "ON" },
                   { 132, "GHiKey" },
                   { 133, "" },
                   { 251, "" },
                   { 252, "Roll Off" },
                   { 254, "Slider 5 + Sw 5" },
                   { 255, "Soft Pd+ MW" },
                   { 256, "" } },
                 "modSourceName");
}

// The named numbers have a hole: 214 lies after Mute and before Program No., and shows its index
// just as numbers beyond either end do. The fallback is never empty here, unlike in the two
// functions of the next test.
TEST (ParDesText, MasterFxParametersOutsideTheListShowTheirIndex)
{
    expectTexts (&ParDes::masterFxParamName,
                 { { 200, "Insert" },
                   { 203, "AUX 1 FXC" },
                   { 213, "Mute" },
                   { 214, "Index 214" },
                   { 217, "Program No." },
                   { 218, "Index 218" },
                   { 199, "Index 199" },
                   { 7, "Index 7" },
                   { -1, "Index -1" } },
                 "masterFxParamName");
}

// Strip parameters run from 500 to 542 and global ones from 400 to 410, which matches the 43 and
// 11 rows the table test below expects. The extreme integers check that taking the first number
// off the input does not land on a row.
TEST (ParDesText, ParameterNameTablesCoverOnlyTheirOwnNumbers)
{
    expectTexts (&ParDes::stripParamName,
                 { { 499, "" },
                   { 500, "EQ In/Out" },
                   { 515, "Cmp In/Out" },
                   { 542, "EQ-Cmp Mode" },
                   { 543, "" },
                   { 399, "" },
                   { INT_MIN, "" },
                   { INT_MAX, "" } },
                 "stripParamName");
    expectTexts (
        &ParDes::globalParamName,
        { { 399, "" }, { 400, "Playing Mode" }, { 410, "RFU Multi" }, { 411, "" }, { 543, "" }, { INT_MIN, "" } },
        "globalParamName");
}

TEST (ParDesText, NameTablesHaveTheirRowCountsAndNoRowPastTheEnd)
{
    struct TableCase
    {
        // A reference, so that the checks run on the program's own table and not on a copy.
        const NameTable& table;
        int rows;
        const char* first;
        const char* last;
    };
    // The first and last names pin both ends of each table, so a row inserted or dropped shows up
    // in the count and a shifted end in the names. The one-letter notes carry a padding space here
    // that noteName does not show.
    const TableCase tables[] = {
        { ParDes::NoteNameTable, 12, "C ", "B " },
        { ParDes::TriggerModeNames, 11, "-----", "Stop Wait" },
        { ParDes::CurveNames, 9, "Linear", "Rvrs Crossfade" },
        { ParDes::AlternateNames, 13, "OFF", "Constant" },
        { ParDes::MidiRoutingNames, 7, "LOCAL", "USB_MIDI+MIDI+LOCAL" },
        { ParDes::GlobalParamNames, 11, "Playing Mode", "RFU Multi" },
        { ParDes::StripParamNames, 43, "EQ In/Out", "EQ-Cmp Mode" },
        { ParDes::ArpLatchNames, 10, "Keys", "1NoteAutoHi" },
        { ParDes::ArpOrderNames, 9, "Played", "Simultaneous" },
        { ParDes::ArpShiftLimitNames, 7, "Stop", "Float Bipolar" },
        { ParDes::ArpVelocityNames, 24, "First", "MissNotes9" },
    };
    for (const auto& t : tables)
    {
        // Stops the test on a wrong count, because the checks below take t.rows - 1 for the last
        // row and t.rows for the first index past the end.
        ASSERT_EQ (t.table.size, t.rows) << t.first;
        EXPECT_STREQ (t.table.row (0), t.first);
        EXPECT_STREQ (t.table.row (t.rows - 1), t.last);
        // Callers get a null pointer, not an empty string, for an index outside the table on
        // either side, so they must test for it before making text of the row.
        EXPECT_EQ (t.table.row (t.rows), nullptr) << t.first;
        EXPECT_EQ (t.table.row (-1), nullptr) << t.first;
    }
}

// A small negative value that rounds to zero would print as "-0.0" with plain formatting. The sign
// has to be judged after rounding: -0.04 loses it, while -0.05000001 rounds to -0.1 and keeps it.
TEST (NumberText, NumbersRoundingToZeroCarryNoSign)
{
    EXPECT_EQ (NumberText::fixed (-0.04, 1), "0.0");
    EXPECT_EQ (NumberText::fixed (-0.0, 1), "0.0");
    EXPECT_EQ (NumberText::fixed (-0.05000001, 1), "-0.1");
    EXPECT_EQ (NumberText::fixed (5.25, 1), "5.2") << "nearest of the double, which lies below 5.25";
    EXPECT_EQ (NumberText::shortForm (-0.0), "0");
    // This is what 3 * 0.1 gives in doubles; the short form keeps six significant digits, which
    // hides the error and also rounds the next number to a whole one.
    EXPECT_EQ (NumberText::shortForm (0.30000000000000004), "0.3");
    EXPECT_EQ (NumberText::shortForm (123456.7), "123457");
    // The cast comes before the minus sign, because negating INT_MIN as an int overflows. The
    // result is one more than an int can hold, so decimal has to take 64 bits.
    EXPECT_EQ (NumberText::decimal ("L: ", -(juce::int64) INT_MIN, ""), "L: 2147483648");
}

TEST (PopupLook, MenusAreWhiteOnBlackWithAGreyHighlight)
{
    // The caller owns the look. The colours are ARGB, so the leading ff makes each of them opaque.
    auto look = createPopupLookAndFeel();
    ASSERT_NE (look, nullptr);
    EXPECT_EQ (look->findColour (juce::PopupMenu::backgroundColourId), juce::Colour (0xff000000));
    EXPECT_EQ (look->findColour (juce::PopupMenu::textColourId), juce::Colour (0xffffffff));
    EXPECT_EQ (look->findColour (juce::PopupMenu::headerTextColourId), juce::Colour (0xffffffff));
    EXPECT_EQ (look->findColour (juce::PopupMenu::highlightedBackgroundColourId), juce::Colour (0xff808080));
    EXPECT_EQ (look->findColour (juce::PopupMenu::highlightedTextColourId), juce::Colour (0xffffffff));
}
