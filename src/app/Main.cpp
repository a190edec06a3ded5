#include <csignal>

#include <juce_gui_basics/juce_gui_basics.h>

#include "MainComp.h"
#include "../skin/ZervaLookAndFeel.h"

namespace
{
    // The one main window: no title-bar buttons and no title bar (the program draws its own
    // caption bar), with a resizable border.
    class MainWindow final : public juce::DocumentWindow
    {
    public:
        explicit MainWindow (DraxonAudioProcessor& p)
            : juce::DocumentWindow ("Zerva Controller", juce::Colours::black, 0)
            , processor (p)
        {
            setUsingNativeTitleBar (false);
            setTitleBarHeight (0);
            setResizable (true, false);
            setContentOwned (new MainComp (p), false);
            setBounds (100, 0, 1024, 768);
            setVisible (true);
        }

        void closeButtonPressed() override { juce::JUCEApplication::getInstance()->systemRequestedQuit(); }

    private:
        DraxonAudioProcessor& processor; // not owned: the application keeps it

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
    };
} // namespace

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

        std::signal (SIGTERM, requestTermination);
        startTimer (200);
    }

    void shutdown() override
    {
        stopTimer();
        mainWindow = nullptr;
        if (processor != nullptr)
            processor->saveFilesOnce();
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
