// Input the X library took into its own queue must still reach the window at once. Any X call
// the program makes on the message thread outside the display's own callback (a round trip while
// the editor is built, the repaint timer's wait for a paint) reads what has arrived from the
// server; JUCE's loop then sees an empty socket and sleeps while the click waits, until the
// player happens to move the mouse.

#include "WindowFlow.h"

#include "app/AboutPanel.h"
#include "support/XServerInput.h"

using StrandedInput = WindowFlow;

TEST_F (StrandedInput, AClickTheXLibraryQueuedDuringAnotherCallIsHandledWithoutFurtherInput)
{
    startInProgramMode();
    clickTab (AppBar::aboutTab);
    auto* about = app.mainComp().screen<AboutPanel>();
    ASSERT_NE (about, nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return about->isShowing(); }));

    // The player's click, through the X server, on the about panel, which a click closes.
    ASSERT_TRUE (XServerInput::click (about->getScreenBounds().getCentre())) << "no XTEST on this display";
    // A round trip on the program's display before the loop looks at its socket, as the program's
    // own X calls do: the click now sits in the X library's queue and the socket is empty.
    juce::Desktop::getMousePosition();

    EXPECT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<AboutPanel>() == nullptr; }, 3000))
        << "the click waits in the queue for the next input";
    EXPECT_TRUE (tab (AppBar::programTab).isLit());
    app.screenshot ("start-up", "a click the X library had queued closes the about panel at once");
}
