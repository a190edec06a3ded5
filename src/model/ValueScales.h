#pragma once

#include <juce_core/juce_core.h>

#include "NameTables.h"

// The three number forms of display texts.
namespace NumberText
{
    // Base-10 integer, "-" for negatives, no leading zeros or blanks. 64-bit, so that offsets
    // and scale factors applied to any 32-bit value cannot overflow.
    juce::String decimal (juce::int64 value);

    // prefix, the decimal of value, then unit, built in one go.
    juce::String decimal (const char* prefix, juce::int64 value, const char* unit);

    // Fixed notation with exactly decimals digits after the point, rounded to nearest.
    // A value that rounds to zero is written without a sign ("0.0", never "-0.0").
    juce::String fixed (double value, int decimals);

    // General form with at most six significant digits, no trailing zeros and no point for
    // whole numbers ("0", "0.1", "10"). Never "-0".
    juce::String shortForm (double value);
} // namespace NumberText

// One linear piece of a display scale: for values first..last the shown number is
// base + step * (value - origin), computed in double precision.
struct ScaleSegment
{
    int first;
    int last;
    double base;
    double step;
    int origin;
    int decimals; // digits after the point, for scales in fixed form
};

// A piecewise-linear display scale: optional fixed texts for the values from fixedFirst on,
// then segments. A value that neither covers gives the empty text.
struct DisplayScale
{
    enum class Form
    {
        plain, // whole number
        fixed, // the segment's number of decimals
        shortForm
    };

    const ScaleSegment* segments;
    int segmentCount;
    Form form;
    const char* unit;             // follows every computed number (not the fixed texts)
    bool singlePrecision = false; // rounds the number to float before writing it
    int fixedFirst = 0;
    NameTable fixedTexts = { nullptr, 0 };

    juce::String text (int value) const;
};

namespace ValueScales
{
    extern const DisplayScale keyRate;      // " Key/s"
    extern const DisplayScale cents;        // " ct"
    extern const DisplayScale milliseconds; // " mS", 0 to 255
    extern const DisplayScale envelopeTime; // " mS", 0 to 255 up to 3 seconds
    extern const DisplayScale smallNumber;  // no unit, 0 to 151
    extern const DisplayScale ratio;        // ":1", 0 to 89

    // Whole hertz of the frequency scale: MIDI note value + 12 with A at 440 Hz for -1 to 127,
    // the instrument's own values below, 0 outside.
    int frequencyHz (int value) noexcept;
} // namespace ValueScales
