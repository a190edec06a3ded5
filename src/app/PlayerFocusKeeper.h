#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Hands the keys back to the footer's keyboard player when the focus has been left on nothing
// because what held it went: a text field deleted with its dialog or panel inside the editor's
// window, or a window of the program's own (the library manager) closed. The toolkit passes the
// focus on to nobody then. A field still showing keeps its focus, and the focus lost because the
// player went to another program stays lost.
class PlayerFocusKeeper final : private juce::FocusChangeListener
{
public:
    PlayerFocusKeeper (juce::Component& editor, juce::Component& player);
    ~PlayerFocusKeeper() override;

private:
    void globalFocusChanged (juce::Component* focused) override;

    juce::Component& editor;
    juce::Component& player;
    // The last component seen with the focus: when it has gone or is hidden, the focus went with
    // it rather than with the window system.
    juce::Component::SafePointer<juce::Component> lastFocused;
    bool focusSeen = false;

    JUCE_DECLARE_NON_COPYABLE (PlayerFocusKeeper)
};
