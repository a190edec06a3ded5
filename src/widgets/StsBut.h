#pragma once

#include "ControlListeners.h"

// The push button of every screen: a dark rounded box with a centred label, a blue lit state
// for selected tabs and modes, and a pressed outline while the mouse is held. It calls its
// listeners the moment it is pressed; a release never does.
class StsBut final : public juce::Component
{
public:
    StsBut (const juce::String& text, int buttonId, bool noPressedLook, int bodyHeight, float fontHeight);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    void setButtonBounds (int x, int y, int width, int height);
    void setLit (bool shouldBeLit);
    void setText (const juce::String& newText);
    void addButtonListener (stsbutListener* listener) { listeners.add (listener); }
    // A press from code (a dialog pressing its own CANCEL): every listener hears it as a click.
    void click();

    int getButtonId() const noexcept { return buttonId; }
    bool isLit() const noexcept { return lit; }
    bool isPressed() const noexcept { return pressed; }
    const juce::String& getText() const noexcept { return text; }

    // Owners write these directly.
    bool noPressedLook = false;
    // The label's colour while the button is not lit.
    juce::Colour labelColour{ 0xffc8c8c8 };
    int homeX = 0, homeY = 0;

private:
    int buttonId;
    ControlListenerList<stsbutListener> listeners;
    bool lit = false;
    int bodyHeight;
    juce::String text;
    float fontHeight;
    int x = 0, y = 0, width = 0, height = 0;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsBut)
};
