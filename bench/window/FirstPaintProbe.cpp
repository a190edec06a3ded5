// The probe of the window benchmarks: see FirstPaintProbe.h. Every moment is taken as the
// window's picture is painted, so that the program and the bare window are timed by one measure.

#include "FirstPaintProbe.h"

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace
{
    long long nowNs()
    {
        // steady_clock is the system's monotonic clock, the one the benchmark started us by.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return (long long) std::chrono::duration_cast<std::chrono::nanoseconds> (now).count();
    }

    // Page faults so far: every page of code, data or fresh memory the process has touched
    // costs one, and on a machine that hands freed memory back to its host, a dear one.
    long pageFaults()
    {
        rusage usage{};
        getrusage (RUSAGE_SELF, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    }

    void report (const char* marker, long long time) { std::printf ("%s %lld\n", marker, time); }

    // A transparent component laid over the whole window, above its content, is painted last
    // in every paint of the window, just before the picture goes to the screen: it sees each
    // paint without changing it. (A component effect on the window, the probe's first form,
    // painted the whole window into a fresh picture of its own on every paint and copied it
    // over: work that grew with what the window paints, which the measure then counted.) It
    // takes no clicks and no keys; it goes once the click has been shown.
    class FirstPaintProbe final : public juce::Component,
                                  private juce::ComponentListener
    {
    public:
        FirstPaintProbe (juce::Component& w, std::function<bool()> shown)
            : window (&w)
            , clickShown (std::move (shown))
        {
            setInterceptsMouseClicks (false, false);
            setWantsKeyboardFocus (false);
            setAlwaysOnTop (true);
            setPaintingIsUnclipped (true);
            setBounds (w.getLocalBounds());
            // Through Component: a window that keeps its own children warns when others are
            // added to it.
            w.juce::Component::addAndMakeVisible (this);
            w.addComponentListener (this);
        }

        ~FirstPaintProbe() override
        {
            if (window != nullptr)
                window->removeComponentListener (this);
        }

        void paint (juce::Graphics&) override
        {
            if (finished)
                return;
            const auto now = nowNs();
            const auto* content = contentOf (window);
            if (!firstReported)
            {
                firstReported = true;
                firstContent = content;
                const auto* peer = window != nullptr ? window->getPeer() : nullptr;
                std::printf (
                    "zerva-window-id %llu\n",
                    (unsigned long long) (peer != nullptr ? (juce::pointer_sized_uint) peer->getNativeHandle() : 0));
                std::printf ("zerva-first-paint %lld %ld\n", now, pageFaults());
                std::fflush (stdout);
                return;
            }
            if (!contentReported && content != nullptr && content != firstContent)
            {
                contentReported = true;
                report ("zerva-content-painted", now);
            }
            if (clickShown != nullptr && clickShown())
            {
                finished = true;
                report ("zerva-click-handled", now);
                juce::MessageManager::callAsync ([self = juce::Component::SafePointer<FirstPaintProbe> (this)]
                                                 { delete self.getComponent(); });
            }
            std::fflush (stdout);
        }

    private:
        void componentMovedOrResized (juce::Component& w, bool, bool wasResized) override
        {
            if (wasResized)
                setBounds (w.getLocalBounds());
        }

        static const juce::Component* contentOf (juce::Component* w)
        {
            auto* resizable = dynamic_cast<juce::ResizableWindow*> (w);
            return resizable != nullptr ? resizable->getContentComponent() : nullptr;
        }

        juce::Component::SafePointer<juce::Component> window;
        std::function<bool()> clickShown;
        const juce::Component* firstContent = nullptr;
        bool firstReported = false, contentReported = false, finished = false;
    };
} // namespace

void attachFirstPaintProbe (juce::Component& window, std::function<bool()> clickShown)
{
    // Deleted once the click has been shown; a window that ends before leaves it to the end
    // of the process.
    new FirstPaintProbe (window, std::move (clickShown));
}
