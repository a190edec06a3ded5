/*
 * Turns single parameter values into display texts. Scaled values go straight to an entry of
 * ValueScales; numbered names are looked up in a constant table, and a number without a name falls
 * back to a numbered text or to the empty text, depending on the list.
 */
#include "ParDes.h"

#include <cstdio>
#include <cstring>

#include "ValueScales.h"

juce::String ParDes::noteName (int noteNumber)
{
    // Truncating division, as the instrument does: a negative remainder has no note name
    // and leaves only the octave ("-1" for -1 to -11).
    const int octave = noteNumber / 12 - 1;
    const int remainder = noteNumber % 12;

    char text[32];
    // The precision, one less than the length, drops the blank that ends each table name: 61 gives
    // remainder 1 and octave 4, and "C# " prints as "C#4".
    if (const char* name = NoteNameTable.row (remainder))
        std::snprintf (text, sizeof (text), "%.*s%d", (int) std::strlen (name) - 1, name, octave);
    else
        std::snprintf (text, sizeof (text), "%d", octave);
    return juce::String (text);
}

juce::String ParDes::keyRateText (int value) { return ValueScales::keyRate.text (value); }

juce::String ParDes::centsText (int value) { return ValueScales::cents.text (value); }

juce::String ParDes::msText (int value) { return ValueScales::milliseconds.text (value); }

juce::String ParDes::controlSourceName (int number)
{
    if (number == -1)
        return "NONE";
    // Tested before the lookup, so nothing above 181 shows a name or a MIDI number.
    if (number > 181)
        return {};
    if (const char* name = NumberedNames::controlSources.find (number))
        return name;
    return NumberText::decimal ("MIDI ", number, "");
}

juce::String ParDes::modSourceName (int number)
{
    if (number == -1 || number == 0)
        return "OFF";
    // Looked up before the limit of 132 below, so a named source above it still shows its name.
    if (const char* name = NumberedNames::modSources.find (number))
        return name;
    // Below -1 and the unnamed numbers of the controller range show as MIDI controllers.
    if (number <= 132)
        return NumberText::decimal ("MIDI ", number, "");
    return {};
}

juce::String ParDes::masterFxParamName (int parameterNumber)
{
    if (const char* name = NumberedNames::masterFxParams.find (parameterNumber))
        return name;
    return NumberText::decimal ("Index ", parameterNumber, "");
}

juce::String ParDes::stripParamName (int parameterNumber)
{
    // The lower bound is tested before the subtraction, so no negative row is asked for: 542 reads
    // row 42, 499 reads none.
    const char* name =
        parameterNumber < firstStripParam ? nullptr : StripParamNames.row (parameterNumber - firstStripParam);
    return name != nullptr ? juce::String (name) : juce::String();
}

juce::String ParDes::globalParamName (int parameterNumber)
{
    const char* name =
        parameterNumber < firstGlobalParam ? nullptr : GlobalParamNames.row (parameterNumber - firstGlobalParam);
    return name != nullptr ? juce::String (name) : juce::String();
}
