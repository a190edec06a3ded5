// The processor's host parameters: every control-map row by number, with its name, its
// normalised value and its value text, and the program's own road for a live change.

#include "DraxonAudioProcessor.h"

namespace
{
    constexpr int programNumberFormat = 2102;

    juce::String channelSuffix (int channel) { return " Ch." + juce::String (channel + 1); }
} // namespace

int DraxonAudioProcessor::getNumParameters()
{
    parameterCount = engine.controlMap.size();
    return parameterCount;
}

const juce::String DraxonAudioProcessor::getParameterName (int n)
{
    if (!juce::isPositiveAndBelow (n, parameterCount))
        return {};

    const auto& map = engine.controlMap;
    switch (map.rowScope (n))
    {
        case RowScope::strip:
            return ParDes::masterFxParamName (map.nameCode (n).getIntValue()) + channelSuffix (map.channel (n));
        case RowScope::controller: return "MIDI " + juce::String (map.groupIndex (n)) + channelSuffix (map.channel (n));
        case RowScope::global: return ParDes::globalParamName (map.nameCode (n).getIntValue());
        case RowScope::none: break;
    }
    return {};
}

// A row's value may lie outside its range (an arrangement can carry any 16-bit number), and a
// host expects 0..1: the result is clamped, and a row without a range reads as 0.
float DraxonAudioProcessor::getParameter (int n)
{
    if (!juce::isPositiveAndBelow (n, parameterCount))
        return 0.0f;

    const auto& map = engine.controlMap;
    const int range = map.maxValue (n) - map.minValue (n);
    if (range <= 0)
        return 0.0f;
    return juce::jlimit (0.0f, 1.0f, (float) (map.value (n) - map.minValue (n)) / (float) range);
}

const juce::String DraxonAudioProcessor::getParameterText (int n)
{
    if (!juce::isPositiveAndBelow (n, parameterCount))
        return {};

    const auto& map = engine.controlMap;
    const int format = map.displayFormat (n);
    int value = map.value (n);
    // Bank and number show as one program number.
    if (format == programNumberFormat)
        value += 128 * map.value (n - 1);
    return engine.qor.formatValue (format, value);
}

//==============================================================================
void DraxonAudioProcessor::setParameterValue (int row, int value) { engine.setRowValue (row, value, true); }

void DraxonAudioProcessor::applyArrangementParameters()
{
    auto& map = engine.controlMap;
    if (map.value (playingModeRow) == 0)
        map.setValue (playingModeRow, 1);

    const int mode = map.value (playingModeRow);
    if (mode == 1 || mode == 2)
    {
        engine.startInputMute();
        engine.cachedPlayingMode = mode;
        setParameterValue (playingModeRow, mode);
        if (mode == 2)
            engine.setRowValue (setupRow, map.value (setupRow), true);
    }

    for (int channel = 0; channel < ControlMap::channelCount; ++channel)
    {
        const int row = ControlMap::stripRow (channel, StripPosition::program);
        engine.setRowValue (row, map.value (row), true);
    }

    engine.postMidiEvent (MidiEventWord::arrangementApplied);
}
