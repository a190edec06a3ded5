// A screen's reports reach its listener as its change messages did: on a later message than
// the call that made them, in order, and never from a screen that is gone or has left its host.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/ScreenHost.h"
#include "support/ScreenReports.h"
#include "widgets/MarvolenCont.h"

namespace
{
    // A bare screen that lets a test report at will: say queues a report for later, while sayNow
    // has it delivered before returning.
    struct Talker final : Screen
    {
        explicit Talker (int c)
            : code (c)
        {
        }
        int getScreenCode() const override { return code; }
        void say (ControlEvent::Word word, MarvolenCont* control = nullptr) { report (word, control); }
        void sayNow (ControlEvent::Word word) { reportNow (word); }
        int code;
    };

    // Hears reports; what it does with one is the test's.
    struct Ear final : ScreenListener
    {
        void screenEvent (const ScreenEvent& event) override
        {
            // Recorded before the handler runs, so the event is in the list even if the handler
            // deletes the screen or reports again.
            heard.push_back (event);
            if (onEvent)
                onEvent (event);
        }
        std::vector<ScreenEvent> heard;
        std::function<void (const ScreenEvent&)> onEvent;
    };

    // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
    // call still run.
    void deliverPending() { ASSERT_TRUE (deliverPendingReports()); }

    std::vector<int> values (const std::vector<ScreenEvent>& events)
    {
        std::vector<int> out;
        for (const auto& e : events)
            out.push_back (ControlEvent::value (e.word));
        return out;
    }

    // The words differ in their value alone, which is how the tests tell one report from another.
    ControlEvent::Word word (int value) { return ControlEvent::make (13, 0, 0, 0, value); }
} // namespace

TEST (ScreenReport, ArrivesAfterTheReportingCallInOrderWithCodeAndControl)
{
    Talker talker (7);
    Ear ear;
    talker.setScreenListener (&ear);
    MarvolenCont control (nullptr);

    talker.say (word (1));
    talker.say (word (2), &control);
    EXPECT_TRUE (ear.heard.empty()) << "a report never reaches the listener inside the call that made it";

    deliverPending();
    // An ASSERT, because the lines below index the first two events.
    ASSERT_EQ (values (ear.heard), (std::vector<int>{ 1, 2 }));
    EXPECT_EQ (ear.heard[0].screenCode, 7);
    EXPECT_EQ (ear.heard[0].control, nullptr);
    EXPECT_EQ (ear.heard[1].control, &control);
}

TEST (ScreenReport, AReportMadeWhileOneIsHandledComesAfterTheQueuedOnes)
{
    Talker talker (7);
    Ear ear;
    talker.setScreenListener (&ear);
    ear.onEvent = [&] (const ScreenEvent& e)
    {
        // Answers the first report alone. Answering them all would make the handler report again
        // on its own 3, without end.
        if (ControlEvent::value (e.word) == 1)
            talker.say (word (3));
    };
    talker.say (word (1));
    talker.say (word (2));
    deliverPending();
    // The 3 is reported during the first delivery and may still be waiting after it, so a second
    // one follows.
    deliverPending();
    EXPECT_EQ (values (ear.heard), (std::vector<int>{ 1, 2, 3 }));
}

TEST (ScreenReport, AScreenDeletedByTheHandlerOfItsOwnReportSaysNoMore)
{
    auto talker = std::make_unique<Talker> (7);
    Ear ear;
    talker->setScreenListener (&ear);
    // Destroys the screen while its own report is being delivered, with the reports 2 and 3 still
    // queued.
    ear.onEvent = [&] (const ScreenEvent&) { talker = nullptr; };
    for (int v = 1; v <= 3; ++v)
        talker->say (word (v));

    deliverPending();
    EXPECT_EQ (talker, nullptr);
    EXPECT_EQ (values (ear.heard), (std::vector<int>{ 1 })) << "the deleted screen's later reports are dropped";
}

TEST (ScreenReport, AScreenThatLeftItsHostDropsWhatWasOnItsWay)
{
    ScreenHost host;
    Ear ear;
    host.setListener (&ear);
    host.add (7, [] (const ScreenArgs&) { return std::make_unique<Talker> (7); });
    // The talker is not given a listener here. It reaches the ear through the host that it was
    // made in.
    auto& talker = host.make<Talker> (7);
    talker.say (word (1));
    // Delivering the first report shows that the way to the ear works, so the silence after the
    // second comes from leaving the host.
    deliverPending();
    talker.say (word (2));

    // Retired as the main editor retires a screen: out of the host, deleted later.
    auto retired = host.take (7);
    // The retired screen is still alive here. Its report is dropped because it left the host, not
    // because it was deleted.
    deliverPending();
    EXPECT_EQ (values (ear.heard), (std::vector<int>{ 1 }));
    retired = nullptr;
    host.deleteAll();
}

TEST (ScreenReport, AReportMadeNowComesBehindThoseOnTheirWayBeforeTheCallReturns)
{
    Talker talker (7);
    Ear ear;
    talker.setScreenListener (&ear);
    talker.say (word (1));
    talker.sayNow (word (2));
    // No delivery has been run by the test yet: sayNow itself brought the waiting 1 to the
    // listener and then its own 2.
    EXPECT_EQ (values (ear.heard), (std::vector<int>{ 1, 2 }));
    // A wake-up posted for the 1 may still be pending. When it runs, it must find nothing left to
    // tell.
    deliverPending();
    EXPECT_EQ (values (ear.heard), (std::vector<int>{ 1, 2 })) << "nothing is told twice";
}
