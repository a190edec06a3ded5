#include <gtest/gtest.h>

#include "controlmap/ControlMap.h"
#include "midi/PortsFile.h"
#include "model/FileLocations.h"
#include "WindowFlow.h"

// The main window as the application opens it, on the simulated instrument's ports.
class MainWindowOnTheInstrument : public WindowFlow
{
protected:
    juce::Rectangle<int> contentArea()
    {
        auto& w = app.window();
        return w.getContentComponentBorder().subtractedFrom (w.getLocalBounds());
    }
};

TEST_F (MainWindowOnTheInstrument, OpensAtItsPlaceOnTheSavedPorts)
{
    app.start();
    auto& w = app.window();
    EXPECT_TRUE (w.isOnDesktop());
    // At 100, 0, with the editor's 1024 x 768 inside its resizable border.
    const auto border = w.getContentComponentBorder();
    const juce::Rectangle<int> opened (100, 0, 1024 + border.getLeftAndRight(), 768 + border.getTopAndBottom());
    EXPECT_EQ (w.getBounds(), opened);
    EXPECT_TRUE (app.pumpUntil ([&] { return w.getScreenBounds() == opened; })) << w.getScreenBounds().toString();
    EXPECT_EQ (app.mainComp().getBounds(), contentArea());
    EXPECT_EQ (app.mainComp().getWidth(), 1024);
    EXPECT_EQ (app.mainComp().getHeight(), 768);

    EXPECT_EQ (app.devices().openInputCount (app.instrument().inputId), 1);
    EXPECT_EQ (app.devices().openOutputCount (app.instrument().outputId), 1);
    app.screenshot ("main window", "as it opens on the instrument's ports");
}

TEST_F (MainWindowOnTheInstrument, TheInstrumentAnswersTheIdentityRequest)
{
    app.start();
    // Start-up may ask by itself; a request of the engine's own is answered either way.
    app.engine().sendIdentityRequest();
    ASSERT_TRUE (app.waitForSent ({ 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }));
    EXPECT_TRUE (app.pumpUntil ([&] { return app.engine().instrumentIdentified.load(); }));
    EXPECT_EQ (app.engine().getDeviceName(), "MARVOLEN Zerva");
    // The reply makes the engine ask for the programs of the 16 channels.
    EXPECT_TRUE (app.waitForSent ({ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xF7 }));
    app.screenshot ("main window", "after the instrument answered");
}

TEST_F (MainWindowOnTheInstrument, ASilentInstrumentLeavesTheEngineUnidentified)
{
    app.instrument().setSilent (true);
    app.start();
    app.engine().sendIdentityRequest();
    ASSERT_TRUE (app.waitForSent ({ 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }));
    EXPECT_FALSE (app.holdsWithin ([&] { return app.engine().instrumentIdentified.load(); }, 500));
}

TEST_F (MainWindowOnTheInstrument, FindsTheInstrumentBehindAnotherPairOfPorts)
{
    // Saved ports lead to a silent synthesizer; the instrument sits behind a second pair.
    app.instrument().setSilent (true);
    auto& second = app.addDevice ({ "Interface Port 2 In", "Interface Port 2 Out" });
    app.savePorts ("Interface Port 2 In", "Interface Port 2 Out");
    app.start();
    EXPECT_EQ (app.devices().openInputCount (second.inputId), 1);
    app.engine().sendIdentityRequest();
    EXPECT_TRUE (app.pumpUntil ([&] { return app.engine().instrumentIdentified.load(); }));
}

TEST_F (MainWindowOnTheInstrument, StaysWholeWhileTheInstrumentFloodsIt)
{
    // Once start-up has found the instrument: the switch into Program mode ignores its input
    // for two seconds, and on a busy machine the flood's last controller fell into them.
    startInProgramMode();
    ASSERT_TRUE (waitUntilInputListens());
    app.instrument().flood (4000);
    // A last controller tells when the flood has gone through the engine.
    app.instrument().playController (15, 7, 99);
    EXPECT_TRUE (
        app.pumpUntil ([&] { return app.engine().controlMap.value (ControlMap::controllerRow (15, 7)) == 99; }, 20000));
    app.pumpFor (100);
    EXPECT_TRUE (app.window().isShowing());
    app.screenshot ("main window", "after a flood of 4,000 controllers");
}

TEST_F (MainWindowOnTheInstrument, ResizesFromItsBottomRightCorner)
{
    app.start();
    // A panel that start-up may show over the window holds the input until it closes.
    ASSERT_TRUE (app.waitUntilNothingIsModal());
    auto& w = app.window();
    const auto content = app.mainComp().getBounds();
    const auto grown = w.getBounds().getBottomRight() + juce::Point<int> (100, 50) - w.getPosition();
    app.drag (w, { w.getWidth() - 2, w.getHeight() - 2 }, { w.getWidth() + 98, w.getHeight() + 48 });

    EXPECT_TRUE (app.pumpUntil ([&] { return w.getWidth() == grown.x && w.getHeight() == grown.y; }))
        << w.getBounds().toString();
    EXPECT_EQ (w.getPosition(), juce::Point<int> (100, 0));
    EXPECT_EQ (app.mainComp().getBounds(), contentArea());
    EXPECT_EQ (app.mainComp().getWidth(), content.getWidth() + 100);
    app.screenshot ("main window", "resized by its corner, 100 x 50 larger");
}

TEST_F (MainWindowOnTheInstrument, ClosingItQuitsAndWritesTheSettingsAndBanks)
{
    const char* banks[] = { "M_ProgramData.dat",  "M_SetupData.dat",    "M_FX_Chain_Data.dat",
                            "M_KeyMap_Data.dat",  "M_Pat_Int_Data.dat", "M_Pat_Shift_Data.dat",
                            "M_Pat_Vel_Data.dat", "M_Song_Data.dat",    "M_Alg_Data.dat" };
    app.start();
    for (auto* bank : banks)
        ASSERT_FALSE (programFolderFile (bank).exists()) << bank << " before the close";

    app.closeWindow();
    ASSERT_TRUE (app.quitRequested());
    ASSERT_TRUE (app.quitAsTheApplicationDoes());
    EXPECT_FALSE (app.isOpen());

    for (auto* bank : banks)
        EXPECT_TRUE (programFolderFile (bank).existsAsFile()) << bank;
    EXPECT_EQ (programFolderFile ("M_ProgramData.dat").loadFileAsString().substring (0, 10), "Prog*Bank>");
    EXPECT_TRUE (settingsFile().existsAsFile());

    juce::MemoryBlock ports;
    ASSERT_TRUE (portsFile().loadFileAsData (ports));
    const auto names = PortsFile::decode (ports);
    ASSERT_TRUE (names.has_value());
    EXPECT_EQ (names->input, WholeWindowHarness::instrumentPorts);
    EXPECT_EQ (names->output, WholeWindowHarness::instrumentPorts);
}

TEST_F (MainWindowOnTheInstrument, ABankThatCannotBeSavedIsToldBeforeTheWindowGoes)
{
    app.start();
    // A folder in the way of the program bank's file.
    ASSERT_TRUE (programFolderFile ("M_ProgramData.dat").createDirectory());
    app.closeWindow();
    EXPECT_FALSE (app.quitAsTheApplicationDoes (1000)) << "the message box waits for the user";
    auto* ok = app.find<juce::TextButton> ([] (juce::TextButton& b) { return b.getButtonText() == "OK"; });
    ASSERT_NE (ok, nullptr);
    EXPECT_NE (ok->findParentComponentOfClass<juce::AlertWindow>(), nullptr);
    app.screenshot ("main window", "a bank that could not be saved, told at the close");

    app.click (*ok);
    EXPECT_TRUE (app.quitAsTheApplicationDoes());
    EXPECT_TRUE (app.errorOutput().contains (FileProblemNotice::unwrittenTitle)) << app.errorOutput();
    EXPECT_TRUE (programFolderFile ("M_SetupData.dat").existsAsFile());
}

// The harness's own promises that later screen tests build on.
TEST_F (MainWindowOnTheInstrument, ScreenshotsLandOnTheirFamilysContactSheet)
{
    app.start();
    const auto shot = app.screenshot ("harness", "a shot of the whole window");
    EXPECT_EQ (shot.getBounds(), app.window().getLocalBounds());
    const auto sheet = juce::ImageFileFormat::loadFrom (WholeWindowHarness::contactSheet().sheetFor ("harness"));
    ASSERT_TRUE (sheet.isValid());
    EXPECT_GE (sheet.getWidth(), WindowContactSheet::columns * WindowContactSheet::thumbWidth);
}

// The harness's input reaches components as the window system's would: a probe window of its
// own, so that whatever the main window shows does not stand in the way.
TEST (WholeWindowHarnessInput, ClicksDragsAndKeysReachTheComponentUnderThePointer)
{
    struct Probe final : juce::Component
    {
        void mouseDown (const juce::MouseEvent& e) override { downs.push_back (e.getPosition()); }
        void mouseDrag (const juce::MouseEvent& e) override { lastDrag = e.getPosition(); }
        void mouseDoubleClick (const juce::MouseEvent&) override { ++doubleClicks; }
        bool keyPressed (const juce::KeyPress& key) override
        {
            keys << juce::String::charToString (key.getTextCharacter());
            return true;
        }
        std::vector<juce::Point<int>> downs;
        juce::Point<int> lastDrag;
        int doubleClicks = 0;
        juce::String keys;
    };

    WholeWindowHarness app;
    juce::Component window;
    Probe probe;
    window.setBounds (50, 50, 500, 400);
    probe.setName ("probe");
    probe.setWantsKeyboardFocus (true);
    probe.setBounds (200, 150, 200, 150);
    window.addAndMakeVisible (probe);
    window.addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
    window.setVisible (true);
    ASSERT_TRUE (app.pumpUntil ([&] { return probe.isShowing(); }));
    ASSERT_EQ (app.findNamed ("probe"), &probe);
    ASSERT_EQ (app.find<Probe>(), &probe);

    app.click (probe);
    app.clickAt (window, { 10, 10 }); // beside the probe
    ASSERT_EQ (probe.downs.size(), 1u);
    EXPECT_EQ (probe.downs[0], juce::Point<int> (100, 75));

    app.doubleClickAt (probe, { 20, 20 });
    EXPECT_EQ (probe.doubleClicks, 1);

    app.drag (probe, { 10, 10 }, { 110, 60 });
    EXPECT_EQ (probe.lastDrag, juce::Point<int> (110, 60));

    probe.grabKeyboardFocus();
    app.type ("ok");
    EXPECT_EQ (probe.keys, "ok");
}
