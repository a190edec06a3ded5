#pragma once

#include "ControlListeners.h"

class StsResor;

// The kit's general value control: one integer in a range, shown as a knob, slider, drawbar,
// value box, LED or push switch, value field or image switch. It reports what the user does
// to its listeners (StsContEventKind) and never makes a reported value its own: the owner
// decides and calls setValueText.
class StsCont final : public juce::Component
{
public:
    // Look codes given to setupControl.
    enum Look
    {
        valueBox = 0,
        ledSwitch = 1,
        ledSwitchTop = 101,
        knob = 3,
        slider = 4,
        pushSwitch = 13,
        drawbar = 77,
        valueBoxStep = 8,
        labelledField = 202,
        imageSwitch = 203
    };

    // The engine's image holder gives the knob and slider images; without one they are not drawn.
    explicit StsCont (const StsResor* knobImages);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;

    void setupControl (int id, const juce::String& label, int x, int y, int width, int height, int min, int max,
                       int look);
    void setValueText (int value, const juce::String& text);
    void setBackgroundImage (const juce::Image& panel);
    void addContListener (StsContListener* listener) { listeners.add (listener); }

    int getValue() const noexcept { return value; }
    // The id the control reports as its item; owners that rebind a control move it.
    int getItem() const noexcept { return item; }
    void setItem (int newItem) noexcept { item = newItem; }
    int getPending() const noexcept { return pending; }
    int getKnobFrame() const noexcept { return knobFrame; }
    int getThumbPosition() const noexcept { return thumbPosition; }
    const juce::String& getDisplayText() const noexcept { return displayText; }

    // Owners write these directly.
    bool hoverReport = false;
    int group = 0, channel = 0;
    int alternateOnColour = 0;
    bool lit = false;
    // Drawn inside a push switch's body.
    juce::String caption;
    juce::Image image1, image2, image3, image4;
    juce::Colour labelColour{ 0xddffffff };
    juce::Colour valueColour{ 0xffffffff };

private:
    void report (int kind, int reportedValue);
    int clampToRange (int v) const noexcept { return juce::jlimit (min, juce::jmax (min, max), v); }
    void stepAndReport();
    void paintSlider (juce::Graphics& g);
    void paintDrawbar (juce::Graphics& g);
    void drawCentred (juce::Graphics& g, const juce::String& text, float fontHeight, juce::Colour colour,
                      juce::Rectangle<int> area);

    const StsResor* knobImages;
    ControlListenerList<StsContListener> listeners;
    juce::Image background;
    int item = 0;
    int value = -9;
    int pending = 0;
    int min = 0, max = 0;
    int look = 0;
    juce::Rectangle<float> floatBounds;
    juce::String label, displayText;
    bool hasLabel = false;
    int x = 0, y = 0;
    int sliderBase = 0;
    bool hasBackground = false;
    int width = 0, height = 0;
    bool dragging = false, armed = false;
    int knobFrame = 0;
    int pressX = 0, pressY = 0;
    int dragStart = 0;
    int thumbPosition = 0;
    float ratio = 0.0f;
    int travelOffset = 0;
    float knobDivisor = 2.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsCont)
};
