#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <unistd.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include "AppSession.h"
#include "CloseRequestAtoms.h"
#include "DisplayOutput.h"
#include "DraxonAudioProcessor.h"
#include "MainWindow.h"
#include "../model/MessagePump.h"

#ifdef ZERVA_FIRST_PAINT_PROBE
// Only in the start-up benchmark's build of the program (bench/window): reports the window's
// first paints on the standard output, and changes a program when the benchmark asks.
#include "FirstPaintProbe.h"
#include "MainComp.h"
#include "ProgramChangeProbe.h"
#endif

namespace
{
    // Set by SIGTERM (a service manager) and SIGHUP (a logout, a closed terminal): the
    // application then quits the normal way, so that the user's settings and banks are written
    // as on any other close. The handler also writes a byte into a pipe that the message loop
    // watches, so that the quit starts at once rather than at the next look at the flag.
    volatile std::sig_atomic_t terminationRequested = 0;
    int terminationPipe[2] = { -1, -1 };

    extern "C" void requestTermination (int)
    {
        terminationRequested = 1;
        if (terminationPipe[1] >= 0)
        {
            const char byte = 1;
            [[maybe_unused]] const auto written = ::write (terminationPipe[1], &byte, 1);
        }
    }

    void installTerminationHandlers()
    {
        if (pipe2 (terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            terminationPipe[0] = terminationPipe[1] = -1;
        struct sigaction action = {};
        action.sa_handler = requestTermination;
        sigemptyset (&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signalNumber : { SIGTERM, SIGHUP })
            sigaction (signalNumber, &action, nullptr);
    }

    // JUCE starts its timer thread from the message loop, in the first turn after the first timer
    // was started: the window's making starts one, so the thread was made in the loop's first
    // turn, ahead of the message that builds the processor, and amid the bank reads that made it
    // hold that message 0.1-5 ms. Made now instead, before any thread of ours runs, in a tenth of
    // a millisecond. Only the application does this: the loop has not run yet, so the messages
    // run here are the few JUCE posted while the display opened.
    void startTimerThreadNow()
    {
        struct NothingTimed final : juce::Timer
        {
            void timerCallback() override {}
        } nothing;
        nothing.startTimer (1000);
        nothing.stopTimer();
        runWaitingMessages();
    }

    // Runs whenever a termination signal arrived, on the message thread, as soon as its loop
    // runs (a signal during the start is answered once the start has handed over to the loop).
    void watchTermination (std::function<void()> requested)
    {
        if (terminationPipe[0] < 0)
            return;
        juce::LinuxEventLoop::registerFdCallback (terminationPipe[0],
                                                  [requested = std::move (requested)] (int fd)
                                                  {
                                                      char bytes[16];
                                                      while (::read (fd, bytes, sizeof (bytes)) > 0)
                                                      {
                                                      }
                                                      requested();
                                                  });
    }

    void stopWatchingTermination()
    {
        if (terminationPipe[0] >= 0)
            juce::LinuxEventLoop::unregisterFdCallback (terminationPipe[0]);
    }

    // Xlib ends the process as soon as its connection to the display breaks (the X server
    // stopped, the session ended): the handler it calls first is the last chance to save.
    // The action saves and gives the exit status; the process ends at once afterwards, since
    // nothing that needs the display can run any more.
    bool (*displayLostAction)() = nullptr;

    extern "C" int handleDisplayLost (void*)
    {
        // More than one thread can meet the broken connection: the first saves and ends the
        // process, the others wait here for that end instead of saving alongside it.
        static std::mutex oneSave;
        oneSave.lock();
        const bool saved = displayLostAction != nullptr && displayLostAction();
        std::_Exit (saved ? 0 : 1);
    }

    // JUCE loads the X library itself and installs its own handler, which only stops the
    // message loop; ours replaces it once the display is open, and JUCE installs its own only
    // that once.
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

    // Under the sanitizers the program is taken apart whole at its end, so that what it leaks
    // is still found.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr bool takenApartAtTheEnd = true;
#else
    constexpr bool takenApartAtTheEnd = false;
#endif

    // Once the session has written the files and its window is off the screen, nothing the user
    // sees or keeps is left to do: what would be taken apart afterwards (the session's window,
    // editor and processor, JUCE's caches, the display's connection, its timer thread, stopped by
    // a wait that sleeps 2 ms before it first looks again) is what the system frees with the
    // process anyway, and only made the exit later.
    void endTheProcess (int status)
    {
        if constexpr (takenApartAtTheEnd)
            return;
        std::fflush (nullptr);
        // What the system does not free with the process: the window's picture.
        releaseSharedPicturesAtExit();
        std::_Exit (status);
    }
} // namespace

class OskelEditorApplication final : public juce::JUCEApplication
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
        // The display opens here, before the window: a display lost the moment the window
        // shows then saves and ends like any later loss, not by the X library's own exit.
        makeCloseRequestAtomsKnown();
        juce::Desktop::getInstance().getDisplays();
        startTimerThreadNow();
        hookDisplayLoss (
            []
            {
                auto* app = dynamic_cast<OskelEditorApplication*> (getInstance());
                return app != nullptr && app->saveFiles();
            });
        const auto canSave = [this] (AppSession& s) { sessionUnderWay = &s; };
#ifdef ZERVA_FIRST_PAINT_PROBE
        session = std::make_unique<AppSession> (
            std::cerr,
            [] (MainWindow& window)
            {
                // The click on the start-up panel is shown once the panel has gone and Program
                // mode is up.
                attachFirstPaintProbe (window,
                                       [&window]
                                       {
                                           auto* main = window.getMainComp();
                                           return main != nullptr && main->getAboutPanel() == nullptr &&
                                                  main->isOpen (ScreenCode::programSelector);
                                       });
                changeOneProgramWhenAsked (&window);
            },
            canSave);
#else
        session = std::make_unique<AppSession> (std::cerr, nullptr, canSave);
#endif
        sessionUnderWay = nullptr;
        watchTermination ([this] { systemRequestedQuit(); });
    }

    void shutdown() override
    {
        stopWatchingTermination();
        if (session != nullptr && !session->endWithTheProcess())
            setApplicationReturnValue (1);
        if constexpr (takenApartAtTheEnd)
            session = nullptr;
        endTheProcess (getApplicationReturnValue());
    }

    // A close by the user writes the files with the window off the screen; what could not be
    // written is told over the window brought back, and the quit follows once the user has
    // read it. A termination signal quits at once: the files are written on the way out.
    void systemRequestedQuit() override
    {
        auto* current = session != nullptr ? session.get() : sessionUnderWay;
        if (terminationRequested != 0 || current == nullptr)
        {
            quit();
            return;
        }
        current->close ([this] { endOnceClosed(); });
    }

private:
    // The close has written the files with the window off the screen: the process ends here and
    // now. Through quit, it ended a turn of the message loop later, after the messages that
    // hiding the window had left waiting (2 ms of a close that took 3). A close while the session
    // is still being made goes the loop's way, once the session is whole.
    void endOnceClosed()
    {
        if (takenApartAtTheEnd || session == nullptr)
            quit();
        else
            shutdown();
    }

    // The last chance to write the settings and the changed banks when the display is lost;
    // what could not be written goes to the error output. True when everything was saved.
    bool saveFiles()
    {
        // While the session is being made (its window already showing) it saves all the same.
        auto* current = session != nullptr ? session.get() : sessionUnderWay;
        return current == nullptr || current->saveFiles (false);
    }

    std::unique_ptr<AppSession> session;
    AppSession* sessionUnderWay = nullptr; // from when it can save until session holds it
};

START_JUCE_APPLICATION (OskelEditorApplication)
