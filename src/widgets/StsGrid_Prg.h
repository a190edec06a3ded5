#pragma once

#include "ControlListeners.h"
#include "StsGrid.h"

// The program selector's grid: the object grid with a category icon between each program's
// number and name, and a double click told to PrGridListeners (code 15) instead of queued.
class StsGrid_Prg final : public StsGrid
{
public:
    static constexpr int doubleClickCode = 15;
    // The program selector's grid size.
    static constexpr int programSelectorWidth = 310, programSelectorHeight = 544;

    explicit StsGrid_Prg (const ObjStore* store);

    void addPrGridListener (PrGridListener* listener) { listeners.add (listener); }
    void mouseDoubleClick (const juce::MouseEvent&) override;

    // The program selector's configuration: the standard one, wider, with type code 11.
    void applyProgramSelectorConfiguration (int channel);

    // The icon cell of a program (column, row), from its category and variant bytes.
    juce::Point<int> iconCell (int id) const;

    juce::Image iconSheet;

protected:
    int nameX (int firstColumnWidth) const override { return firstColumnWidth + 66; }
    void paintRowExtra (juce::Graphics& g, int row, int id, int baseline) override;

private:
    ControlListenerList<PrGridListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsGrid_Prg)
};
