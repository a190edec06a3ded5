/*
 * Turns drags and wheel steps into a position from 0 to 35 and draws the strip frame for it. Both
 * inputs end in moveTo(), which stores direction, previous and position before it sends the change
 * message. That message is delivered later, and several may merge into one, so a listener reads
 * the latest move.
 */
#include "BigKnob.h"

#include "../skin/SkinImage.h"

namespace
{
    // The middle of the 100-pixel frame, not of the 120-pixel component.
    constexpr float hubX = 50.0f, hubY = 50.0f;
    constexpr int detents = 36;
} // namespace

BigKnob::BigKnob()
{
    strip = ZERVA_SKIN_RAW (big_knob_strip_argb);
    setSize (120, 120);
}

double BigKnob::pointerAngle (juce::Point<float> pointer)
{
    const double dx = pointer.x - hubX, dy = pointer.y - hubY;
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    // Straight down is 0, left 90, up 180, right 270: clockwise on screen.
    double degrees = std::atan2 (-dx, dy) * 180.0 / juce::MathConstants<double>::pi;
    if (degrees < 0.0)
        degrees += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range.
    return degrees >= 360.0 ? 0.0 : degrees;
}

int BigKnob::positionForAngle (double degrees) { return juce::jlimit (0, 35, (int) (degrees * 35.0 / 360.0)); }

int BigKnob::stripFrameFor (int position)
{
    const int f = juce::jlimit (0, 35, (int) ((360.0 - (35 - position) * 360.0 / 35.0) / 10.0));
    // Position 16 gives f = 16 and frame 35; position 17 gives f = 17 and frame 1.
    return f > 16 ? f - 16 : f + 19;
}

void BigKnob::mouseDrag (const juce::MouseEvent& e)
{
    const double degrees = pointerAngle (e.position);
    angle = (int) degrees;
    moveTo (positionForAngle (degrees));
}

void BigKnob::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY > 0.0f)
        moveTo (position >= 35 ? 0 : position + 1);
    else if (wheel.deltaY < 0.0f)
        moveTo (position <= 0 ? 35 : position - 1);
}

void BigKnob::moveTo (int newPosition)
{
    if (newPosition == position)
        return;
    // The way the knob turned, not the sign of the jump: stepping from the last detent to the
    // first crosses the wrap point going up. The shorter way round the dial wins.
    const int step = (newPosition - position + detents) % detents;
    // From 35 to 0 the step is 1, so up; from 0 to 35 it is 35, so down. Exactly half a turn, 18,
    // counts as up.
    direction = step <= detents / 2 ? 1 : -1;
    previous = position;
    position = newPosition;
    sendChangeMessage();
    repaint();
}

void BigKnob::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    if (hasBackground && background.isValid())
        g.drawImageAt (background, 0, 0);

    frame = juce::jlimit (0, 35, (int) ((360.0 - (35 - position) * 360.0 / 35.0) / 10.0));
    g.setColour (juce::Colour (0xaa000000));
    g.fillEllipse (3.0f, 3.0f, 102.0f, 102.0f);

    const int stripFrame = stripFrameFor (position);
    g.setColour (juce::Colours::black);
    if (strip.isValid())
        g.drawImage (strip, 0, 0, frameSize, frameSize, stripFrame * framePitch, 0, frameSize, frameSize);
}
