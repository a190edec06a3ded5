#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

// A key range on a small picture of the keyboard: the keys outside lowKey..highKey are
// darkened. Dragging sideways shifts the whole range, keeping its width, and tells the owner
// by a change message; the owner reads the range and writes it into its key controls. With
// selectOnly set a press only sends the change message (the zone overview selects a zone so).
class ZoneKeyClass final : public juce::Component,
                           public juce::ChangeBroadcaster
{
public:
    // pictureWidth is 505 (the zone and arpeggiator pages) or 341 (the overview's rows).
    ZoneKeyClass (int pictureWidth, int mode);
    ~ZoneKeyClass() override = default;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}

    // The left edge of note n on the picture, scale applied.
    float keyX (int note) const;
    // The lit columns: from x(lowKey) to x(highKey + 1).
    juce::Range<int> litColumns() const;

    int pictureWidth;
    int mode;
    bool dragging = false;
    bool selectOnly = false;
    int pressX = 0;
    float scale = 1.0f;
    int maxKey = 127;
    int lowKey = 0;
    int highKey = 0;
    int pressHighKey = 0;
    juce::Image keyboardPicture;

private:
    struct Picture;
    const Picture& picture() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoneKeyClass)
};
