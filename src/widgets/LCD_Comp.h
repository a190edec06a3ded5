#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What a press or release on an object display (or a favourite button) reports.
namespace LcdEventCode
{
    constexpr int topLeft = 501;
    constexpr int pressed = 501; // a favourite button's press
    constexpr int bottom = 502;
    constexpr int topRight = 503;
    constexpr int held = 504;
    constexpr int released = 506;
    constexpr int favourite = 507;
} // namespace LcdEventCode

// The picture-and-text display of one object in the style of an instrument's LCD: a compact
// strip, or a framed picture for programs (chosen by category), setups and effect chains.
// Presses and releases are stored as an LcdEventCode before a change message.
class LCD_Comp final : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    enum Mode
    {
        compact = -1,
        program = 0,
        setup = 1,
        effectChain = 2
    };

    LCD_Comp (int mode, int width, int height);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    void setObjectInfo (int number, int category, int subCategory, const juce::String& name, const juce::String& text2,
                        const juce::String& text3, const juce::String& text4);
    void setNumber (int number);

    // The program layout's category line: the model's category name, then the variant's name
    // where it has one ("PIANO: Japanese", "STRINGS/PAD: Pad").
    static juce::String categoryLine (int category, int subCategory);

    // The height of the line of texts under the picture of a favourite slot, which keeps that
    // strip of the slot for itself.
    static constexpr int favouriteLineHeight = 14;

    bool showEntry = false;
    juce::String entryText;
    bool favouriteMode = false;
    int number = 0;
    int entryNumber = 0;
    int category = 0;
    int subCategory = 0;
    int mode;
    int eventCode = 0;
    int width, height;
    juce::String name, numberText, text2, text3, text4;
    juce::Image image1;
    int contentX = 0, contentY = 0;
    // Where the third text line starts: the compact strip's, or the effect chain layout's title.
    int text3X = 180;

private:
    void makeNumberText();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LCD_Comp)
};
