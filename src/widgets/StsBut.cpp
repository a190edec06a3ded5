/*
 * Draws a push button and passes its presses to listeners. A mouse press sets the pressed look
 * where allowed, asks for a repaint, then calls the listeners; the release only clears the look.
 * click() makes the same listener call but leaves the look alone. Painting reads the size stored
 * by setButtonBounds, so the button must be sized there before it can show properly.
 */
#include "StsBut.h"

StsBut::StsBut (const juce::String& labelText, int id, bool noPressed, int body, float font)
    : noPressedLook (noPressed)
    , buttonId (id)
    , bodyHeight (body)
    , text (labelText)
    , fontHeight (font)
{
}

void StsBut::setButtonBounds (int newX, int newY, int newWidth, int newHeight)
{
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    setBounds (x, y, width, height);
}

void StsBut::setLit (bool shouldBeLit)
{
    // An unchanged state costs no repaint, so an owner can call this freely on each refresh.
    if (lit == shouldBeLit)
        return;
    lit = shouldBeLit;
    repaint();
}

void StsBut::setText (const juce::String& newText)
{
    text = newText;
    repaint();
}

void StsBut::mouseDown (const juce::MouseEvent&)
{
    if (!noPressedLook)
        pressed = true;
    repaint();
    // A listener may delete this button (a dialog closing itself): touch nothing afterwards.
    listeners.call (*this, [this] (stsbutListener& l) { l.stsbutClicked (this, buttonId); });
}

void StsBut::click()
{
    listeners.call (*this, [this] (stsbutListener& l) { l.stsbutClicked (this, buttonId); });
}

void StsBut::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    repaint();
}

void StsBut::paint (juce::Graphics& g)
{
    // Centres the body vertically: a height of 30 with a body of 20 gives a top of 5.
    const int top = (height - bodyHeight) / 2;
    const juce::Rectangle<float> body (2.0f, (float) top, (float) (width - 4), (float) bodyHeight);

    g.setColour (juce::Colour (0xff292929));
    g.fillRoundedRectangle (body, 2.0f);

    if (pressed)
    {
        // The thin dark line goes over the middle of the thicker outline, which splits it into a
        // double ring.
        g.setColour (juce::Colour (lit ? 0xff0096d7 : 0xff7e7e7e));
        g.drawRoundedRectangle (body, 2.0f, 2.0f);
        g.setColour (juce::Colour (0xff363636));
        g.drawRoundedRectangle (body, 1.0f, 1.0f);
    }
    else
    {
        g.setColour (juce::Colour (lit ? 0xff0063e8 : 0xff7e7e7e));
        g.drawRoundedRectangle (body, 2.0f, 2.0f);
    }

    if (text.isNotEmpty())
    {
        g.setFont (juce::Font ("Arial", fontHeight, juce::Font::plain));
        g.setColour (lit ? juce::Colour (0xff71adff) : labelColour);
        g.drawText (text, juce::Rectangle<int> (0, top, width, bodyHeight), juce::Justification::centred, false);
    }
}
