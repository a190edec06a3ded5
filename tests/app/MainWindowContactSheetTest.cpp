// Paints the main editor in its main states into pictures in the build folder, to judge the
// whole window by eye.
#include "MainCompFixture.h"

#include "widgets/KeyBrd.h"

namespace
{
    void writeSheet (const juce::Image& image, const juce::String& state)
    {
        const auto target = juce::File (ZERVA_CONTACT_SHEET).getSiblingFile ("main-window-" + state + ".png");
        target.getParentDirectory().createDirectory();
        target.deleteFile();
        juce::FileOutputStream out (target);
        ASSERT_TRUE (out.openedOk());
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    }
} // namespace

class MainWindowSheet : public MainCompFixture
{
};

TEST_F (MainWindowSheet, PaintsTheMainStates)
{
    auto& main = makeEditor (true);
    settle (50);
    writeSheet (paintEditor(), "start-up-about");

    main.screen<AboutPanel>()->runConnectionCheck();
    pumpUntil ([&] { return main.screen<AboutPanel>() == nullptr; }, 10000);
    pumpUntil ([&] { return main.getFooter().getStatusText().endsWith ("ON-LINE"); }, 10000);
    drain();
    writeSheet (paintEditor(), "program-mode");

    pressTab (AppBar::multiTab);
    drain();
    writeSheet (paintEditor(), "multi-mode");

    pressTab (AppBar::mixerTab);
    drain();
    writeSheet (paintEditor(), "mixer");

    pressTab (AppBar::controlsTab);
    drain();
    writeSheet (paintEditor(), "controls");

    pressTab (AppBar::keysTab);
    drain();
    writeSheet (paintEditor(), "keys");
    pressTab (AppBar::keysTab);

    // The mode switch ignores the instrument for a while; the port panel's request would go
    // unanswered.
    pumpUntil ([&] { return !engine().inputMuteFlag.load(); }, 5000);
    pressTab (AppBar::midiTab);
    pumpUntil ([&] { return main.getFooter().getStatusText().endsWith ("ON-LINE"); }, 10000);
    drain();
    writeSheet (paintEditor(), "midi-setup");

    main.midiSetupCommand (MIDI_Setup::receivePressed, 0);
    settle();
    writeSheet (paintEditor(), "receive");
}
