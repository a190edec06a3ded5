#include "FavBut.h"

FavBut::FavBut()
{
    display = std::make_unique<LCD_Comp> (LCD_Comp::program, pictureWidth, pictureHeight);
    addAndMakeVisible (*display);
    display->setBounds (1, 1, pictureWidth, pictureHeight);
    display->favouriteMode = true;
    display->addChangeListener (this);
    // Presses on the picture are the slot's own: taken through the display's change messages,
    // a quick tap's press and release would arrive as one message, read as the release alone.
    display->setInterceptsMouseClicks (false, false);
    setSize (pictureWidth + 2, pictureHeight + 2);
}

FavBut::~FavBut()
{
    stopTimer();
    display->removeChangeListener (this);
}

void FavBut::setObject (int id, int category, const juce::String& name, const juce::String& text2, int lcdMode,
                        const juce::String& text4)
{
    const auto& d = *display;
    const bool same = d.isVisible() == (id >= 1) && d.mode == lcdMode && d.number == id && d.category == category &&
                      d.name == name && d.text2 == text2 && d.text4 == text4;
    if (same)
        return;
    display->setVisible (id >= 1);
    display->mode = lcdMode;
    display->setObjectInfo (id, category, 0, name, text2, {}, text4);
}

void FavBut::resized()
{
    // A slot lower than its display's picture shows the picture's middle above the category
    // line, which keeps the strip below it: the name band and that line keep their size, only
    // the picture's top and bottom rows go.
    auto& d = *display;
    d.width = juce::jmax (0, getWidth() - 2);
    d.height = juce::jmax (0, getHeight() - 2);
    d.contentX = (d.width - pictureWidth) / 2;
    d.contentY = (d.height - LCD_Comp::favouriteLineHeight - pictureHeight) / 2;
    d.setBounds (1, 1, d.width, d.height);
}

void FavBut::cancelHold() { stopTimer(); }

void FavBut::tap()
{
    pressed();
    released();
}

bool FavBut::areAncestorsVisible() const
{
    // The slot's own flag aside: a slot on its own (a test, the contact sheet) still holds.
    for (auto* c = getParentComponent(); c != nullptr; c = c->getParentComponent())
        if (!c->isVisible())
            return false;
    return true;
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
    if (!areAncestorsVisible())
        return;
    eventCode = LcdEventCode::held;
    sendChangeMessage();
}

void FavBut::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (highlighted ? 0xcc00ffff : 0xcc000000));
    g.drawRect (getLocalBounds(), 1);
}
