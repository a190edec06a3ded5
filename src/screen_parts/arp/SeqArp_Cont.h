#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../../events/ArpTarget.h"

class EngineServices;

// What tells the four step rows apart: their place, range, the field byte they send
// (ArpStepRowCode), the code that unfolds them (SeqRowCode), heights, drag factor and marks.
struct ArpSeqRowDef
{
    enum class Mark
    {
        noteBlock,
        centreBar,
        durationBar,
        beatBar
    };

    const char* title;
    int minValue, maxValue;
    int field;
    int rowCode;
    int foldedHeight, unfoldedHeight;
    float dragFactor;
    const char* valuePrefix;
    float textSize;
    Mark mark;
};

namespace ArpSeqRows
{
    // In their order from top to bottom: Note, Velocity, Duration, Beat.
    extern const ArpSeqRowDef note, velocity, duration, beat;
} // namespace ArpSeqRows

// One row of the step sequencer: a value per step, shown as a column 54 pixels wide and edited
// by a vertical (and, finely, horizontal) drag that sends the step's value at every movement.
// A press on a folded row only asks the container to unfold it.
class ArpSeqRow final : public juce::Component,
                        public juce::ChangeBroadcaster
{
public:
    static constexpr int stepWidth = 54;

    ArpSeqRow (EngineServices& device, ArpTarget target, const ArpSeqRowDef& def);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    // Clamps and stores; true when the stored value changed. Neither repaints nor sends.
    bool setStepValue (int step, int newValue);
    int stepValue (int step) const { return values[step]; }
    // Repaints the step's column when its value differs from the one last drawn.
    void refreshStep (int step);
    void setStepCount (int n);
    int getStepCount() const noexcept { return numSteps; }
    void placeAt (int x, int y, int width, int height);

    const ArpSeqRowDef& def;
    bool folded = true;

private:
    void drawStep (juce::Graphics& g, int step);
    void sendStep() const;

    EngineServices& device;
    const ArpTarget target;
    juce::Array<int> values, drawnValues;
    int numSteps = 1;
    bool dragging = false;
    int currentStep = 0, valueAtPress = 0, pressX = 0, pressY = 0;
    int highlightedStep = -1;
    juce::Image stepImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpSeqRow)
};

// The step sequencer: the step numbers, the four rows (one unfolded to full height, the others
// folded to their values) and their titles. It shows the steps from firstVisibleStep on; the
// panel scrolls it.
class SeqArp_Cont final : public juce::Component,
                          public juce::ChangeListener,
                          public juce::ChangeBroadcaster
{
public:
    static constexpr int rowsBottom = 490;

    SeqArp_Cont (EngineServices& device, ArpTarget target);
    ~SeqArp_Cont() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void setNumberOfSteps (int n);
    void scrollToStep (int first);
    // rowCode 4 Note, 6 Velocity, 8 Duration, 10 Beat; any other leaves all rows folded.
    void expandRow (int rowCode);

    int getNumSteps() const noexcept { return numSteps; }
    int getFirstVisibleStep() const noexcept { return firstVisibleStep; }
    // Top of row r (0 Note .. 3 Beat) in the container.
    int rowTop (int r) const noexcept { return rowLayout[4 + 2 * r]; }

    ArpSeqRow noteRow, velocityRow, durationRow, beatRow;
    ArpSeqRow* rows[4];

private:
    void placeRows();

    int numSteps = 48;
    int firstVisibleStep = 0;
    int rowLayout[12] = {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqArp_Cont)
};
