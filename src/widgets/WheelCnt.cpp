/*
 * Turns vertical drags and mouse wheel steps into a value and shows the matching picture from a
 * film strip. Each input goes through moveTo, which limits the value, picks the picture and
 * reports whether anything changed. The mouse handlers send a change message on that report, while
 * setValue ignores it and stays silent.
 */
#include "WheelCnt.h"

WheelCnt::WheelCnt (int initialValue, bool spring)
    : value ((float) juce::jlimit (0, 127, initialValue))
    , springBack (spring)
{
    wheelFrame = (int) (value * frameScale);
    setOpaque (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

bool WheelCnt::moveTo (float v)
{
    v = juce::jlimit (minimum, maximum, v);
    if (v == value)
        return false;
    value = v;
    wheelFrame = juce::jlimit (0, pictures - 1, (int) (value * frameScale));
    repaint();
    return true;
}

void WheelCnt::mouseDown (const juce::MouseEvent& e)
{
    pressY = e.y;
    pressValue = (int) value;
}

void WheelCnt::mouseDrag (const juce::MouseEvent& e)
{
    // One pixel is one step, counted from the press: pressed at y 100 with value 64, a drag to y
    // 90 gives 74.
    if (moveTo ((float) (pressY - e.y + pressValue)))
        sendChangeMessage();
}

void WheelCnt::mouseUp (const juce::MouseEvent&)
{
    if (springBack && moveTo ((float) centre))
        sendChangeMessage();
}

void WheelCnt::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    bool changed = false;
    if (wheel.deltaY > 0.0f)
        changed = moveTo (value + 1.0f);
    else if (wheel.deltaY < 0.0f)
        changed = moveTo (value - 1.0f);
    if (changed)
        sendChangeMessage();
}

void WheelCnt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff0e0d0d));
    g.setColour (juce::Colours::black);
    // Value 64 gives picture 17 (64 * 34 / 127 = 17.1), which is cut from x 68 * 17 + 1 = 1157.
    if (drawWidth > 0 && drawHeight > 0 && stripImage.isValid())
        g.drawImage (stripImage, 0, 0, drawWidth, drawHeight, picturePitch * wheelFrame + 1, 0, pictureWidth,
                     pictureHeight);
}
