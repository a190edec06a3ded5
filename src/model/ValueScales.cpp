// The instrument's numeric display scales, as data: each is a list of linear pieces and,
// for some, fixed texts that the instrument shows where its own rounding differs.

#include "ValueScales.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace
{
    // Drops the sign of a text whose digits are all zero ("-0.0", "-0").
    const char* withoutNegativeZero (const char* text)
    {
        if (text[0] != '-')
            return text;
        for (const char* c = text + 1; *c != 0; ++c)
            if (*c >= '1' && *c <= '9')
                return text;
        // Skips the sign in place: the result points into the caller's buffer and must be used
        // while that buffer lives. "-0.05" keeps its sign because the scan met the 5.
        return text + 1;
    }

    constexpr int lowest = INT_MIN;

    // Where a piece's origin is the value before its first, base is that earlier value's number:
    // 31 gives 6.0 + 0.5 * 8 = 10.0, and 32 gives 10.0 + 1.0 * 1 = 11.0. Values above 127 have no
    // piece and give the empty text.
    constexpr ScaleSegment keyRateSegments[] = {
        { lowest, 20, 1.0, 0.2, 0, 1 },      { 21, 22, 5.0, 0.3, 20, 1 },       { 23, 31, 6.0, 0.5, 23, 1 },
        { 32, 47, 10.0, 1.0, 31, 1 },        { 48, 59, 26.0, 2.0, 47, 1 },      { 60, 61, 53.0, 3.0, 60, 1 },
        { 62, 70, 60.0, 5.0, 62, 1 },        { 71, 86, 100.0, 10.0, 70, 1 },    { 87, 98, 280.0, 20.0, 87, 1 },
        { 99, 100, 530.0, 30.0, 99, 1 },     { 101, 109, 600.0, 50.0, 101, 1 }, { 110, 125, 1100.0, 100.0, 110, 1 },
        { 126, 127, 2800.0, 200.0, 126, 1 },
    };

    // The two halves are not mirror images: the instrument's negative steps start one value later.
    constexpr ScaleSegment centsSegments[] = {
        { lowest, -119, 54300, 500, 0, 0 }, { -118, -118, -5300, 0, 0, 0 }, { -117, -77, 6700, 100, 0, 0 },
        { -76, -65, 2850, 50, 0, 0 },       { -64, -55, 900, 20, 0, 0 },    { -54, -45, 350, 10, 0, 0 },
        { -44, -35, 125, 5, 0, 0 },         { -34, -20, 20, 2, 0, 0 },      { -19, 19, 0, 1, 0, 0 },
        { 20, 34, -18, 2, 0, 0 },           { 35, 46, -120, 5, 0, 0 },      { 47, 55, -350, 10, 0, 0 },
        { 56, 65, -900, 20, 0, 0 },         { 66, 77, -2850, 50, 0, 0 },    { 78, 117, -6700, 100, 0, 0 },
        { 118, 118, 5300, 0, 0, 0 },        { 119, 119, 5500, 0, 0, 0 },    { 120, 120, 6000, 0, 0, 0 },
        { 121, 121, 6500, 0, 0, 0 },        { 122, 122, 6700, 0, 0, 0 },    { 123, 123, 7200, 0, 0, 0 },
    };

    // The steps widen while the pieces meet: 99 shows 9.9, 100 shows 10, 189 shows 99, 190 shows
    // 100 and 255 shows 230.
    constexpr ScaleSegment millisecondSegments[] = {
        { 0, 99, 0.0, 0.1, 0, 0 },
        { 100, 189, 10.0, 1.0, 100, 0 },
        { 190, 255, 100.0, 2.0, 190, 0 },
    };

    // Steps back between 102 (144) and 103 (140), as the instrument does.
    constexpr ScaleSegment envelopeTimeSegments[] = {
        { 0, 60, 0, 1, 0, 0 },         { 61, 102, -60, 2, 0, 0 },      { 103, 175, -375, 5, 0, 0 },
        { 176, 225, -1250, 10, 0, 0 }, { 226, 245, -10250, 50, 0, 0 }, { 246, 255, -22500, 100, 0, 0 },
    };

    // Rows for values 0 to 24, whose uneven steps fit no linear piece. The segments take over at
    // 25: an added text would hide the segment's number for 25, a removed one would leave 24
    // empty.
    constexpr const char* smallNumberTexts[] = { "0.010", "0.010", "0.011", "0.013", "0.014", "0.015", "0.015",
                                                 "0.016", "0.018", "0.019", "0.020", "0.021", "0.024", "0.025",
                                                 "0.028", "0.030", "0.031", "0.034", "0.035", "0.038", "0.040",
                                                 "0.041", "0.044", "0.045", "0.048" };

    constexpr ScaleSegment smallNumberSegments[] = {
        { 25, 34, 0.05, 0.005, 25, 3 },
        { 35, 44, 0.1, 0.01, 35, 2 },
        { 45, 59, 0.2, 0.02, 45, 2 },
        { 60, 151, 0.5, 0.05, 60, 2 },
    };

    // Stand for values 85 to 89. They carry ":1" themselves because the unit is not added to fixed
    // texts, and "INF" stays without it.
    constexpr const char* ratioTexts[] = { "20.0:1", "30.0:1", "50.0:1", "100.0:1", "INF" };

    constexpr ScaleSegment ratioSegments[] = {
        { 0, 39, 1.0, 0.1, 0, 0 },
        { 40, 64, 5.0, 0.2, 40, 0 },
        { 65, 84, 10.0, 0.5, 65, 0 },
    };

    // Values -2 to 127; from -1 on the equal-tempered frequency of MIDI note value + 12.
    constexpr int frequencies[] = {
        14,    15,    16,    17,    18,    19,    21,    22,    23,    24,    26,    28,    29,    31,    33,
        35,    37,    39,    41,    44,    46,    49,    52,    55,    58,    62,    65,    69,    73,    78,
        82,    87,    92,    98,    104,   110,   117,   123,   131,   139,   147,   156,   165,   175,   185,
        196,   208,   220,   233,   247,   262,   277,   294,   311,   330,   349,   370,   392,   415,   440,
        466,   494,   523,   554,   587,   622,   659,   698,   740,   784,   831,   880,   932,   988,   1047,
        1109,  1175,  1245,  1319,  1397,  1480,  1568,  1661,  1760,  1865,  1976,  2093,  2217,  2349,  2489,
        2637,  2794,  2960,  3136,  3322,  3520,  3729,  3951,  4186,  4435,  4699,  4978,  5274,  5588,  5920,
        6272,  6645,  7040,  7459,  7902,  8372,  8870,  9397,  9956,  10548, 11175, 11840, 12544, 13290, 14080,
        14917, 15804, 16744, 17740, 18795, 19912, 21096, 22351, 23680, 25088,
    };
    // Row 0 belongs to -2, so value 57 reads row 59, 440 Hz.
    constexpr int firstFrequencyValue = -2;
    // -2 to 127 is 130 values; a lost or added number would shift the frequencies after it.
    static_assert (std::size (frequencies) == 130);

    template <std::size_t N> constexpr int countOf (const ScaleSegment (&)[N]) { return (int) N; }

    juce::String joined (const char* number, const char* unit)
    {
        char text[96];
        // The sign is dropped before the unit is joined on, and the precisions cap the text at 60
        // + 30 bytes, within the 96 of the buffer.
        std::snprintf (text, sizeof (text), "%.60s%.30s", withoutNegativeZero (number), unit);
        return juce::String (text);
    }
} // namespace

juce::String NumberText::decimal (juce::int64 value) { return juce::String (value); }

juce::String NumberText::decimal (const char* prefix, juce::int64 value, const char* unit)
{
    char text[96];
    std::snprintf (text, sizeof (text), "%.40s%lld%.40s", prefix, (long long) value, unit);
    // Prefix and unit may hold UTF-8, which the plain char constructor of juce::String does not
    // decode.
    return juce::String (juce::CharPointer_UTF8 (text));
}

juce::String NumberText::fixed (double value, int decimals)
{
    char number[64];
    std::snprintf (number, sizeof (number), "%.*f", juce::jlimit (0, 9, decimals), value);
    // printf keeps the sign of a number that rounds to zero: -0.04 with one decimal is written
    // "-0.0" and leaves here as "0.0".
    return juce::String (withoutNegativeZero (number));
}

juce::String NumberText::shortForm (double value)
{
    char number[64];
    // Six digits hide binary rounding: 0.1 * 3 is slightly above 0.3 in double and still gives
    // "0.3". From a million up the form turns to an exponent, as in "1e+06".
    std::snprintf (number, sizeof (number), "%.6g", value);
    return juce::String (withoutNegativeZero (number));
}

// Fixed texts win over segments, and the first segment that contains the value ends the search.
// envelopeTime for 200 uses the piece 176 to 225: -1250 + 10 * 200 = 750, shown as "750 mS".
juce::String DisplayScale::text (int value) const
{
    // 64-bit, so that the subtraction cannot overflow for extreme values; without fixed texts the
    // size is 0 and the null table is not read.
    const auto fixedRow = (juce::int64) value - fixedFirst;
    if (fixedRow >= 0 && fixedRow < fixedTexts.size)
        return juce::String (fixedTexts.texts[fixedRow]);

    for (int i = 0; i < segmentCount; ++i)
    {
        const auto& segment = segments[i];
        if (value < segment.first || value > segment.last)
            continue;

        // Both are made double before subtracting, as INT_MIN minus a positive origin would
        // overflow an int.
        double number = segment.base + segment.step * ((double) value - (double) segment.origin);
        if (singlePrecision)
            number = (double) (float) number;

        char digits[64];
        switch (form)
        {
            case Form::plain: std::snprintf (digits, sizeof (digits), "%lld", (long long) std::llround (number)); break;
            case Form::fixed:
                std::snprintf (digits, sizeof (digits), "%.*f", juce::jlimit (0, 9, segment.decimals), number);
                break;
            case Form::shortForm: std::snprintf (digits, sizeof (digits), "%.6g", number); break;
        }
        return joined (digits, unit);
    }
    return {};
}

const DisplayScale ValueScales::keyRate{ keyRateSegments, countOf (keyRateSegments), DisplayScale::Form::fixed,
                                         " Key/s" };
const DisplayScale ValueScales::cents{ centsSegments, countOf (centsSegments), DisplayScale::Form::plain, " ct" };
const DisplayScale ValueScales::milliseconds{ millisecondSegments, countOf (millisecondSegments),
                                              DisplayScale::Form::shortForm, " mS" };
const DisplayScale ValueScales::envelopeTime{ envelopeTimeSegments, countOf (envelopeTimeSegments),
                                              DisplayScale::Form::plain, " mS" };
const DisplayScale ValueScales::smallNumber{ smallNumberSegments,
                                             countOf (smallNumberSegments),
                                             DisplayScale::Form::fixed,
                                             "",
                                             true,
                                             0,
                                             makeNameTable (smallNumberTexts) };
// 85 follows directly on the last segment: 84 shows "19.5:1" and 85 the fixed "20.0:1".
const DisplayScale ValueScales::ratio{
    ratioSegments, countOf (ratioSegments), DisplayScale::Form::shortForm, ":1", false, 85, makeNameTable (ratioTexts)
};

int ValueScales::frequencyHz (int value) noexcept
{
    const auto index = (juce::int64) value - firstFrequencyValue;
    if (index >= 0 && index < (juce::int64) std::size (frequencies))
        return frequencies[index];
    // The values just below the table share 8 Hz; 128 and up, and -21 and down, give 0.
    return value >= -20 && value <= -3 ? 8 : 0;
}
