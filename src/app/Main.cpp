#include <csignal>

#include <juce_gui_basics/juce_gui_basics.h>

#include "DraxonAudioProcessor.h"
#include "MainWindow.h"
#include "../skin/ZervaLookAndFeel.h"

#ifdef ZERVA_FIRST_PAINT_PROBE
// Only in the start-up benchmark's build of the program (bench/window): reports the window's
// first paint on the standard output.
void attachFirstPaintProbe (juce::Component& window);
#endif

namespace
{
    // Set by SIGTERM (a logout, a service manager): the application then quits the normal way,
    // so that the user's settings and banks are written as on any other close.
    volatile std::sig_atomic_t terminationRequested = 0;

    extern "C" void requestTermination (int) { terminationRequested = 1; }
} // namespace

class OskelEditorApplication final : public juce::JUCEApplication,
                                     private juce::Timer
{
public:
    const juce::String getApplicationName() override { return "Zerva Controller"; }
    const juce::String getApplicationVersion() override { return "1.0.0"; }
    bool moreThanOneInstanceAllowed() override { return false; }

    void initialise (const juce::String&) override
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
        processor = std::make_unique<DraxonAudioProcessor>();
        mainWindow = std::make_unique<MainWindow> (*processor);
#ifdef ZERVA_FIRST_PAINT_PROBE
        attachFirstPaintProbe (*mainWindow);
#endif

        std::signal (SIGTERM, requestTermination);
        startTimer (200);
    }

    void shutdown() override
    {
        stopTimer();
        mainWindow = nullptr;
        if (processor != nullptr)
            processor->getEngine().saveFilesAtShutdown();
        processor = nullptr;
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    void systemRequestedQuit() override { quit(); }

private:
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
};

START_JUCE_APPLICATION (OskelEditorApplication)
