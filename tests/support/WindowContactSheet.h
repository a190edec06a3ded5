#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Screenshots of the whole window, kept in the build folder so that anyone can judge every
// screen by eye after a test run. Each shot is a full-size PNG with its caption beside it
// (shots/<family>/<test>-<nn>.png and .txt, in test name order); after each shot the family's contact sheet
// (<sheets>/window-<family>.png) is composed again from every shot of the family, so that
// tests running in separate processes, even at the same time, add to the same sheet.
class WindowContactSheet final
{
public:
    WindowContactSheet (juce::File shotsFolder, juce::File sheetsFolder);

    // Stores one shot under the current test's name and composes the family's sheet again.
    // Returns the full-size file.
    juce::File add (const juce::String& family, const juce::String& caption, const juce::Image& shot);

    juce::File sheetFor (const juce::String& family) const;

    // The sheet's layout: thumbnails at half size, three to a row, a caption under each.
    static constexpr int columns = 3, thumbWidth = 512, thumbHeight = 384, captionHeight = 36, gap = 12;

    // Composes a sheet from shots and their captions, in the order given.
    static juce::Image compose (const juce::String& title,
                                const std::vector<std::pair<juce::Image, juce::String>>& shots);

private:
    juce::File familyFolder (const juce::String& family) const;
    void forgetEarlierRunOf (const juce::String& family, const juce::String& testName);

    juce::File shots, sheets;
    juce::StringArray familiesStarted; // family/test pairs whose shots of an earlier run are gone
    juce::String lastTestName;
    int shotCount = 0; // within the current test
};
