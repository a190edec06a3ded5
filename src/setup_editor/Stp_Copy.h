#pragma once

#include "../screen_parts/ZonesArray.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsGrid.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;
class ObjMultiClass;

// The zone copy panel: the user picks a stored setup in the list, then a zone of it in the
// overview, and that zone replaces the target zone of the edited setup at once (and goes to
// the instrument). The zone buttons move the target. CLOSE only tells the main editor that
// the panel is done; copies already made stay.
class Stp_Copy final : public juce::Component,
                       public stsbutListener,
                       public juce::ChangeListener,
                       public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::zoneCopy; }
    static constexpr int boxWidth = 950;
    static constexpr int panelHeight = 768;

    Stp_Copy (EngineServices* device, int targetZone);
    ~Stp_Copy() override;

    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    // Reloads the setup list and shows the panel over the content area's width, from the top
    // of the main editor.
    void showOver (int contentX, int contentWidth);

    // The chosen row's source zone and program; empty while no row is chosen.
    juce::String zoneText() const;

    EngineServices* device;
    int targetZone;
    int sourceSetup = -1;
    juce::String sourceName;
    bool sourceShown = false;
    std::unique_ptr<ObjMultiClass> sourceBuffer;
    StsGrid setupGrid;
    ZonesArray zoneOverview;
    juce::OwnedArray<StsBut> zoneButtons;
    StsBut closeButton{ "CLOSE", StsButId::close, false, 20, 12.0f };
    juce::Label statusLabel;
    juce::Rectangle<int> gridFrame;
    int boxLeft = 0;

private:
    bool shown = false;
    void chooseSource (int setupNumber);
    void copySelectedZone();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Stp_Copy)
};
