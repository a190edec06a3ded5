/*
 * Pins the text that ParDes::formatCode3xx gives for display codes from 300 to 399, with related
 * codes grouped in one test. Every test but the last hands a table of code, value and expected
 * text to a shared helper, which formats each row and compares the strings. The last runs plain
 * loops over lists of codes, and the frequency test adds a loop that checks its table against a
 * formula. Rows sit around the values where a code changes its step, its decimals or its wording,
 * and just outside its range, because codes differ in what they do there. The tests share no state
 * and can run in any order.
 */
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "model/ParDes.h"

namespace
{
    // Filled by position from the brace lists below, so the member order is part of every table:
    // swapping code and value would still compile and quietly test something else.
    struct CodeCase
    {
        int code;
        int value;
        const char* expected;
    };

    // The braced rows live until the call's full expression ends, so the list can be walked here
    // without copying it.
    void expectCodeTexts (std::initializer_list<CodeCase> cases)
    {
        // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row. The
        // streamed code and value identify the row, since failures from all the tables point at
        // this same statement.
        for (const auto& c : cases)
            EXPECT_EQ (ParDes::formatCode3xx (c.code, c.value), juce::String (c.expected))
                << "code " << c.code << " value " << c.value;
    }
} // namespace

TEST (ValueTexts3xx, MasterAndTimeCodes)
{
    // Codes 303 and 304 give 0 and 1 names and then fit tenths of a millisecond: 2 is 0.2 mS, 100
    // is 10 mS. Code 307 changes step on the way up: 1 ms to value 60, 2 ms to 102 (60 + 42 x 2 =
    // 144), 5 ms from 140 at 103 (140 + 72 x 5 = 500 at 175), 10 ms to 225, 50 ms to 245, 100 ms
    // to 255. The text drops from 144 to 140 at 103, so a formula that only rises fails here.
    expectCodeTexts ({
        { 303, 0, "MASTER" },
        { 303, 1, "MULTI" },
        { 303, 2, "0.2 mS" },
        { 303, -1, "" },
        { 304, 0, "EQ=>Compressor" },
        { 304, 1, "Compressor=>EQ" },
        { 304, 100, "10 mS" },
        { 305, 0, "Master FX Enabled" },
        { 305, 1, "Master FX Bypassed" },
        { 305, 256, "" },
        { 306, 0, "0 mS" },
        { 306, 255, "230 mS" },
        { 307, -1, "" },
        { 307, 0, "0 mS" },
        { 307, 60, "60 mS" },
        { 307, 61, "62 mS" },
        { 307, 102, "144 mS" },
        { 307, 103, "140 mS" },
        { 307, 175, "500 mS" },
        { 307, 176, "510 mS" },
        { 307, 225, "1000 mS" },
        { 307, 226, "1050 mS" },
        { 307, 245, "2000 mS" },
        { 307, 246, "2100 mS" },
        { 307, 255, "3000 mS" },
        { 307, 256, "" },
    });
}

TEST (ValueTexts3xx, SmallNumbersUseTheInstrumentsRounding)
{
    // From 25 on the steps are regular: 0.005 to 34, 0.01 to 44, 0.02 to 59 and 0.05 to 151, so
    // 151 is 0.50 + 91 x 0.05 = 5.05. Three decimals give way to two at 35. Below 25 the rounding
    // is uneven, with 0 and 1 sharing 0.010.
    expectCodeTexts ({
        { 308, -1, "" },
        { 308, 0, "0.010" },
        { 308, 1, "0.010" },
        { 308, 2, "0.011" },
        { 308, 24, "0.048" },
        { 308, 25, "0.050" },
        { 308, 26, "0.055" },
        { 308, 34, "0.095" },
        { 308, 35, "0.10" },
        { 308, 44, "0.19" },
        { 308, 45, "0.20" },
        { 308, 59, "0.48" },
        { 308, 60, "0.50" },
        { 308, 61, "0.55" },
        { 308, 151, "5.05" },
        { 308, 152, "" },
        { 308, INT_MIN, "" },
    });
}

TEST (ValueTexts3xx, FrequenciesAreEqualTemperedNotesAboveTheInstrumentsLowEnd)
{
    // Value 57 is A at 440 Hz and 12 more doubles it, so 69 is 880 Hz. The rows hold 8 Hz from -20
    // to -3, and outside -20 to 127 the answer is 0 Hz.
    expectCodeTexts ({
        { 309, -21, "0 Hz" },
        { 309, -20, "8 Hz" },
        { 309, -3, "8 Hz" },
        { 309, -2, "14 Hz" },
        { 309, -1, "15 Hz" },
        { 309, 0, "16 Hz" },
        { 309, 9, "28 Hz" },
        { 309, 57, "440 Hz" },
        { 309, 69, "880 Hz" },
        { 309, 127, "25088 Hz" },
        { 309, 128, "0 Hz" },
        { 309, INT_MIN, "0 Hz" },
        { 309, INT_MAX, "0 Hz" },
    });

    // The table must agree with A = 440 Hz equal temperament over its whole range.
    for (int v = -1; v <= 127; ++v)
    {
        // Adding 0.5 before floor rounds to the nearest whole hertz. The loop starts at -1 because
        // the formula gives about 14.57 for -2, which would round to 15, while the table above
        // holds 14.
        const auto hz = (int) std::floor (440.0 * std::pow (2.0, (v - 57) / 12.0) + 0.5);
        EXPECT_EQ (ParDes::formatCode3xx (309, v), juce::String (hz) + " Hz") << v;
    }
}

TEST (ValueTexts3xx, RatiosDropTrailingZerosUntilTheFixedSteps)
{
    // The step grows with the ratio: 0.1 up to 39 (1 + 39 x 0.1 = 4.9), 0.2 up to 64, 0.5 up to
    // 84. Whole ratios lose their decimal there, as in 5:1 and 10:1, but the fixed steps from 85
    // to 88 keep it, as in 20.0:1.
    expectCodeTexts ({
        { 310, -1, "" },       { 310, 0, "1:1" },     { 310, 1, "1.1:1" },   { 310, 3, "1.3:1" },
        { 310, 10, "2:1" },    { 310, 39, "4.9:1" },  { 310, 40, "5:1" },    { 310, 41, "5.2:1" },
        { 310, 64, "9.8:1" },  { 310, 65, "10:1" },   { 310, 66, "10.5:1" }, { 310, 84, "19.5:1" },
        { 310, 85, "20.0:1" }, { 310, 86, "30.0:1" }, { 310, 87, "50.0:1" }, { 310, 88, "100.0:1" },
        { 310, 89, "INF" },    { 310, 90, "" },       { 310, INT_MAX, "" },  { 310, INT_MIN, "" },
    });
}

TEST (ValueTexts3xx, LevelsInHalfDecibelsWithWholeStepsAtTheBottom)
{
    // The level is half the value down to -96. From there to -127 each step is a whole decibel, so
    // -127 is -48 - 31 = -79.0. Only -128 is OFF: -129 is halved again to -64.5, and INT_MIN shows
    // that no lower limit applies.
    expectCodeTexts ({
        { 311, -129, "-64.5 dB" },
        { 311, -128, "OFF" },
        { 311, -127, "-79.0 dB" },
        { 311, -96, "-48.0 dB" },
        { 311, -95, "-47.5 dB" },
        { 311, -1, "-0.5 dB" },
        { 311, 0, "0.0 dB" },
        { 311, 1, "0.5 dB" },
        { 311, 127, "63.5 dB" },
        { 311, INT_MIN, "-1073741824.0 dB" },
    });
}

TEST (ValueTexts3xx, NamedChoicesAndTheirEmptyOutsiders)
{
    // Comparison is exact, so the trailing blank of "Zone Mutes " counts. Code 328 adds up flags:
    // 1 is LOCAL alone, and 7 = 4 + 2 + 1 joins three names with LOCAL last. Codes 365 and 385
    // treat -1 as the switched-on state.
    expectCodeTexts ({
        { 312, 0, "OUT" },
        { 312, 2, "RIGHT" },
        { 312, 3, "" },
        { 312, -1, "" },
        { 313, 0, "L+R" },
        { 313, 1, "LEFT" },
        { 313, 3, "" },
        { 314, 0, "(L + R) / 2" },
        { 314, 2, "RIGHT" },
        { 314, 3, "" },
        { 315, 0, "N" },
        { 315, 1, "(Y)" },
        { 315, 2, "Y" },
        { 315, -1, "" },
        { 317, 0, "Auto" },
        { 317, 2, "Sub" },
        { 317, 3, "" },
        { 320, 0, "Zone Mutes " },
        { 320, 1, "Vux Control" },
        { 320, 2, "Once" },
        { 320, 3, "" },
        { 321, 0, "None" },
        { 321, 1, "Forever" },
        { 321, 3, "" },
        { 327, 0, "" },
        { 327, 1, "Muted" },
        { 327, 2, "Active" },
        { 327, 3, "" },
        { 327, 4, "" },
        { 327, 5, "Solo + Muted" },
        { 327, 6, "Solo" },
        { 327, 7, "" },
        { 328, 0, "" },
        { 328, 1, "LOCAL" },
        { 328, 7, "USB_MIDI+MIDI+LOCAL" },
        { 328, 8, "" },
        { 328, -1, "" },
        { 329, 0, "---" },
        { 329, 3, "Ctl 0/32" },
        { 329, 4, "Nelvar" },
        { 329, 5, "" },
        { 332, -1, "" },
        { 332, 0, "OFF" },
        { 332, 2, "1 of 2" },
        { 332, 12, "Constant" },
        { 332, 13, "" },
        { 336, 0, "" },
        { 336, 1, "Linear" },
        { 336, 9, "Rvrs Crossfade" },
        { 336, 10, "" },
        { 357, -1, "" },
        { 357, 0, "-----" },
        { 357, 10, "Stop Wait" },
        { 357, 11, "" },
        { 365, 0, "OFF" },
        { 365, -1, "ON" },
        { 368, 0, "Internal" },
        { 368, 1, "External" },
        { 368, 2, "" },
        { 371, 2, "PRE" },
        { 371, 3, "" },
        { 372, 1, "One Shot" },
        { 373, 1, "Controller" },
        { 375, 0, "PRG" },
        { 375, 3, "" },
        { 385, 0, "Traditional" },
        { 385, 1, "Fixed" },
        { 385, -1, "Fixed" },
    });
}

TEST (ValueTexts3xx, ControllerAndModulationSources)
{
    // Value 181 still has a name under code 337 and 182 is just past it. Code 381 names 254 as
    // well but not 133, so a single upper bound cannot describe it.
    expectCodeTexts ({
        { 318, 0, "NO" },
        { 318, 1, "YES" },
        { 318, 2, "Breath" },
        { 318, -1, "NONE" },
        { 318, 182, "" },
        { 319, 0, "Bank" },
        { 319, -1, "NONE" },
        { 337, 181, "ChIntKey" },
        { 337, 182, "" },
        { 381, 0, "OFF" },
        { 381, 254, "Slider 5 + Sw 5" },
        { 381, 133, "" },
    });
}

TEST (ValueTexts3xx, CurveAndModeCodesWithPerKeySettings)
{
    // Negative values carry the special settings, but not the same ones: -1 is NONE for 339, OFF
    // for 382 and PER KEY for 383. Past the last name these codes fall back to the bare number,
    // except 380, which reads BPM at both -3 and 5.
    expectCodeTexts ({
        { 339, -5, "PER KEY" },
        { 339, -2, "PER KEY" },
        { 339, -1, "NONE" },
        { 339, 0, "Absolute" },
        { 339, 1, "Relative" },
        { 339, 2, "Compress" },
        { 339, 9, "Rvrs Crossfade" },
        { 339, 10, "10" },
        { 340, 0, "One Section" },
        { 340, 1, "Three Sections" },
        { 340, 2, "Compress" },
        { 340, -2, "PER KEY" },
        { 377, -2, "PER KEY" },
        { 377, -1, "NONE" },
        { 377, 0, "Momentary" },
        { 377, 1, "Linear" },
        { 377, 9, "Rvrs Crossfade" },
        { 377, 10, "10" },
        { 378, -2, "PER KEY" },
        { 378, 1, "Toggled" },
        { 378, 2, "2" },
        { 379, -1, "NONE" },
        { 379, 0, "OFF" },
        { 379, 1, "ON" },
        { 379, 2, "2" },
        { 382, -2, "PER KEY" },
        { 382, -1, "OFF" },
        { 382, 0, "MIDI CC" },
        { 382, 1, "Chord" },
        { 382, 2, "2" },
        { 383, -1, "PER KEY" },
        { 383, 0, "Both" },
        { 383, 1, "Only SW" },
        { 383, 2, "2" },
        { 384, -1, "PER KEY" },
        { 384, 0, "AUTO" },
        { 384, 1, "1" },
        { 380, -3, "BPM" },
        { 380, -2, "SEQUENCE" },
        { 380, -1, "MULTI" },
        { 380, 0, "EXTERNAL" },
        { 380, 5, "BPM" },
    });
}

TEST (ValueTexts3xx, NumbersWithUnitsPrefixesAndOffsets)
{
    // Code 324 shows value + 1, and INT_MAX must give 2147483648, so the sum needs a type wider
    // than int. Code 358 also adds one, but -1 means ALL, so -2 reads "-1".
    expectCodeTexts ({
        { 324, 0, "Channel 1" },  { 324, 15, "Channel 16" },
        { 324, -1, "Channel 0" }, { 324, INT_MAX, "Channel 2147483648" },
        { 330, -1, "NONE" },      { 330, -2, "-2" },
        { 330, 5, "5" },          { 331, -12, "-12 ST" },
        { 333, 50, "50%" },       { 366, -3, "-3%" },
        { 344, 0, "OFF" },        { 344, 3, "Arp 3" },
        { 344, -1, "Arp -1" },    { 352, -1, "PROG" },
        { 352, 0, "0 ST" },       { 353, -1, "PROG" },
        { 353, 7, "7 ct" },       { 354, -1, "NONE" },
        { 354, 0, "0" },          { 356, 16, "1/16" },
        { 358, -1, "ALL" },       { 358, 0, "1" },
        { 358, -2, "-1" },        { 359, 120, "120 bpm" },
        { 363, -1, "NONE" },      { 363, 60, "C4" },
        { 364, -1, "PRG" },       { 364, 3, "3" },
        { 370, 0, "AUTO" },       { 370, 4, "4" },
    });
}

TEST (ValueTexts3xx, SequenceAndMidiRoutingRanges)
{
    // Each block restarts its own count. In 355 the Arp number is value - 17, so 18 is Arp 1 and
    // 33 is Arp 16; in 376 the MIDI-only channel is value - 16, so 32 is 16 MIDI.
    expectCodeTexts ({
        { 355, -1, "" },
        { 355, 0, "First Available" },
        { 355, 1, "Riff 1" },
        { 355, 16, "Riff 16" },
        { 355, 17, "Main Seq." },
        { 355, 18, "Arp 1" },
        { 355, 33, "Arp 16" },
        { 355, 34, "First Riff Avl" },
        { 355, 35, "First Arp Avl" },
        { 355, 36, "" },
        { 376, INT_MIN, "None" },
        { 376, 0, "None" },
        { 376, 1, "1 Local + MIDI" },
        { 376, 16, "16 Local + MIDI" },
        { 376, 17, "1 MIDI" },
        { 376, 32, "16 MIDI" },
        { 376, 33, "Any Local + MIDI" },
        { 376, 34, "Any MIDI" },
        { 376, 35, "" },
    });
}

TEST (ValueTexts3xx, PlainAndEmptyCodes)
{
    for (const int code : { 300, 301, 302, 316, 322, 323, 325, 326, 334, 335, 345, 351, 360, 361, 362, 374, 386, 399 })
    {
        EXPECT_EQ (ParDes::formatCode3xx (code, -7), "-7") << code;
        // INT_MIN has no positive counterpart in an int, so a formatter that negated the value
        // before printing would fail here.
        EXPECT_EQ (ParDes::formatCode3xx (code, INT_MIN), "-2147483648") << code;
    }
    for (const int code : { 338, 341, 342, 343, 367, 369 })
        EXPECT_EQ (ParDes::formatCode3xx (code, 1), "") << code;
}
