#include <gtest/gtest.h>

#include "library/LibBut.h"

namespace
{
    struct Recorder final : public LibButListener
    {
        juce::StringArray calls;
        juce::String name;
        void libButtonClicked (LibBut*, int id) override { calls.add (name + " " + juce::String (id)); }
    };

    juce::Image paintOf (LibBut& button)
    {
        juce::Image image (juce::Image::ARGB, button.getWidth(), button.getHeight(), true);
        juce::Graphics g (image);
        button.paint (g);
        return image;
    }
} // namespace

TEST (LibBut, ListenersHearThePressLastAddedFirstAndOnce)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    LibBut button ("DONE", 1201);
    Recorder first, second;
    first.name = "first";
    second.name = "second";
    button.addLibButListener (&first);
    button.addLibButListener (&second);
    button.addLibButListener (&first);
    button.press();
    EXPECT_EQ (first.calls, juce::StringArray ("first 1201"));
    EXPECT_EQ (second.calls, juce::StringArray ("second 1201"));
}

TEST (LibBut, TheBarSitsInTheMiddleAndTheRestStaysClear)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    LibBut button ({}, 1);
    button.setSize (100, 34);
    const auto image = paintOf (button);
    EXPECT_EQ (image.getPixelAt (50, 4).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (50, 17).getAlpha(), 255);
    EXPECT_LT (image.getPixelAt (50, 17).getBrightness(), 0.2f);
    EXPECT_EQ (image.getPixelAt (50, 30).getAlpha(), 0);
}
