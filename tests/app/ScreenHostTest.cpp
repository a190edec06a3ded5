// The main editor's table of screens: made once by their factories, open marks apart from the
// instances, the engine's news only for open, live screens, in the table's order.
#include <gtest/gtest.h>

#include "app/ScreenHost.h"

namespace
{
    // A screen that leaves a trace: its code when it hears news, and the negative code when it is
    // destroyed. The log belongs to the test and must outlive the probe, whose destructor still
    // writes to it.
    struct Probe final : Screen
    {
        Probe (int c, std::vector<int>& log)
            : code (c)
            , heard (log)
        {
        }
        ~Probe() override { heard.push_back (-code); }
        int getScreenCode() const override { return code; }
        void engineMidiEvent (uint32_t) override { heard.push_back (code); }

        int code;
        std::vector<int>& heard;
    };

    struct HostWithProbes
    {
        HostWithProbes()
        {
            // Added as 3, 1, 2, so that the table's order differs both from the numeric order and
            // from the order in which the tests make the screens.
            for (const int code : { 3, 1, 2 })
                host.add (code,
                          [this, code] (const ScreenArgs& args)
                          {
                              lastArgs = args;
                              ++made;
                              return std::make_unique<Probe> (code, log);
                          });
        }
        // Deletes the screens while log still exists for their destructors.
        ~HostWithProbes() { host.deleteAll(); }

        std::vector<int> log;
        int made = 0;
        ScreenArgs lastArgs;
        ScreenHost host;
    };
} // namespace

TEST (ScreenHost, MakesAScreenOnceWithTheArgumentsOfTheFirstCall)
{
    HostWithProbes h;
    EXPECT_EQ (h.host.find (1), nullptr);
    auto& first = h.host.make (1, { 4, 5, 6, 7 });
    // The second set of arguments must be dropped: the factory does not run again and lastArgs
    // keeps 4, 5, 6, 7.
    auto& again = h.host.make (1, { 9, 9, 9, 9 });
    EXPECT_EQ (&first, &again);
    EXPECT_EQ (h.made, 1);
    EXPECT_EQ (h.lastArgs.type, 4);
    EXPECT_EQ (h.lastArgs.channel, 5);
    EXPECT_EQ (h.lastArgs.number, 6);
    EXPECT_EQ (h.lastArgs.mode, 7);
    EXPECT_EQ (h.host.find<Probe> (1), &first);
}

TEST (ScreenHost, OpenMarkStaysApartFromTheInstance)
{
    HostWithProbes h;
    h.host.setOpen (2, true);
    EXPECT_TRUE (h.host.isOpen (2));
    EXPECT_TRUE (h.host.openScreens().empty()) << "marked open but not built: nobody to tell";

    h.host.make (2);
    auto taken = h.host.take (2);
    ASSERT_NE (taken, nullptr);
    EXPECT_EQ (h.host.find (2), nullptr);
    EXPECT_TRUE (h.host.isOpen (2)) << "taking the instance leaves the mark to the editor's rules";
    EXPECT_FALSE (h.host.isOpen (99));
}

TEST (ScreenHost, NewsGoesToOpenLiveScreensInTableOrderAndDeletionFollowsTheTable)
{
    HostWithProbes h;
    // All three are made but only 1 and 3 are opened, so 2 hears nothing and yet is deleted with
    // the others.
    for (const int code : { 1, 2, 3 })
        h.host.make (code);
    h.host.setOpen (1, true);
    h.host.setOpen (3, true);

    for (auto* screen : h.host.openScreens())
        screen->engineMidiEvent (0);
    EXPECT_EQ (h.log, (std::vector<int>{ 3, 1 }));

    // Drops the news entries, so that the log then holds deletions alone.
    h.log.clear();
    h.host.deleteAll();
    EXPECT_EQ (h.log, (std::vector<int>{ -3, -1, -2 }));
}
