#include "WindowFlow.h"

#include <algorithm>

#include "model/FileLocations.h"
#include "model/FileSystemCalls.h"
#include "widgets/WinMovCan.h"

// The way out: the window leaves the screen before anything is written, and with nothing
// changed the settings file is written once, whichever way the program is ended.
namespace
{
    // The real calls, noting each file moved into place and whether the main window was on
    // the screen at that moment.
    class WriteWatch final : public FileSystemCalls
    {
    public:
        explicit WriteWatch (MainWindow& w)
            : window (&w)
        {
        }

        int rename (const char* from, const char* to) override
        {
            const auto name = juce::File (juce::String (to)).getFileName();
            replaced.add (name);
            if (window != nullptr && window->isOnDesktop() && window->isShowing())
                replacedOnScreen.add (name);
            return FileSystemCalls::rename (from, to);
        }

        juce::Component::SafePointer<MainWindow> window;
        juce::StringArray replaced, replacedOnScreen;
    };

    struct EndingWay
    {
        const char* name;
        std::function<void (WholeWindowHarness&)> end;
    };

    const EndingWay endingWays[] = {
        { "WindowSystemClose", [] (WholeWindowHarness& app) { app.closeWindow(); } },
        // Stops the message loop: nothing runs on it afterwards in this process.
        { "CaptionCloseButton",
          [] (WholeWindowHarness& app)
          {
              auto* tools = app.find<WinMovCan>();
              ASSERT_NE (tools, nullptr);
              app.clickAt (*tools, { 8, 10 });
          } },
    };

    void PrintTo (const EndingWay& way, std::ostream* out) { *out << way.name; }

    class ExitWritesOnce : public WindowFlow,
                           public ::testing::WithParamInterface<EndingWay>
    {
    };
} // namespace

TEST_P (ExitWritesOnce, WithNothingChangedTheSettingsAreWrittenOnceAfterTheWindowHasLeftTheScreen)
{
    startInProgramMode();
    WriteWatch watch (app.window());
    ScopedFileSystemCalls watching (watch);

    GetParam().end (app);
    ASSERT_TRUE (app.quitAsTheApplicationDoes());
    EXPECT_FALSE (app.isOpen());

    const auto settingsName = settingsFile().getFileName();
    const auto writes = std::count (watch.replaced.begin(), watch.replaced.end(), settingsName);
    EXPECT_EQ (writes, 1) << watch.replaced.joinIntoString (", ");
    EXPECT_TRUE (watch.replacedOnScreen.isEmpty())
        << "written while the window still showed: " << watch.replacedOnScreen.joinIntoString (", ");
}

INSTANTIATE_TEST_SUITE_P (Ways, ExitWritesOnce, ::testing::ValuesIn (endingWays),
                          [] (const auto& way) { return std::string (way.param.name); });

// What could not be written still reaches the user: the window comes back with the box.
TEST_F (WindowFlow, AFileThatCannotBeWrittenAtTheCloseIsToldOverTheWindowBroughtBack)
{
    startInProgramMode();
    // A folder in the way of the program bank's file.
    ASSERT_TRUE (programFolderFile ("M_ProgramData.dat").createDirectory());
    WriteWatch watch (app.window());
    ScopedFileSystemCalls watching (watch);

    app.closeWindow();
    EXPECT_FALSE (app.quitAsTheApplicationDoes (1000)) << "the message box waits for the user";
    EXPECT_TRUE (watch.replaced.contains (settingsFile().getFileName())) << watch.replaced.joinIntoString (", ");
    EXPECT_TRUE (watch.replacedOnScreen.isEmpty())
        << "written while the window still showed: " << watch.replacedOnScreen.joinIntoString (", ");

    auto* ok = app.find<juce::TextButton> ([] (juce::TextButton& b) { return b.getButtonText() == "OK"; });
    ASSERT_NE (ok, nullptr);
    EXPECT_TRUE (app.window().isShowing()) << "the box comes over the window";
    app.screenshot ("main window", "a file not written at the close, told over the window brought back");

    app.click (*ok);
    EXPECT_TRUE (app.quitAsTheApplicationDoes());
    EXPECT_FALSE (app.isOpen());
}
