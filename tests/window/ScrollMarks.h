#pragma once

#include "support/WholeWindowHarness.h"

// What a player sees of a scroll bar's position: the marks on it that stand out of the dark
// panel, read from the window's own picture of the bar's area.
struct ScrollMarks
{
    int count = 0;        // pixels brighter than the panel's dark metal
    float along = -1.0f;  // their mean place along the bar, in pixels from its start; -1 when none
    float across = -1.0f; // their mean place across it
};

// The window's picture of one component's area, as it shows now (pending repaints done).
inline juce::Image seenInWindow (WholeWindowHarness& app, juce::Component& c)
{
    app.pumpFor (20);
    auto& window = app.window();
    const auto area = c.getScreenBounds() - window.getScreenPosition();
    return window.createComponentSnapshot (area, true, 1.0f);
}

inline ScrollMarks marksIn (const juce::Image& picture, bool horizontal, juce::Rectangle<int> part = {})
{
    if (part.isEmpty())
        part = picture.getBounds();
    ScrollMarks marks;
    double along = 0.0, across = 0.0;
    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readOnly);
    for (int y = part.getY(); y < part.getBottom(); ++y)
        for (int x = part.getX(); x < part.getRight(); ++x)
            if (pixels.getPixelColour (x, y).getPerceivedBrightness() > 0.35f)
            {
                ++marks.count;
                along += horizontal ? x : y;
                across += horizontal ? y : x;
            }
    if (marks.count > 0)
    {
        marks.along = (float) (along / marks.count);
        marks.across = (float) (across / marks.count);
    }
    return marks;
}

inline ScrollMarks marksOn (WholeWindowHarness& app, juce::Component& bar, bool horizontal)
{
    return marksIn (seenInWindow (app, bar), horizontal);
}
