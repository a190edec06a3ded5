#include "WindowFlow.h"

#include "model/FileLocations.h"
#include "widgets/WinMovCan.h"

// The program's own window tools: the caption bar moves the window, the caption buttons end it.
using WindowTools = WindowFlow;

TEST_F (WindowTools, DraggingTheCaptionBarMovesTheWindowWithThePointer)
{
    startInProgramMode();
    auto& w = app.window();
    auto& bar = app.mainComp().getAppBar();
    const auto before = w.getScreenBounds();
    // A part of the bar with no tab under it.
    const juce::Point<int> grip (740, 50);
    ASSERT_EQ (bar.getComponentAt (grip), &bar);

    app.drag (bar, grip, grip.translated (120, 80), 6);
    EXPECT_TRUE (app.pumpUntil ([&] { return w.getScreenPosition() == before.getPosition().translated (120, 80); }))
        << w.getScreenBounds().toString();
    EXPECT_EQ (w.getScreenBounds().getWidth(), before.getWidth());
    EXPECT_EQ (w.getScreenBounds().getHeight(), before.getHeight());
    app.screenshot ("window tools", "moved by 120, 80 with the caption bar");

    // A click on the bar alone moves nothing.
    const auto moved = w.getScreenPosition();
    app.clickAt (bar, grip);
    app.pumpFor (50);
    EXPECT_EQ (w.getScreenPosition(), moved);
}

// The close button stops the message loop; the application then ends and writes its files.
// Nothing runs on the message loop of this process afterwards, so this comes last.
TEST_F (WindowTools, TheCloseButtonEndsTheProgramAndItsFilesAreWritten)
{
    startInProgramMode();
    auto* tools = app.find<WinMovCan>();
    ASSERT_NE (tools, nullptr);
    app.screenshot ("window tools", "the caption buttons: close, minimise, full screen");

    // Pressed on minimise and let go on close: nothing.
    app.press (*tools, { 24, 10 });
    app.release (*tools, { 8, 10 });
    app.pumpFor (20);
    EXPECT_FALSE (WholeWindowHarness::messageLoopStopped());
    EXPECT_TRUE (app.window().isShowing());

    app.clickAt (*tools, { 8, 10 });
    ASSERT_TRUE (WholeWindowHarness::messageLoopStopped());
    ASSERT_TRUE (app.quitAsTheApplicationDoes());
    EXPECT_FALSE (app.isOpen());
    for (auto* file : { "M_ProgramData.dat", "M_SetupData.dat", "M_FX_Chain_Data.dat", "M_KeyMap_Data.dat" })
        EXPECT_TRUE (programFolderFile (file).existsAsFile()) << file;
    EXPECT_TRUE (settingsFile().existsAsFile());
    EXPECT_TRUE (portsFile().existsAsFile());
}
