#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../events/ControlEvent.h"

class MidiCntrState;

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

// The control that stands for one instrument parameter on the editor screens. Its owner binds
// it to a parameter address, a range and a value-text format (the ParamBinding fields); the
// control shows the value, changes it on presses, drags and the wheel, sends every change the
// user makes to the instrument and queues a ControlEvent word for its owner.
class MarvolenCont : public juce::Component,
                     public juce::ChangeBroadcaster,
                     public juce::Timer
{
public:
    explicit MarvolenCont (MidiCntrState* device);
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

    // The setup edit buffer by the binding's group and subIndex.
    void readParamFromSetup (int zone);
    void writeParamToSetup (int zone);

    MidiCntrState* device;
    float dragDivisor = 2.0f;

    // ParamBinding
    int kind = 0;
    int block = 0;
    int field = 0;
    uint8_t sendMode = 0;
    uint16_t group = 0;
    uint8_t channel = 0;
    uint8_t part = 0;
    uint8_t subIndex = 0;
    int value = 0;
    int selector = 0;
    int min = 0;
    int max = 0;
    int look = 0;
    juce::String label;
    bool hideLabel = true;
    int formatCode = 0;

    juce::Rectangle<float> layoutBounds;
    juce::Array<ControlEvent::Word> events;
    juce::Colour labelColour{ 0xddffffff };
    juce::Colour valueColour{ 0xffffffff };
    bool secondSend = false;
    bool sendAllParts = false;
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
