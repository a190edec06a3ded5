#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../events/ControlEvent.h"
#include "../events/ParameterPort.h"

// The kinds a parameter control queues.
namespace MarvolenContEventKind
{
    constexpr int valueChanged = 17;
    constexpr int valueEntryRequest = 19;
} // namespace MarvolenContEventKind

// The look codes of the parameter control.
namespace MarvolenContLook
{
    constexpr int valueBox = 0;
    constexpr int ledToggle = 1;
    constexpr int knob = 3;
    constexpr int slider = 4;
    constexpr int listBox = 50;
    constexpr int abSwitch = 51;
    constexpr int prePostSwitch = 52;
    constexpr int bareText = 53;
    constexpr int wideBox = 54;
    constexpr int ledButton = 101;
} // namespace MarvolenContLook

// The control that stands for one instrument parameter on the editor screens. It is made from a
// ParamBinding (address, range, value-text format) and the ParameterPort it reaches the
// instrument through; it shows the value, changes it on presses, drags and the wheel, sends
// every change the user makes through the port and queues a ControlEvent word for its owner.
class MarvolenCont : public juce::Component,
                     public juce::ChangeBroadcaster,
                     public juce::Timer
{
public:
    explicit MarvolenCont (ParameterPort* port, const ParamBinding& binding = {});
    ~MarvolenCont() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void timerCallback() override { stopTimer(); }

    void setupControl (int x, int y, int w, int h, int look);
    void setRange (int newMin, int newMax);
    void setParamValue (int newValue);
    void setParamValueNotify (int newValue, bool queueEvent, bool send);
    void postValueEntryRequest (int item, int eventChannel);
    void sendParamChange();
    void setBackgroundImage (const juce::Image& panel);

    // The setup edit buffer at the binding's address, through the port.
    void readParamFromSetup (int zone);
    void writeParamToSetup (int zone);

    // The value's text in the binding's format.
    juce::String valueText() const;

    ParameterPort* port;
    ParamBinding binding;
    float dragDivisor = 2.0f;

    int value = 0;
    int look = 0;
    juce::String label;
    bool hideLabel = true;

    juce::Rectangle<float> layoutBounds;
    juce::Array<ControlEvent::Word> events;
    juce::Colour labelColour{ 0xddffffff };
    juce::Colour valueColour{ 0xffffffff };
    float labelFontHeight = 13.0f;
    float valueFontHeight = 13.0f;
    bool passive = false;
    int dragStartValue = 0;
    bool dragging = false;
    int valueFontStyle = 0;
    int knobFrame = 0;
    int downY = 0;
    int downX = 0;
    int sliderPos = 0;
    float sliderStep = 0.0f;
    int thumbHeight = 13;
    juce::Image image1, image2, image3;
    int labelJustification = juce::Justification::centred;
    int valueJustification = juce::Justification::centred;
    bool hasBackground = false;
    juce::Image background;

private:
    // Stores a new value and updates the picture; false when the value was already held.
    bool storeValue (int newValue);
    void setValueFromUser (int newValue);
    void clickStep();
    void queueEvent (ControlEvent::Word word);
    int clamp (int v) const noexcept;
    void drawValueText (juce::Graphics& g, int y);
    void drawCaption (juce::Graphics& g, int x, int y);
    void drawLed (juce::Graphics& g, juce::Rectangle<int> area);

    int knobRange = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MarvolenCont)
};
