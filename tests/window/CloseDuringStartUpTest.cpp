#include <gtest/gtest.h>

#include "app/AboutPanel.h"
#include "model/FileLocations.h"
#include "support/WholeWindowHarness.h"
#include "support/WindowSystemClose.h"

// A close from the window system at any moment of start-up ends the program as a close after
// start-up does: the files are written when the banks were read (the processor made, which
// follows the start-up picture's first paint at once), and nothing is written when nothing was
// read yet. Each test runs on an X server of its own that nothing has prepared (the
// suite's name tells tests/support/with_xvfb.sh), as a fresh display without a window manager is.
namespace
{
    struct Moment
    {
        const char* name;
        std::function<void (WholeWindowHarness&)> reach;
    };

    const Moment moments[] = {
        { "AsTheWindowIsMade", [] (WholeWindowHarness&) {} },
        { "OnceTheWindowShows", [] (WholeWindowHarness& app)
          { app.pumpUntil ([&] { return app.window().isShowing() && app.window().getPeer() != nullptr; }); } },
        { "AsTheEditorIsBuilt",
          [] (WholeWindowHarness& app) { app.pumpUntil ([&] { return app.editorBuilt(); }, 10000); } },
        { "AfterTheStartUpPanel",
          [] (WholeWindowHarness& app)
          {
              app.pumpUntil ([&] { return app.editorBuilt(); }, 10000);
              app.pumpUntil ([&] { return app.mainComp().screen<AboutPanel>() == nullptr; });
              app.screenshot ("start-up", "ready, the moment before a close from the window system");
          } },
    };

    void PrintTo (const Moment& moment, std::ostream* out) { *out << moment.name; }

    juce::StringArray programFolderNow()
    {
        juce::StringArray names;
        for (const auto& f : programFolder().findChildFiles (juce::File::findFiles, false))
            names.add (f.getFileName());
        names.sort (false);
        return names;
    }

    class CloseDuringStartUpOnABareXServer : public ::testing::TestWithParam<Moment>
    {
    protected:
        WholeWindowHarness app;
    };
} // namespace

TEST_P (CloseDuringStartUpOnABareXServer, EndsTheProgramAsACloseAfterStartUpDoes)
{
    const auto before = programFolderNow();
    app.begin();
    GetParam().reach (app);
    ASSERT_TRUE (app.isOpen());

    const auto window = (unsigned long) (juce::pointer_sized_int) app.window().getWindowHandle();
    ASSERT_TRUE (sendWindowSystemClose (window));
    ASSERT_TRUE (app.pumpUntil ([&] { return app.quitRequested(); })) << "the close request was not heard";
    const bool built = app.editorBuilt();
    const bool read = app.filesRead();
    if (!built)
    {
        EXPECT_FALSE (app.holdsWithin ([&] { return app.editorBuilt(); }, 600)) << "built after the close";
    }
    ASSERT_TRUE (app.quitAsTheApplicationDoes());
    EXPECT_FALSE (app.isOpen());

    if (read)
    {
        EXPECT_TRUE (settingsFile().existsAsFile());
        EXPECT_TRUE (programFolderFile ("M_ProgramData.dat").existsAsFile());
    }
    else
    {
        EXPECT_EQ (programFolderNow(), before) << "written without having been read";
    }
}

INSTANTIATE_TEST_SUITE_P (Moments, CloseDuringStartUpOnABareXServer, ::testing::ValuesIn (moments),
                          [] (const auto& moment) { return std::string (moment.param.name); });
