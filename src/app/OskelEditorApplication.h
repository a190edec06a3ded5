#pragma once

#include <functional>
#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

class AppSession;
class MainWindow;

// The desktop program: one session (AppSession) from initialise to shutdown. A termination
// signal (SIGTERM, SIGHUP) quits the normal way, so that the files are written as on any close;
// a lost display writes them before the X library ends the process.
class OskelEditorApplication : public juce::JUCEApplication
{
public:
    // windowMade runs on the main window as soon as it is made (a build that measures the
    // window's paints hooks in there).
    explicit OskelEditorApplication (std::function<void (MainWindow&)> windowMade = nullptr);
    ~OskelEditorApplication() override;

    const juce::String getApplicationName() override { return "Zerva Controller"; }
    const juce::String getApplicationVersion() override { return "1.0.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted (const juce::String&) override {}

    void initialise (const juce::String&) override;
    void shutdown() override;
    void systemRequestedQuit() override;

private:
    // The last chance to write the settings and the changed banks when the display is lost;
    // what could not be written goes to the error output. True when everything was saved.
    bool saveFiles();

    std::function<void (MainWindow&)> windowMade;
    std::unique_ptr<AppSession> session;
    AppSession* sessionUnderWay = nullptr; // from when it can save until session holds it
};
