#pragma once

#include "LCD_Comp.h"

// One slot of the favourites popup: a framed object display that reports a press (501) and,
// when the press is held for a second, 504. A slot that stops being visible (its popup or its
// screen hidden) lets a running hold lapse: nobody could see what it would reassign.
class FavBut final : public juce::Component,
                     public juce::ChangeListener,
                     public juce::ChangeBroadcaster,
                     public juce::Timer
{
public:
    static constexpr int holdMilliseconds = 1000;
    static constexpr int pictureWidth = 212, pictureHeight = 103;

    FavBut();
    ~FavBut() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    // The display fills the slot inside its 1-pixel frame.
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

    // Shows an object (a number below 1 hides the display); what is already shown is not
    // painted again.
    void setObject (int id, int category, const juce::String& name, const juce::String& text2, int lcdMode,
                    const juce::String& text4);
    // Stops a hold in progress, as a release does.
    void cancelHold();
    // A press and its release at once, from code (a recall the owner delays): reports 501 only.
    void tap();

    // Owned by the button: a child that goes with it.
    std::unique_ptr<LCD_Comp> display;
    int eventCode = 0;
    bool highlighted = false;
    // The favourite the slot holds, as its owner stored it.
    int number = 0;
    int kind = 0;

private:
    void pressed();
    void released();
    bool areAncestorsVisible() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FavBut)
};
