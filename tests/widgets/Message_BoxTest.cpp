/*
 * Checks where a message box puts its buttons and text, and who hears its replies when a button is
 * pressed or its timer runs out. The fixture registers two Recorders that write to one shared log,
 * so the order of the log is the order of the calls. Replies go from the last registered listener
 * to the first and carry the box's id. A Recorder can also destroy the box inside a reply, which
 * covers a box that goes away while it is still telling its listeners.
 */
#include <gtest/gtest.h>

#include "MouseDriver.h"
#include "support/TempHome.h"
#include "widgets/Message_Box.h"
#include "widgets/StsBut.h"

namespace
{
    // Writes every reply it gets as "name:kind:id"; may delete the box on a chosen reply, as
    // the setup editor does.
    struct Recorder final : MSGBListener
    {
        Recorder (juce::StringArray& l, const char* n)
            : log (l)
            , name (n)
        {
        }

        void messageBoxOk (Message_Box* box, int id) override { reply (box, "ok", id); }
        void messageBoxCancel (Message_Box* box, int id) override { reply (box, "cancel", id); }
        void messageBoxTimeout (Message_Box* box, int id) override { reply (box, "timeout", id); }

        void reply (Message_Box* box, const char* kind, int id)
        {
            log.add (juce::String (name) + ":" + kind + ":" + juce::String (id));
            if (deleteOn == kind)
            {
                // The recorder leaves the list while the box still exists. After the reset, the
                // box pointer dangles and must not be used again.
                box->removeMsgListener (this);
                owner->reset();
            }
        }

        juce::StringArray& log;
        const char* name;
        juce::String deleteOn;
        // Points at the test's own unique_ptr, so that the test sees null once the box is gone. It
        // must be set together with deleteOn, because reply dereferences it.
        std::unique_ptr<Message_Box>* owner = nullptr;
    };

    class MessageBoxReplies : public ::testing::Test
    {
    protected:
        std::unique_ptr<Message_Box> box = std::make_unique<Message_Box> ("Delete zone 3?", 42, 700, 400);
        juce::StringArray log;
        Recorder first{ log, "first" }, second{ log, "second" };

        void SetUp() override
        {
            box->addMsgListener (&first);
            box->addMsgListener (&second);
            box->addMsgListener (&first); // a second registration is ignored
        }
    };
} // namespace

TEST (MessageBoxLayout, CentresTheTextBandAndTheButtons)
{
    Message_Box box ("Duplicate zone?", 1, 700, 400);
    EXPECT_EQ (box.getTextTop(), 185);
    // The pair is centred on x = 350, half of 700: 260 to 340 and 360 to 440, with 20 between
    // them.
    EXPECT_EQ (box.cancelButton->getBounds(), juce::Rectangle<int> (260, 231, 80, 30));
    EXPECT_EQ (box.okButton->getBounds(), juce::Rectangle<int> (360, 231, 80, 30));
    EXPECT_EQ (box.cancelButton->getText(), "CANCEL");
    EXPECT_EQ (box.okButton->getText(), "OK");
    EXPECT_FALSE (box.isTimerRunning());
}

TEST_F (MessageBoxReplies, EachButtonReachesOnlyItsOwnRepliesLastRegisteredFirst)
{
    // Two, although SetUp made three calls, as one of them repeated a listener.
    EXPECT_EQ (box->listenerCount(), 2);
    MouseDriver::click (*box->okButton, 5, 5);
    EXPECT_EQ (log.joinIntoString (" "), "second:ok:42 first:ok:42");
    log.clear();
    MouseDriver::click (*box->cancelButton, 5, 5);
    EXPECT_EQ (log.joinIntoString (" "), "second:cancel:42 first:cancel:42");
}

TEST_F (MessageBoxReplies, RemovingAListenerStopsItsRepliesAndAnUnknownOneChangesNothing)
{
    Recorder stranger (log, "stranger");
    box->removeMsgListener (&stranger);
    box->removeMsgListener (&second);
    EXPECT_EQ (box->listenerCount(), 1);
    MouseDriver::click (*box->okButton, 5, 5);
    EXPECT_EQ (log.joinIntoString (" "), "first:ok:42");
}

TEST_F (MessageBoxReplies, TheTimerRepliesOnceEachTimeItIsStarted)
{
    // As the owner does after OK: hide the buttons, show progress, start the timer.
    box->okButton->setVisible (false);
    box->cancelButton->setVisible (false);
    box->setText ("Duplicating...");
    box->startTimer (20);
    // Two entries are one reply from each listener, so the timer has fired once by then.
    ASSERT_TRUE (pumpUntil ([&] { return log.size() == 2; }));
    EXPECT_EQ (log.joinIntoString (" "), "second:timeout:42 first:timeout:42");
    EXPECT_FALSE (box->isTimerRunning());

    // A second start adds two more entries, which shows that having fired once does not use the
    // timer up.
    box->startTimer (20);
    ASSERT_TRUE (pumpUntil ([&] { return log.size() == 4; }));
    EXPECT_FALSE (box->isTimerRunning());
}

TEST_F (MessageBoxReplies, AListenerMayDeleteTheBoxInsideItsReply)
{
    // The last registered is called first; once it deleted the box nothing else happens.
    second.deleteOn = "cancel";
    second.owner = &box;
    // A press, not a click: the box goes away inside mouseDown, and a click would go on to send a
    // release to a button whose box is gone.
    MouseDriver::press (*box->cancelButton, 5, 5);
    EXPECT_EQ (box, nullptr);
    EXPECT_EQ (log.joinIntoString (" "), "second:cancel:42");
}

TEST_F (MessageBoxReplies, TheTimeoutThatEndsTheOperationMayDeleteTheBox)
{
    // The first registered is called last, so both replies are in the log before the box goes.
    first.deleteOn = "timeout";
    first.owner = &box;
    box->startTimer (10);
    ASSERT_TRUE (pumpUntil ([&] { return box == nullptr; }));
    EXPECT_EQ (log.joinIntoString (" "), "second:timeout:42 first:timeout:42");
}

// Both listeners hear the OK, and the second call destroys the box. The handler must then return
// without looking at the cancel button, which it would have to reach through the destroyed box.
TEST_F (MessageBoxReplies, OkWhoseReplyDeletesTheBoxDoesNotGoOnToCancel)
{
    first.deleteOn = "ok";
    first.owner = &box;
    MouseDriver::press (*box->okButton, 5, 5);
    EXPECT_EQ (box, nullptr);
    EXPECT_EQ (log.joinIntoString (" "), "second:ok:42 first:ok:42");
}
