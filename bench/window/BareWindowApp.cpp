// The floor of the window benchmarks: a JUCE application with the program's modules and a
// window like the program's (no title bar, a resizable border around a 1024 x 768 inside, at
// 100, 0) that paints one colour and answers a click by painting another. It quits on SIGTERM
// the way the program does (the signal writes into a pipe the message loop watches, then the
// normal quit), and on a close request from the window system, so that exit times compare.
// Like the program, it wakes its message loop for input the X library queued outside JUCE's
// display callback (StrandedInputWake): JUCE alone leaves a click read during its repaint
// timer's wait unhandled until the pointer moves.

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "FirstPaintProbe.h"
#include "StrandedInputWake.h"

namespace
{
    int terminationPipe[2] = { -1, -1 };

    extern "C" void requestTermination (int)
    {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write (terminationPipe[1], &byte, 1);
    }

    void installTerminationHandlers()
    {
        if (pipe2 (terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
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
        void paint (juce::Graphics& g) override
        {
            g.fillAll (clicked ? juce::Colour (0xff2a2a30) : juce::Colour (0xff1a1a1e));
        }
        void mouseDown (const juce::MouseEvent&) override
        {
            clicked = true;
            repaint();
        }

        bool clicked = false;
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
            setContentOwned (content = new OneColour(), false);
            // As the program's window: its inside 1024 x 768, the border around it.
            const auto border = getContentComponentBorder();
            setBounds (100, 0, 1024 + border.getLeftAndRight(), 768 + border.getTopAndBottom());
            setVisible (true);
        }

        void closeButtonPressed() override { juce::JUCEApplicationBase::getInstance()->systemRequestedQuit(); }

        OneColour* content = nullptr;
    };
} // namespace

class BareWindowApplication final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Bare Window"; }
    const juce::String getApplicationVersion() override { return "1.0.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override
    {
        installTerminationHandlers();
        juce::Desktop::getInstance(); // opens the display, which the wake hooks
        wake = std::make_unique<StrandedInputWake>();
        window = std::make_unique<BareWindow>();
        attachFirstPaintProbe (*window, [content = window->content] { return content->clicked; });
        if (terminationPipe[0] >= 0)
            juce::LinuxEventLoop::registerFdCallback (terminationPipe[0],
                                                      [this] (int fd)
                                                      {
                                                          char bytes[16];
                                                          while (::read (fd, bytes, sizeof (bytes)) > 0)
                                                          {
                                                          }
                                                          systemRequestedQuit();
                                                      });
    }

    void shutdown() override
    {
        if (terminationPipe[0] >= 0)
            juce::LinuxEventLoop::unregisterFdCallback (terminationPipe[0]);
        wake = nullptr;
        window = nullptr;
    }

    void systemRequestedQuit() override { quit(); }

private:
    std::unique_ptr<BareWindow> window;
    std::unique_ptr<StrandedInputWake> wake;
};

START_JUCE_APPLICATION (BareWindowApplication)
