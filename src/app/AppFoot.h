#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../panels/KeyPlayClass.h"

class MidiCntrState;

// The footer along the bottom of the main editor: the connection status text and the
// computer-keyboard player. A press, drag and release on it report the keyboard strip's slide
// gestures (124, 125 with the drag point, 126) by a change message.
class AppFoot final : public juce::Component,
                      public juce::ChangeBroadcaster
{
public:
    explicit AppFoot (MidiCntrState* device);

    void setStatusText (const juce::String& text);
    const juce::String& getStatusText() const noexcept { return statusText; }
    // Where the status text is drawn: everything a new text must repaint.
    juce::Rectangle<int> statusBox() const noexcept { return { textX, textY - 2, 500, textHeight + 4 }; }

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    MidiCntrState* device;
    KeyPlayClass keyPlayer;
    const int textX = 10, textY = 5, textHeight = 10;
    int code = 0;
    int dragX = 0, dragY = 0;

private:
    void report (int gesture);

    juce::String statusText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppFoot)
};
