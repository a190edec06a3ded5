#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "../events/ControlEvent.h"

class EngineServices;

// The list of every value one parameter can take, in the value entry panel: the value's
// number in small print, its text in large print, the picked row highlighted, and a scroll
// strip at the right. It knows nothing of the parameter; it reports picks as event words in
// its own list, announced by a change message.
class i_Grid final : public juce::Component,
                     public juce::Timer,
                     public juce::ChangeListener,
                     public juce::ChangeBroadcaster
{
public:
    // What the grid queues.
    static constexpr int picked = 6;
    static constexpr int pickedAndDone = 13;

    explicit i_Grid (EngineServices* device);
    ~i_Grid() override = default;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    // Queues kind with the selected row's value (0 when nothing valid is selected).
    void postEvent (int kind);
    // Brings a newly selected row into view; the caller repaints.
    void showRow (int row);

    int visibleRows() const noexcept { return rowHeight > 0 ? height / rowHeight : 0; }
    int maxTop() const noexcept { return rowCount - visibleRows(); }
    bool scrolls() const noexcept { return rowCount > visibleRows(); }
    int thumbY() const;

    int rowCount = 128;
    juce::Array<ControlEvent::Word> events;
    juce::Array<int> values;
    juce::StringArray texts;
    int selected = -1;
    int scrollDirection = 0;
    int pressY = 0, pressX = 0;
    int listWidth = 204;
    int thumbHeight = 43;
    int stripWidth = 36;
    int height = 0;
    int top = 0;
    int dragStartTop = 0;
    juce::Colour rowFill{ 0x00000000 }, selectedRowFill{ 0x55606060 };
    juce::Colour numberColour{ 0xffcccccc }, selectedNumberColour{ 0xffeeeeee };
    juce::Colour textColour{ 0xffffffff }, selectedTextColour{ 0xffffffff };
    int rowHeight = 30;
    int numberFontHeight = 10, textFontHeight = 15;
    bool draggingRows = false, draggingThumb = false;
    juce::Image backgroundImage;
    juce::Image thumbImage;

private:
    int clampTop (int candidate) const;
    double pixelsPerRow() const;

    EngineServices* device;
    int width = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Grid)
};
