/*
 * Runs the receive window through its buttons: a choice opens the transfer dialog and switches the
 * engine to transfer mode, START receives into the bank, and the dialog goes when the mode ends.
 * Both the end of a transfer and CANCEL lead there through later messages, so the tests pump until
 * the dialog is gone. Deleting the window is the exception, as it must end the mode at once.
 */
#include "DialogTestSupport.h"

#include "midi_dialogs/RecTrn.h"
#include "support/TimerClock.h"

// The receive window as the main editor shows it: over the window, driven by its buttons.
class ReceiveWindow : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        window = std::make_unique<RecTrn> (*engine, 2012);
        window->setBounds (0, 64, 1024, 704);
    }

    void TearDown() override
    {
        // The window was built on the engine and may still hold transfer mode, so it is deleted
        // before the base class takes the fixture down.
        window = nullptr;
        DialogFixture::TearDown();
    }

    ProgBar& choose (int entry)
    {
        // Entry 0 is CLOSE, and 1 to 5 are the choices in their order on screen. The dialog exists
        // as soon as the click returns; the reference is good until the window drops it.
        window->getButton (entry)->click();
        return *window->getDialog();
    }

    bool dialogGone()
    {
        return pumpUntil ([&] { return window->getDialog() == nullptr; }, 20000);
    }

    std::unique_ptr<RecTrn> window;
};

TEST_F (ReceiveWindow, ShowsFiveChoicesAndCloseAsksTheOwnerToDeleteIt)
{
    juce::StringArray texts;
    for (int entry = 0; entry < 6; ++entry)
        texts.add (window->getButton (entry)->getText());
    EXPECT_EQ (texts.joinIntoString ("|"), "CLOSE|All Objects|Programs|Multi|FX Chains|Key Maps");

    struct Owner final : ScreenListener
    {
        explicit Owner (std::unique_ptr<RecTrn>& w)
            : held (w)
        {
        }
        void screenEvent (const ScreenEvent& event) override
        {
            // The word is kept before the window is deleted, so the test can still read it. The
            // reference to the test's own pointer is what lets the test see the deletion.
            heard = event.word;
            held = nullptr;
        }
        std::unique_ptr<RecTrn>& held;
        ControlEvent::Word heard = 0;
    };
    Owner owner (window);
    window->setScreenListener (&owner);
    window->getCloseButton().click();
    EXPECT_NE (window, nullptr) << "the window is told on a later message";
    ASSERT_TRUE (pumpUntil ([&] { return window == nullptr; }));
    // The close code travels in the value half of the word, not in the kind half where the port
    // panel puts its commands.
    EXPECT_EQ (ControlEvent::value (owner.heard), RecTrn::closeCode);
}

TEST_F (ReceiveWindow, KeyMapsOpensTheDialogInTransferMode)
{
    auto& dialog = choose (5);
    EXPECT_EQ (dialog.getTitleText(), "Receive Keymaps");
    EXPECT_EQ (dialog.getFromField().getText(), "4096");
    EXPECT_EQ (dialog.getToField().getText(), "8191");
    // Transfer mode begins with the choice, not with START, and CLOSE stays hidden for as long as
    // it lasts.
    EXPECT_TRUE (engine->transferFlag.load());
    EXPECT_FALSE (window->getCloseButton().isVisible());
}

TEST_F (ReceiveWindow, StartFillsTheBankAndTheDialogGoesWhenTransferModeEnds)
{
    zerva.setObject (138, 4096, programRecord ("Alpha", 700, 1));
    zerva.setObject (138, 4097, programRecord ("Beta", 5000, 2));
    zerva.setObject (138, 4098, programRecord ("Gamma", 2048, 3));
    // Program 12 lies outside the requested 4096 to 4098. This copy, taken beforehand, shows that
    // receiving a range leaves other programs alone.
    const auto untouched = programs().extractObject (12);

    auto& dialog = choose (2);
    dialog.getFromField().setText ("4096");
    dialog.getToField().setText ("4098");
    dialog.getStartButton().click();

    // From here on the reference to the dialog is dead, so only the window, the bank and the
    // engine are looked at.
    ASSERT_TRUE (dialogGone());
    for (int number = 4096; number <= 4098; ++number)
        EXPECT_EQ (bytesOf (programs().extractObject (number)), *zerva.objectRecord (138, number)) << number;
    EXPECT_EQ (programs().extractObject (12), untouched);
    EXPECT_FALSE (engine->transferFlag.load());
    EXPECT_TRUE (window->getCloseButton().isVisible());

    // The choices work again.
    EXPECT_EQ (choose (3).getTitleText(), "Receive Multi");
}

TEST_F (ReceiveWindow, CancelEndsTransferModeLaterAndTheWindowCanThenBeDeleted)
{
    zerva.setObject (138, 4096, programRecord ("Slow", 6000, 1));
    // The delayed replies and the long record keep the transfer busy when CANCEL is clicked.
    zerva.setReplyDelay (20);
    auto& dialog = choose (2);
    dialog.getFromField().setText ("4096");
    dialog.getToField().setText ("4100");
    dialog.getStartButton().click();

    dialog.getCancelButton().click();
    EXPECT_TRUE (engine->transferFlag.load()) << "replies on their way still land in the mailbox";
    EXPECT_TRUE (window->getTransferMode().isEnding());
    // The current number is cleared at once, while the transfer flag stays on until the wait is
    // over.
    EXPECT_EQ (engine->qor.mailbox->currentNumber, 0);
    // A second CANCEL within the wait restarts it; transfer mode ends once, 200 ms after it.
    makeTimerThreadClockStale();
    // Read before the click, so a slow click under load can only lengthen what the test measures.
    const auto secondCancel = juce::Time::getMillisecondCounterHiRes();
    // The dialog must still be there during the wait, as its button is pressed again.
    window->getDialog()->getCancelButton().click();

    ASSERT_TRUE (dialogGone());
    // Had the first CANCEL's wait run on, the mode could have ended less than 200 ms after the
    // second click.
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - secondCancel, 200.0);
    EXPECT_FALSE (engine->transferFlag.load());
    EXPECT_TRUE (window->getCloseButton().isVisible());

    window = nullptr;
    pumpFor (300); // late replies meet no window
    EXPECT_FALSE (engine->transferFlag.load());
}

TEST_F (ReceiveWindow, DeletingTheWindowDuringATransferLeavesTransferMode)
{
    choose (1).getStartButton().click();
    EXPECT_TRUE (engine->transferFlag.load());
    window = nullptr;
    // Nothing is pumped after the deletion, so the flag has to be cleared by the deletion itself
    // and not by a timer or a later message.
    EXPECT_FALSE (engine->transferFlag.load());
}
