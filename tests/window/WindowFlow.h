#pragma once

#include <gtest/gtest.h>

#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "app/StartUpCover.h"
#include "support/WholeWindowHarness.h"
#include "widgets/StsBut.h"
#include "widgets/StsGrid.h"

// What the whole-window flows share: the program on the simulated instrument's ports, the
// caption bar's tabs, buttons found by their text, and what the instrument received.
class WindowFlow : public ::testing::Test
{
protected:
    // Starts the program and waits for the start-up panel to find the instrument and close,
    // which leaves the program in Program mode.
    void startInProgramMode()
    {
        app.start();
        ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<AboutPanel>() == nullptr; }, 5000))
            << "the start-up panel stays";
        ASSERT_TRUE (app.waitUntilNothingIsModal());
        ASSERT_TRUE (app.pumpUntil ([&] { return tab (AppBar::programTab).isLit(); }));
    }

    // A mode switch ignores the instrument's input for two seconds: flows that need its
    // answers wait for the end of that.
    bool waitUntilInputListens()
    {
        return app.pumpUntil ([&] { return !app.engine().inputMuteFlag.load(); }, 4000);
    }

    StsBut& tab (int role) { return app.mainComp().getAppBar().tab (role); }

    void clickTab (int role) { app.click (tab (role)); }

    // The front one of the showing buttons with this text.
    StsBut* button (const juce::String& text)
    {
        return app.find<StsBut> ([&] (StsBut& b) { return b.getText() == text && b.isShowing(); });
    }

    juce::String footerText() { return app.mainComp().getFooter().getStatusText(); }

    // Scrolls a grid to the row of the object and clicks that row's name.
    void clickGridRow (StsGrid& grid, int id)
    {
        const int row = grid.ids.indexOf (id);
        ASSERT_GE (row, 0) << id;
        grid.scrollTo (row - 4); // a row well below the caption bar and the mixer band

        app.clickAt (grid, { 120, (row - grid.firstRow) * grid.rowHeight + grid.rowHeight / 2 });
    }

    // The count of messages the instrument has received, to look at what follows later.
    size_t mark() const { return app.sentToInstrument().size(); }

    // What the instrument received after the mark, as hex, one message after another.
    juce::StringArray sentSince (size_t from) const
    {
        juce::StringArray all;
        const auto sent = app.sentToInstrument();
        for (size_t i = from; i < sent.size(); ++i)
            all.add (hexOf (sent[i]));
        return all;
    }

    // Pumps until the instrument has received every one of these messages after the mark.
    bool waitForAllSince (size_t from, const juce::StringArray& messages, int timeoutMs = 5000)
    {
        return app.pumpUntil (
            [&]
            {
                const auto sent = sentSince (from);
                for (const auto& m : messages)
                    if (!sent.contains (m))
                        return false;
                return true;
            },
            timeoutMs);
    }

    WholeWindowHarness app;
};

// A run of the program of the test's own, beside the harness's (which the test leaves
// unstarted), while the instrument stays silent, so that nothing but the test closes its
// start-up panel. Its window opens on the start-up picture; the editor is built behind it.
class SilentStartUp final
{
public:
    explicit SilentStartUp (SimulatedZerva& z)
        : instrument (z)
    {
        instrument.setSilent (true);
        run = std::make_unique<AppSession> (errors);
    }

    ~SilentStartUp()
    {
        run = nullptr;
        instrument.setSilent (false);
    }

    AppSession& session() { return *run; }
    MainWindow* window() { return run->getWindow(); }
    // The start-up picture while the window shows it, else nullptr.
    StartUpCover* cover()
    {
        auto* w = window();
        return w != nullptr ? dynamic_cast<StartUpCover*> (w->getContentComponent()) : nullptr;
    }
    // What the run wrote on its error output.
    std::string errorOutput() const { return errors.str(); }

private:
    SimulatedZerva& instrument;
    std::ostringstream errors;
    std::unique_ptr<AppSession> run;

    JUCE_DECLARE_NON_COPYABLE (SilentStartUp)
};
