#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../skin/SkinImage.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class MidiCntrState;
class MIDI_scan;

// The about panel over the whole main editor: the about picture, the version and a link to
// the program's web page. At start-up it also checks, once after its delay, whether the
// instrument has answered, and starts the port scan when it has not. It never closes itself:
// it asks the main editor in a report (the value says whether it is the start-up panel).
class AboutPanel final : public juce::Component,
                         public juce::ChangeListener,
                         private juce::Timer,
                         public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::about; }
    // checkDelayMs above 0 arms the one-shot connection check.
    AboutPanel (MidiCntrState* engine, int checkDelayMs);
    ~AboutPanel() override;

    void mouseDown (const juce::MouseEvent&) override;
    // A click the start-up cover took for the panel: the main editor hears it at once.
    void passClick();
    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // Over the whole editor, modal and on top: args.mode startUp makes it the start-up panel,
    // at the window's first size (the editor has none yet) and with its click opening Program
    // mode.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    // Its check stops and it leaves the modal state; the host deletes it.
    void closeScreen() override;
    static constexpr int startUp = 1;
    static constexpr int closeRequestKind = 13;

    // The connection check; the timer runs it, a test may run it at once.
    void runConnectionCheck();
    // Stops a check that has not run yet.
    void disarm();
    // Shows the panel and makes it modal with the keyboard focus, at once when it is on
    // screen, else as soon as it comes on screen.
    void showModal();

    MIDI_scan* getScanPanel() const noexcept { return scanPanel.get(); }
    int leftEdge() const noexcept { return (getWidth() - 1024) / 2; }

    MidiCntrState* engine;
    bool startUpPanel = false;
    bool timerArmed = false;

private:
    class ModalOnceShowing;

    void timerCallback() override { runConnectionCheck(); }
    void enterModalIfShowing();
    void requestClose();

    // Made modal off screen, the panel would be dropped from the modal state at once and could
    // not take the focus: this waits for it to come on screen.
    std::unique_ptr<ModalOnceShowing> modalWatcher;
    bool modalWanted = false;

    std::unique_ptr<MIDI_scan> scanPanel;
    // A scan panel that reported waits here until its own call has returned.
    std::unique_ptr<MIDI_scan> finishedScan;
    juce::HyperlinkButton webLink;
    juce::Label versionLabel;
    // Drawn from the program's own pages as it lies: shown at start-up, right after the window's
    // start-up picture, it waits neither for a decoding nor for memory to hold it.
    juce::Image background = ZERVA_SKIN_RAW (about_picture_rgb);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};
