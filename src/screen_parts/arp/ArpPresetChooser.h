#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../../events/ControlEvent.h"

class EngineServices;
class ObjStore;

// What the preset list shows of a preset, read from its stored object (its 20-byte name, then
// the arpeggiator settings).
namespace ArpPresetText
{
    // The number with leading zeros to four digits.
    juce::String number (int id);
    // "CLASSIC", "STEP. SEQ: " and the step count, or nothing: by object byte 61 (the mode),
    // with byte 71 the step count; bytes beyond the image read as 0.
    juce::String mark (const ObjStore& store, int id);
} // namespace ArpPresetText

// The scrolling list of the arpeggiator preset bank: number, name and mark per row, a scroll
// bar of its own. Each press on a row reports at once (kind 7, so the page applies the preset
// while the list stays open); a double click ends the chooser (kind 13).
class ArpPGrid final : public juce::Component,
                       public juce::ChangeBroadcaster,
                       private juce::Timer
{
public:
    static constexpr int rowPressed = 7;
    static constexpr int chooserEnded = 13;
    static constexpr int visibleRows = 16;

    ArpPGrid (EngineServices& device, int rowHeight);
    ~ArpPGrid() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void resized() override;

    juce::Array<ControlEvent::Word> events;
    const juce::Array<int>& getPresetIds() const noexcept { return presetIds; }
    int getFirstRow() const noexcept { return firstRow; }
    int getScrollPos() const noexcept { return scrollPos; }
    int getSelectedRow() const noexcept { return selectedRow; }
    int getThumbTop() const noexcept { return thumbTop; }

private:
    void timerCallback() override;
    void requestScroll (int position);
    void report (int kind);
    int lastFirstRow() const noexcept { return juce::jmax (0, rowCount - visibleRows); }

    EngineServices& device;
    const int rowHeight;
    juce::Array<int> presetIds;
    int rowCount = 0;
    int selectedRow = -1;
    int selectedId = 1;
    int firstRow = 0;
    int scrollPos = 0;
    int lastScrollPos = 0;
    int repeatDirection = 0;
    const int thumbHeight = 43;
    int thumbTop = 0;
    bool listPressed = false, thumbPressed = false;
    juce::Image background, thumb, backBuffer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpPGrid)
};

// The dark overlay that covers the whole page and centres the preset list; a press on it
// (outside the list) ends the chooser.
class APC_Container final : public juce::Component,
                            public juce::ChangeBroadcaster
{
public:
    static constexpr int listWidth = 360;

    APC_Container (EngineServices& device, int rowHeight);

    void mouseDown (const juce::MouseEvent&) override { sendChangeMessage(); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff141618)); }
    void resized() override;

    const int rowHeight;
    ArpPGrid grid;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (APC_Container)
};
