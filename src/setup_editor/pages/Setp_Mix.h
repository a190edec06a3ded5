#pragma once

#include "../../widgets/LscrollClass.h"
#include "../SetupPage.h"

// The MIX page: one strip per zone with its status, program, volume, pan and transpose, four
// strips at a time. It follows no zone of the window, and writes the user's edits into the
// setup edit buffer itself; the window's zone re-read fills it.
class Setp_Mix final : public SetupPage
{
public:
    static constexpr int strips = SetupLayout::maxZones; // one per zone
    static constexpr int stripsShown = 4;

    // The column codes of mixColumn.
    enum Column
    {
        statusColumn,
        programColumn,
        volumeColumn,
        panColumn,
        transposeColumn
    };

    explicit Setp_Mix (EngineServices* device);
    ~Setp_Mix() override;

    void paint (juce::Graphics&) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void setupReplied (int code, int currentZone) override;

    void showZonePage (int page);
    void refreshFromSetup();

    juce::OwnedArray<MarvolenCont> statusControls, volumeControls, panControls, programControls, transposeControls;
    int zonePage = 0;
    int mixColumn = -1, mixRow = -1;
    LscrollClass scrollBar;
    float scale = 1.0f;

private:
    void valueChanged (MarvolenCont& control, int index) override;
    void otherChange (juce::ChangeBroadcaster* source) override;
    void renderBackground (juce::Graphics& g) const;
    // The strip's controls in the order they are read and placed.
    struct Strip
    {
        MarvolenCont *status, *volume, *pan, *program, *transpose;
    };
    Strip strip (int r) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Mix)
};
