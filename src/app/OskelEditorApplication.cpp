#include "OskelEditorApplication.h"

#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <unistd.h>

#include "AppSession.h"
#include "MainWindow.h"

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
    // The action saves and gives the exit status; the process ends here, since Xlib would end
    // it on return anyway and nothing that needs the display can run any more.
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
} // namespace

OskelEditorApplication::OskelEditorApplication (std::function<void (MainWindow&)> made)
    : windowMade (std::move (made))
{
}

OskelEditorApplication::~OskelEditorApplication() = default;

void OskelEditorApplication::initialise (const juce::String&)
{
    // First of all: a logout during a slow start still ends in a normal quit.
    installTerminationHandlers();
    // The session opens the display and hands itself over at once, before it makes the window:
    // a display lost from then on, even the moment the window shows, saves and ends like any
    // later loss, not by the X library's own exit.
    session = std::make_unique<AppSession> (std::cerr, windowMade,
                                            [this] (AppSession& s)
                                            {
                                                sessionUnderWay = &s;
                                                hookDisplayLoss (
                                                    []
                                                    {
                                                        auto* app =
                                                            dynamic_cast<OskelEditorApplication*> (getInstance());
                                                        return app != nullptr && app->saveFiles();
                                                    });
                                            });
    sessionUnderWay = nullptr;
    watchTermination ([this] { systemRequestedQuit(); });
}

void OskelEditorApplication::shutdown()
{
    stopWatchingTermination();
    if (session != nullptr && !session->shutDown())
        setApplicationReturnValue (1);
    session = nullptr;
}

// A close by the user writes the files with the window off the screen; what could not be
// written is told over the window brought back, and the quit follows once the user has read
// it. A termination signal quits at once: the files are written on the way out.
void OskelEditorApplication::systemRequestedQuit()
{
    auto* current = session != nullptr ? session.get() : sessionUnderWay;
    if (terminationRequested != 0 || current == nullptr)
    {
        quit();
        return;
    }
    current->close ([] { quit(); });
}

bool OskelEditorApplication::saveFiles()
{
    // While the session is being made (its window already showing) it saves all the same.
    auto* current = session != nullptr ? session.get() : sessionUnderWay;
    return current == nullptr || current->saveFiles (false);
}
