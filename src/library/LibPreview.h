#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

#include "../format/ArrangementFormat.h"

// The panel beside a page's list that shows what an arrangement holds: its name and, for each
// of the 16 channels, a label, the program's category picture, number and name.
class LibPreview final : public juce::Component
{
public:
    // What the instrument's program bank says about one program number.
    struct ProgramFacts
    {
        juce::String name;
        int category = 0, variant = 0; // 0-255 each
    };
    using ProgramLookup = std::function<ProgramFacts (int program)>;

    LibPreview();

    // Fills the panel with the 16 programs and shows it.
    void showPrograms (const std::array<int, 16>& programs, const juce::String& name, const ProgramLookup& lookup);
    void showRecord (const ArrangementFormat::Record& record, const juce::String& name, const ProgramLookup& lookup);

    // The program number as the panel shows it: at least four digits, zeros in front.
    static juce::String numberText (int program);
    // Where a category's picture lies on the icon strip.
    static juce::Point<int> iconCell (int category, int variant);

    void paint (juce::Graphics& g) override;
    void resized() override {}

    juce::String title;
    juce::StringArray channelLabels, numbers, names;
    std::array<uint8_t, 16> categories{}, variants{};
    bool empty = true;

    static constexpr int rowPitch = 30;
    static constexpr int width = 280, height = 520;

private:
    juce::Image iconStrip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibPreview)
};
