#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../events/ControlEvent.h"

class EngineServices;

// The scrolling table of a channel program's virtual parameter table: unique id, parameter name,
// subsystem, assigned controller and entry value of each entry. A press on an entry's controller
// number or value cell queues an edit request (code 6) for the viewer.
class vptGrid final : public juce::Component,
                      public juce::ChangeBroadcaster
{
public:
    static constexpr int rowCount = 39, rowHeight = 36, columnCount = 7;
    static constexpr int tableWidth = 775, scrollOffset = 43;
    static constexpr int editRequest = 6;
    static constexpr int controllerColumn = 4, valueColumn = 5;

    explicit vptGrid (EngineServices* device);

    static juce::String cellText (const EngineServices& device, int channel, int row, int column);
    static juce::String controllerName (int number);
    static juce::String subsystemName (int number);

    // Makes the scroll value take effect (the viewer's scroll bar and the wheel end here).
    void applyScrollValue();
    int visibleRows() const noexcept { return juce::jmin (rowCount, storedHeight / rowHeight); }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void resized() override;

    EngineServices* device;
    int channel = 0;
    int firstRow = 0, scrollValue = 0;
    std::optional<int> lastScrollValue;
    int selectedRow = -1, selectedColumn = 0;
    bool pressed = false;
    juce::Array<ControlEvent::Word> events;
    // Told when the wheel or a drag past an edge moved the first row (not the owner's scroll).
    std::function<void()> onScrolledByItself;

private:
    int storedWidth = 0, storedHeight = 0;
    juce::Image background;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (vptGrid)
};
