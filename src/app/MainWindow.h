#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class DraxonAudioProcessor;
class MainComp;

// The one main window: no title-bar buttons and no title bar (the program draws its own
// caption bar), with a resizable border. It owns the main editor component and refers to the
// processor, which the application keeps.
class MainWindow final : public juce::DocumentWindow
{
public:
    explicit MainWindow (DraxonAudioProcessor& processor);
    ~MainWindow() override;

    void closeButtonPressed() override;

    MainComp* getMainComp() const;

private:
    DraxonAudioProcessor& processor; // not owned

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
};
