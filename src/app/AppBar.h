#pragma once

#include "../widgets/ControlListeners.h"
#include "../widgets/StsBut.h"
#include "../widgets/WinMovCan.h"

class MidiCntrState;

// The commands the caption bar reports to the main editor.
namespace AppBarCommand
{
    constexpr int arrangementMenu = 75;
    constexpr int midiSetup = 77;
    constexpr int moveWindow = 123;
    constexpr int arrangementFileMenu = 127;
    constexpr int library = 128;
    constexpr int programMode = 301;
    constexpr int multiMode = 302;
    constexpr int mixer = 816;
    constexpr int controllers = 817;
    constexpr int about = 888;
    constexpr int keyboardStrip = 967;
    constexpr int fxChains = 969;
} // namespace AppBarCommand

// The three grey bars at the left of the caption bar that open the library manager.
class AppSetBarBut final : public juce::Component,
                           public juce::ChangeBroadcaster
{
public:
    explicit AppSetBarBut (MidiCntrState* device);

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    MidiCntrState* device;
    int code = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppSetBarBut)
};

// The caption bar across the top of the main editor: the seven tabs, the settings button and
// the caption tools. It acts on nothing itself: it stores a code (a tab's id, 128 from the
// settings button, 123 for a drag) and sends a change message.
class AppBar final : public juce::Component,
                     public juce::ChangeBroadcaster,
                     public stsbutListener,
                     public juce::ChangeListener
{
public:
    // Positions in the tab list.
    enum TabRole
    {
        programTab = 0,
        multiTab = 1,
        midiTab = 2,
        keysTab = 3,
        mixerTab = 4,
        controlsTab = 5,
        aboutTab = 6
    };

    explicit AppBar (MidiCntrState* device);
    ~AppBar() override;

    StsBut& tab (int role) { return *tabs.getUnchecked (role); }

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    MidiCntrState* device;
    AppSetBarBut settingsButton;
    int dragX = 0, dragY = 0;
    int pressX = 0, pressY = 0;
    int code = 0;
    WinMovCan windowTools{ true, true, true };
    juce::OwnedArray<StsBut> tabs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppBar)
};
