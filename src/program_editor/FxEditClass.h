#pragma once

#include "../widgets/ControlListeners.h"
#include "../widgets/LCD_Comp.h"
#include "../widgets/StsBut.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;

// The FX edit popup that the FX chain selector's EDIT opens over the content area: an empty
// object display and CLOSE, which reports kind 13. It keeps the slot it was opened for, edits
// nothing and swallows presses on its surface.
class FxEditClass final : public juce::Component,
                          public juce::ChangeListener,
                          public stsbutListener,
                          public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::fxEditPopup; }
    explicit FxEditClass (EngineServices* device);
    ~FxEditClass() override;

    // Opened for a slot (args.type), a channel and a chain (args.number), in front, over the
    // content area.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    void closeScreen() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void stsbutClicked (StsBut* source, int buttonId) override;

    EngineServices* device;
    int channel = 0;
    int slot = 0; // 0 Insert, 3 AUX 1, 6 AUX 2
    int chainNumber = 0;
    LCD_Comp display{ -1, 212, 103 };
    StsBut closeButton{ "CLOSE", 0, false, 20, 12.0f };
    int closeIndex = 0;
    juce::Array<StsBut*> buttons;

private:
    bool shown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxEditClass)
};
