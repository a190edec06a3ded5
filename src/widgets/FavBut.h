#pragma once

#include "LCD_Comp.h"

// One slot of the favourites popup: a framed object display that reports a press (501) and,
// when the press is held for a second, 504.
class FavBut final : public juce::Component,
                     public juce::ChangeListener,
                     public juce::ChangeBroadcaster,
                     public juce::Timer
{
public:
    static constexpr int holdMilliseconds = 1000;

    FavBut();
    ~FavBut() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

    void setObject (int id, int category, const juce::String& name, const juce::String& text2, int lcdMode,
                    const juce::String& text4);

    // Owned by the button: a child that goes with it.
    std::unique_ptr<LCD_Comp> display;
    int eventCode = 0;
    bool highlighted = false;

private:
    void pressed();
    void released();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FavBut)
};
