// Compiled only into the benchmark's builds of the program and of the bare window: reports the
// moment the window has first been painted, so that both are timed by the same measure.

#include <chrono>
#include <cstdio>

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
    // A component effect sees the window's whole picture once it is painted, before it goes to
    // the screen; after the first, the window paints as it always does.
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
            if (reported)
                return;
            reported = true;
            // steady_clock is the system's monotonic clock, the one the benchmark started us by.
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf ("zerva-first-paint %lld\n",
                         (long long) std::chrono::duration_cast<std::chrono::nanoseconds> (now).count());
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
        juce::Component::SafePointer<juce::Component> window;
        bool reported = false;
    };
} // namespace

void attachFirstPaintProbe (juce::Component& window) { window.setComponentEffect (new FirstPaintProbe (window)); }
