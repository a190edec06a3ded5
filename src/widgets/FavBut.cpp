#include "FavBut.h"

FavBut::FavBut()
{
    display = std::make_unique<LCD_Comp> (LCD_Comp::program, 212, 103);
    addAndMakeVisible (*display);
    display->setBounds (1, 1, 212, 103);
    display->favouriteMode = true;
    display->addChangeListener (this);
    setSize (214, 105);
}

FavBut::~FavBut()
{
    stopTimer();
    display->removeChangeListener (this);
}

void FavBut::setObject (int id, int category, const juce::String& name, const juce::String& text2, int lcdMode,
                        const juce::String& text4)
{
    display->setVisible (id >= 1);
    display->mode = lcdMode;
    display->setObjectInfo (id, category, 0, name, text2, {}, text4);
}

void FavBut::pressed()
{
    startTimer (holdMilliseconds);
    eventCode = LcdEventCode::pressed;
    sendChangeMessage();
}

void FavBut::released()
{
    stopTimer();
    repaint();
}

void FavBut::mouseDown (const juce::MouseEvent&) { pressed(); }
void FavBut::mouseUp (const juce::MouseEvent&) { released(); }

void FavBut::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != display.get())
        return;
    if (display->eventCode == LcdEventCode::favourite)
        pressed();
    else if (display->eventCode == LcdEventCode::released)
        released();
}

void FavBut::timerCallback()
{
    stopTimer();
    eventCode = LcdEventCode::held;
    sendChangeMessage();
}

void FavBut::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (highlighted ? 0xcc00ffff : 0xcc000000));
    g.drawRect (0, 0, 214, 105, 1);
}
