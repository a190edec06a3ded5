// Compiled only into the benchmark's builds of the program and of the bare window: reports the
// moment the window has first been painted, so that both are timed by the same measure, and
// when the window's content has changed since, the first paint of the new content.

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

#include <juce_gui_basics/juce_gui_basics.h>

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

    // A component effect sees the window's whole picture once it is painted, before it goes to
    // the screen. It reports the first paint, and for a window that opens on a picture of its own
    // and then takes its real content (the program's start-up picture, then its editor), the
    // first paint of that new content too; then the window paints as it always does.
    class FirstPaintProbe final : public juce::ImageEffectFilter
    {
    public:
        explicit FirstPaintProbe (juce::Component& w)
            : window (&w)
        {
        }

        void applyEffect (juce::Image& image, juce::Graphics& g, float, float alpha) override
        {
            g.setOpacity (alpha);
            g.drawImageAt (image, 0, 0);
            if (finished)
                return;
            const auto* content = contentOf (window);
            if (!firstReported)
            {
                firstReported = true;
                firstContent = content;
                std::printf ("zerva-first-paint %lld %ld\n", nowNs(), pageFaults());
                std::fflush (stdout);
                return;
            }
            if (content == nullptr || content == firstContent)
                return;
            finished = true;
            std::printf ("zerva-content-painted %lld\n", nowNs());
            std::fflush (stdout);
            juce::MessageManager::callAsync (
                [w = window, self = this]
                {
                    if (w != nullptr)
                        w->setComponentEffect (nullptr);
                    delete self;
                });
        }

    private:
        static const juce::Component* contentOf (juce::Component* w)
        {
            auto* resizable = dynamic_cast<juce::ResizableWindow*> (w);
            return resizable != nullptr ? resizable->getContentComponent() : nullptr;
        }

        juce::Component::SafePointer<juce::Component> window;
        const juce::Component* firstContent = nullptr;
        bool firstReported = false, finished = false;
    };
} // namespace

void attachFirstPaintProbe (juce::Component& window) { window.setComponentEffect (new FirstPaintProbe (window)); }
