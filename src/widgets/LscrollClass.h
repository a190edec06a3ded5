#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

// The styles of the kit's scroll bar.
namespace ScrollBarStyle
{
    constexpr int imageBar = 0;
    constexpr int rangeBar = 1;
    constexpr int dragField = 2;
} // namespace ScrollBarStyle

// The kit's scroll bar and value strip: one position between 0 and a maximum, every change
// announced by a change message. An image bar with arrows and a thumb, a range bar that moves
// a band on a 0-127 scale, or a drag field (with a segment variant picking one of several
// cells).
class LscrollClass final : public juce::Component,
                           public juce::ChangeListener,
                           public juce::ChangeBroadcaster
{
public:
    static constexpr int segmentMode = 2;
    static constexpr int changing = 7;
    static constexpr int released = 6;

    LscrollClass();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    void setupScroll (int x, int y, int width, int height, int style, int orientation);
    void scrollBy (int delta);

    // Where the image bar's thumb starts along the bar, arrows included.
    int thumbStart() const;

    int pageStep = 10;
    int wheelStep = 1;
    int minimum = 0;
    int maximum = 100;
    int orientation = 0;
    bool dragging = false;
    int position = 0;
    int rangeLow = 0;
    int rangeHigh = 127;
    int lastAction = 0;
    juce::Colour bandBackground, bandFrame, bandColour;
    int style = ScrollBarStyle::imageBar;
    int mode = 0;
    juce::Image upOrRightArrow, downOrLeftArrow, thumb;
    int arrowSize = 0;
    int thumbLength = 0;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    int pressX = 0, pressY = 0;

private:
    bool horizontal() const noexcept { return orientation == 1; }
    // The maximum as a divisor: owners keep it at 1 or more, but a bar is never allowed to
    // divide by zero on their word.
    int divisor() const noexcept { return juce::jmax (1, maximum); }
    double pixelsPerStep() const;
    void stepDown();
    void changePosition (int v);
    // The drag field shows its position: a thumb along the field, or the chosen cell of the
    // segment variant.
    int fieldThumbLength() const;
    void paintFieldThumb (juce::Graphics&) const;
    void paintSegments (juce::Graphics&) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LscrollClass)
};
