#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "../midi/TransferMode.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/StsBut.h"
#include "ProgBar.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;

// The window from which the user receives objects: one button per choice of object type and
// CLOSE. A choice puts the system into transfer mode and opens the progress dialog over the
// window; the dialog's CANCEL (the user's, or its own at the end of a range) ends transfer
// mode 200 ms later, and only then is the dialog deleted, from transfer mode's own timer and
// never from inside the dialog's button call.
class RecTrn final : public juce::Component,
                     public stsbutListener,
                     public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::receiveWindow; }
    static constexpr int closeCode = 1111;
    // What CLOSE reports to the main editor.
    static constexpr ControlEvent::Word closeReport = ControlEvent::make (13, 0, 0, 0, closeCode);

    RecTrn (EngineServices& engine, int mode);
    ~RecTrn() override;

    // In front, below the caption bar; a second opening while it is up changes nothing.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;

    void paint (juce::Graphics&) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    StsBut& getCloseButton() noexcept { return *buttons.getUnchecked (0); }
    // The choice buttons follow CLOSE: 1 "All Objects" .. 5 "Key Maps".
    StsBut* getButton (int entry) noexcept { return buttons[entry]; }
    ProgBar* getDialog() noexcept { return dialog.get(); }
    const TransferMode& getTransferMode() const noexcept { return *transferMode; }

private:
    void openDialog (int choice);
    void transferModeEnded();

    EngineServices& engine;
    int mode;
    bool opened = false;
    juce::OwnedArray<StsBut> buttons;
    std::unique_ptr<TransferMode> transferMode;
    std::unique_ptr<ProgBar> dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecTrn)
};
