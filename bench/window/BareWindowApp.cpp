// The floor of the window benchmarks: a JUCE application with the program's modules and a
// window like the program's (no title bar, a resizable border around a 1024 x 768 inside, at
// 100, 0) that paints one colour. It quits on SIGTERM the way the program does (a flag the
// signal sets, read by a 200 ms timer, then the normal quit), so that exit times compare.

#include <csignal>

#include <juce_gui_basics/juce_gui_basics.h>

void attachFirstPaintProbe (juce::Component& window);

namespace
{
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

    class OneColour final : public juce::Component
    {
    public:
        OneColour() { setSize (1024, 768); }
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff1a1a1e)); }
    };

    class BareWindow final : public juce::DocumentWindow
    {
    public:
        BareWindow()
            : juce::DocumentWindow ("Bare Window", juce::Colours::black, 0)
        {
            setUsingNativeTitleBar (false);
            setTitleBarHeight (0);
            setResizable (true, false);
            setContentOwned (new OneColour(), false);
            // As the program's window: its inside 1024 x 768, the border around it.
            const auto border = getContentComponentBorder();
            setBounds (100, 0, 1024 + border.getLeftAndRight(), 768 + border.getTopAndBottom());
            setVisible (true);
        }

        void closeButtonPressed() override { juce::JUCEApplicationBase::getInstance()->systemRequestedQuit(); }
    };
} // namespace

class BareWindowApplication final : public juce::JUCEApplication,
                                    private juce::Timer
{
public:
    const juce::String getApplicationName() override { return "Bare Window"; }
    const juce::String getApplicationVersion() override { return "1.0.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override
    {
        installTerminationHandlers();
        window = std::make_unique<BareWindow>();
        attachFirstPaintProbe (*window);
        startTimer (200);
    }

    void shutdown() override
    {
        stopTimer();
        window = nullptr;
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

    std::unique_ptr<BareWindow> window;
};

START_JUCE_APPLICATION (BareWindowApplication)
