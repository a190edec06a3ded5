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

    // A component effect sees the window's whole picture once it is painted, before it goes to
    // the screen. It goes once the click has been shown; until then the window paints through it.
    class FirstPaintProbe final : public juce::ImageEffectFilter
    {
    public:
        FirstPaintProbe (juce::Component& w, std::function<bool()> shown)
            : window (&w)
            , clickShown (std::move (shown))
        {
        }

        void applyEffect (juce::Image& image, juce::Graphics& g, float, float alpha) override
        {
            g.setOpacity (alpha);
            g.drawImageAt (image, 0, 0);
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
                juce::MessageManager::callAsync (
                    [w = window, self = this]
                    {
                        if (w != nullptr)
                            w->setComponentEffect (nullptr);
                        delete self;
                    });
            }
            std::fflush (stdout);
        }

    private:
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
    window.setComponentEffect (new FirstPaintProbe (window, std::move (clickShown)));
}
