#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

#include "../format/ArrangementFormat.h"

// The panel beside a page's list that shows what an arrangement holds: its name and the
// program of each of the 16 channels, by number and name.
class LibPreview final : public juce::Component
{
public:
    using ProgramNamer = std::function<juce::String (int program)>;

    LibPreview() = default;

    // Fills the panel from a record; names come from the instrument's program bank.
    void showRecord (const ArrangementFormat::Record& record, const juce::String& name, const ProgramNamer& namer);

    // The program number as the panel shows it: four digits, zeros in front.
    static juce::String numberText (int program);

    void paint (juce::Graphics& g) override;

    juce::String title;
    std::array<juce::String, 16> numbers, names;
    bool empty = true;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibPreview)
};
