#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "NameTables.h"

// The instrument's display vocabulary: every operation turns one parameter value into the
// text the instrument itself would show. All of it is static and pure (constant tables and
// the argument only), so any thread may call it; the instances that panels embed carry nothing.
class ParDes final : public juce::Component
{
public:
    ParDes() = default;
    ~ParDes() override = default;

    // Note name and octave, middle C being "C4": 0 "C-1", 61 "C#4".
    static juce::String noteName (int noteNumber);
    static juce::String keyRateText (int value);
    static juce::String centsText (int value);
    static juce::String msText (int value);
    static juce::String controlSourceName (int number);
    static juce::String modSourceName (int number);
    static juce::String masterFxParamName (int parameterNumber);

    // Names of the channel-strip parameters 500 to 542 and the global parameters 400 to 410;
    // any other number gives the empty text.
    static juce::String stripParamName (int parameterNumber);
    static juce::String globalParamName (int parameterNumber);

    // The texts of the display format codes 300 to 399 (setup, zone, controller, routing,
    // compressor and master parameters).
    static juce::String formatCode3xx (int code, int value);

    static const NameTable NoteNameTable; // "C " .. "B ", with the trailing blank
    static const NameTable TriggerModeNames;
    static const NameTable CurveNames;
    static const NameTable AlternateNames;
    static const NameTable MidiRoutingNames;
    static const NameTable GlobalParamNames; // parameter numbers from 400
    static const NameTable StripParamNames;  // parameter numbers from 500
    static const NameTable ArpLatchNames;
    static const NameTable ArpOrderNames;
    static const NameTable ArpShiftLimitNames;
    static const NameTable ArpVelocityNames;

    static constexpr int firstGlobalParam = 400;
    static constexpr int firstStripParam = 500;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParDes)
};
