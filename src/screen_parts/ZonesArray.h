#pragma once

#include "../widgets/MarvolenCont.h"
#include "../widgets/ZoneKeyClass.h"

class EngineServices;
class ObjMultiClass;

// The dimming overlay of a zone row whose zone is not active. A press on it only reports.
class courtain final : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    courtain() = default;
    void mouseDown (const juce::MouseEvent&) override { sendChangeMessage(); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0x99000000)); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (courtain)
};

// The first five zones of a setup, one row each: program, key range as two note fields with a
// key bar between them, and a curtain over a zone that is not active. In edit mode the rows
// send what the user changes to the instrument; in row-selection mode a press on a row only
// selects it and tells the listeners, who read selectedRow.
class ZonesArray final : public juce::Component,
                         public juce::ChangeListener,
                         public juce::ChangeBroadcaster
{
public:
    static constexpr int rows = 5;
    static constexpr int rowPitch = 28;

    ZonesArray (EngineServices* device, bool rowSelectMode, bool unusedFlag);
    ~ZonesArray() override;

    // In row-selection mode a press on a row selects it; in edit mode the background is inert.
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void showAllRows();
    // Fills the rows from the setup held by multi; the curtains follow the same setup.
    void updateFromMulti (ObjMultiClass* multi);

    // The zone count as a setup's common part gives it: byte 67 in a stored setup's layout,
    // byte 49 otherwise, 0 when the part ends before it.
    static int zoneCountOf (ObjMultiClass& multi);

    EngineServices* device;
    int homeBounds[4]{}; // x, y, height, width
    int selectedRow = -1;
    int zoneCount = 1;
    const bool rowSelectMode;
    juce::OwnedArray<MarvolenCont> programFields, keyLowFields, keyHighFields, statusFields;
    juce::OwnedArray<ZoneKeyClass> keyBars;
    juce::OwnedArray<courtain> curtains;

private:
    void selectRow (int row);
    void updateBar (int row);
    // Row controls queue their events too; nobody else reads them here, so they are dropped.
    static void dropEvents (MarvolenCont& field) { field.events.clearQuick(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZonesArray)
};
