#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class LibBut;

class LibButListener
{
public:
    virtual ~LibButListener() = default;
    virtual void libButtonClicked (LibBut* button, int id) = 0;
};

// The library manager's text button: a dark bar with a centred light label. It reports at
// once, on the press, to its listeners (the last added first) with its id.
class LibBut final : public juce::Component
{
public:
    LibBut (const juce::String& label, int id);

    void addLibButListener (LibButListener* listener);
    // Reports a press as the mouse does, for owners that act as if the button was pressed.
    void press();

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    juce::String label;
    const int id;

    static constexpr int width = 100, height = 34;

private:
    // Shared by every button through the image cache.
    juce::Image bar, cap;
    juce::Array<LibButListener*> listeners;
    juce::CriticalSection listenerLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibBut)
};
