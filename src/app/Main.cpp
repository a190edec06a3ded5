#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <iostream>

#include <juce_gui_basics/juce_gui_basics.h>

#include "DraxonAudioProcessor.h"
#include "FileProblemNotice.h"
#include "MainWindow.h"
#include "../skin/ZervaLookAndFeel.h"

#ifdef ZERVA_FIRST_PAINT_PROBE
// Only in the start-up benchmark's build of the program (bench/window): reports the window's
// first paint on the standard output.
void attachFirstPaintProbe (juce::Component& window);
#endif

namespace
{
    // Set by SIGTERM (a service manager) and SIGHUP (a logout, a closed terminal): the
    // application then quits the normal way, so that the user's settings and banks are written
    // as on any other close.
    volatile std::sig_atomic_t terminationRequested = 0;

    extern "C" void requestTermination (int) { terminationRequested = 1; }

    void installTerminationHandlers()
    {
        struct sigaction action = {};
        action.sa_handler = requestTermination;
        sigemptyset (&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signalNumber : { SIGTERM, SIGHUP })
            sigaction (signalNumber, &action, nullptr);
    }

    // Xlib ends the process as soon as its connection to the display breaks (the X server
    // stopped, the session ended): the handler it calls first is the last chance to save.
    // The action saves and gives the exit status; the process ends at once afterwards, since
    // nothing that needs the display can run any more.
    bool (*displayLostAction)() = nullptr;

    extern "C" int handleDisplayLost (void*)
    {
        const bool saved = displayLostAction != nullptr && displayLostAction();
        std::_Exit (saved ? 0 : 1);
    }

    // JUCE loads the X library itself and installs its own handler, which only stops the
    // message loop; ours replaces it once the display is open.
    void hookDisplayLoss (bool (*action)())
    {
        displayLostAction = action;
        if (auto* x11 = dlopen ("libX11.so.6", RTLD_NOW | RTLD_NOLOAD))
        {
            using Handler = int (*) (void*);
            using SetHandler = Handler (*) (Handler);
            if (auto set = reinterpret_cast<SetHandler> (dlsym (x11, "XSetIOErrorHandler")))
                set (handleDisplayLost);
            dlclose (x11);
        }
    }
} // namespace

class OskelEditorApplication final : public juce::JUCEApplication,
                                     private juce::Timer
{
public:
    const juce::String getApplicationName() override { return "Zerva Controller"; }
    const juce::String getApplicationVersion() override { return "1.0.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted (const juce::String&) override {}

    void initialise (const juce::String&) override
    {
        // First of all: a logout during a slow start still ends in a normal quit.
        installTerminationHandlers();
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
        processor = std::make_unique<DraxonAudioProcessor>();
        // The application writes the files itself, and tells the user what could not be written.
        processor->savesFilesWhenDestroyed = false;
        mainWindow = std::make_unique<MainWindow> (*processor);
#ifdef ZERVA_FIRST_PAINT_PROBE
        attachFirstPaintProbe (*mainWindow);
#endif
        notice = std::make_unique<FileProblemNotice> (FileProblemNotice::messageBoxOver (mainWindow.get()), std::cerr);

        hookDisplayLoss (
            []
            {
                auto* app = dynamic_cast<OskelEditorApplication*> (getInstance());
                return app != nullptr && app->saveFiles (false);
            });
        startTimer (200);

        notice->tellUnread (processor->getEngine().getFileProblems().unread());
    }

    void shutdown() override
    {
        stopTimer();
        // The main editor writes the settings and banks and closes the ports as it goes; what
        // it could not write is tried once more here and reported.
        mainWindow = nullptr;
        saveFiles (false);
        processor = nullptr;
        notice = nullptr;
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    // A close by the user saves while the window is still there to say what failed; the quit
    // follows once the user has read it (the final save then retries what failed).
    void systemRequestedQuit() override
    {
        if (terminationRequested != 0 || mainWindow == nullptr || quitting)
        {
            quit();
            return;
        }
        quitting = true;
        saveFiles (true);
    }

private:
    // Writes the settings and the changed banks and tells the user what could not be written;
    // the program then ends with a failure status. True when everything was saved.
    bool saveFiles (bool quitAfterwards)
    {
        if (processor == nullptr)
            return true;
        const auto problems = processor->getEngine().saveFilesAtShutdown();
        if (!problems.isEmpty())
            setApplicationReturnValue (1);
        if (notice != nullptr)
            notice->tellUnwritten (problems, quitAfterwards && mainWindow != nullptr,
                                   [quitAfterwards]
                                   {
                                       if (quitAfterwards)
                                           quit();
                                   });
        return problems.isEmpty();
    }

    void timerCallback() override
    {
        if (terminationRequested != 0)
        {
            stopTimer();
            systemRequestedQuit();
        }
    }

    // Declared first so that it outlives every window that draws with it.
    ZervaLookAndFeel lookAndFeel;
    std::unique_ptr<DraxonAudioProcessor> processor;
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<FileProblemNotice> notice;
    bool quitting = false;
};

START_JUCE_APPLICATION (OskelEditorApplication)
