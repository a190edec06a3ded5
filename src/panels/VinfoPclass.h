#pragma once

#include "../widgets/ControlListeners.h"
#include "../widgets/LscrollClass.h"
#include "../widgets/MarvolenCont.h"
#include "../widgets/StsBut.h"
#include "vptGrid.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;

// The virtual parameter table viewer of one channel's program: the table, its scroll bar and a
// hidden parameter control through which an entry's value or controller number is edited in the
// value entry panel. A chosen value is sent at once and written into the channel's program copy.
// Its CLOSE button asks the owner to hide it (kind 13); EDIT and WRITE are built but never shown.
class VinfoPclass final : public juce::Component,
                          public juce::ChangeListener,
                          public stsbutListener,
                          public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::vptViewer; }
    explicit VinfoPclass (EngineServices* device);
    ~VinfoPclass() override;

    // Shows the viewer for a channel (0-15) over the given area.
    void showFor (int channel, juce::Rectangle<int> area);
    // Shows channel args.channel's program over the content area.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    void closeScreen() override;

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    EngineServices* device;
    int channel = 0;
    juce::Rectangle<int> homeRectangle;
    float fontScale = 1.0f;
    vptGrid grid;
    LscrollClass scrollBar;
    MarvolenCont parameterControl;
    juce::OwnedArray<StsBut> buttons; // EDIT, WRITE, CLOSE

private:
    bool shown = false;
    void requestEdit();
    void takeParameterEvents();
    void writeChosenValue();
    void followScrollBar();
    // Puts the scroll bar where the table stands after the table scrolled by itself.
    void showTablePositionOnScrollBar();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VinfoPclass)
};
