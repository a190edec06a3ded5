// The live panels under a stream of incoming controllers and notes on 16 channels: the message
// thread's time per incoming event (the engine's store on the input side, then the main
// editor's drain into the open mixer and controllers panel) beside the MIDI wire time of that
// event, and a full repaint of each panel. In-process and without a display.

#include <benchmark/benchmark.h>
#include <cstdlib>

#include "BenchSupport.h"
#include "app/DraxonAudioProcessor.h"
#include "app/MainComp.h"
#include "panels/ChMixerComp.h"
#include "panels/kontrols.h"
#include "skin/ZervaLookAndFeel.h"

namespace
{
    // A three-byte channel message at 31,250 baud, ten bits a byte.
    constexpr double wireSecondsPerEvent = 3.0 * 10.0 / 31250.0;
    constexpr int eventsPerBatch = 256;

    struct Panels
    {
        Panels()
        {
            juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
            editor.setSize (1024, 768);
            // Both panels open at once, so that every event reaches one of them.
            editor.openScreen (ScreenCode::controllers);
            editor.openScreen (ScreenCode::mixer);
        }
        ~Panels() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

        // What the input thread does for a batch: controllers and notes over the 16 channels.
        void receiveBatch (int start)
        {
            auto& engine = processor.getEngine();
            for (int i = 0; i < eventsPerBatch; ++i)
            {
                const int channel = i % 16, value = (start + i) % 128;
                if (i % 4 == 3)
                    engine.handleNote (
                        juce::MidiMessage::noteOn (channel + 1, 60, (juce::uint8) juce::jmax (1, value)));
                else
                    engine.storeControllerValue (channel, 24 + i % 5, value);
            }
        }

        static void paintInto (juce::Image& image, juce::Component& c)
        {
            juce::Graphics g (image);
            c.paintEntireComponent (g, false);
        }

        ZervaLookAndFeel lookAndFeel;
        DraxonAudioProcessor processor;
        MainComp editor{ processor };
        juce::Image image{ juce::Image::RGB, 992, 704, true };
        int seed = 0;
    };

    std::unique_ptr<Panels> thePanels;
    Panels& panels() { return *thePanels; }

    // The drain of one batch; its floor is the wire time of the same batch.
    double drainSecondsPerBatch()
    {
        auto& p = panels();
        p.receiveBatch (++p.seed);
        const auto start = std::chrono::steady_clock::now();
        p.editor.handleAsyncUpdate();
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    void BM_DrainIncomingEventsIntoOpenPanels (benchmark::State& state)
    {
        for (auto _ : state)
        {
            state.PauseTiming();
            panels().receiveBatch (++panels().seed);
            state.ResumeTiming();
            panels().editor.handleAsyncUpdate();
        }
        state.SetItemsProcessed (state.iterations() * eventsPerBatch);
    }
    BENCHMARK (BM_DrainIncomingEventsIntoOpenPanels)->Unit (benchmark::kMicrosecond);

    void BM_RepaintMixer (benchmark::State& state)
    {
        auto& p = panels();
        for (auto _ : state)
            Panels::paintInto (p.image, *p.editor.screen<ChMixerComp>());
    }
    BENCHMARK (BM_RepaintMixer)->Unit (benchmark::kMillisecond);

    void BM_RepaintControllersPanel (benchmark::State& state)
    {
        auto& p = panels();
        for (auto _ : state)
            Panels::paintInto (p.image, *p.editor.screen<kontrols>());
    }
    BENCHMARK (BM_RepaintControllersPanel)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    if (std::getenv ("DISPLAY") == nullptr)
        setenv ("DISPLAY", ":zerva-headless", 1);
    BenchHome home;
    juce::ScopedJuceInitialiser_GUI gui;
    thePanels = std::make_unique<Panels>();

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::vector<double> perEvent;
    for (int i = 0; i < 31; ++i)
        perEvent.push_back (drainSecondsPerBatch());
    std::nth_element (perEvent.begin(), perEvent.begin() + 15, perEvent.end());
    printRatio ("message thread, 256 incoming events", perEvent[15], "MIDI wire time of the 256 events",
                wireSecondsPerEvent * eventsPerBatch);
    auto& p = panels();
    printRatio ("full repaint of the mixer",
                medianSeconds ([&] { Panels::paintInto (p.image, *p.editor.screen<ChMixerComp>()); }),
                "MIDI wire time of a three-byte message", wireSecondsPerEvent);
    printRatio ("full repaint of the controllers panel",
                medianSeconds ([&] { Panels::paintInto (p.image, *p.editor.screen<kontrols>()); }),
                "MIDI wire time of a three-byte message", wireSecondsPerEvent);
    benchmark::Shutdown();
    thePanels = nullptr;
    return 0;
}
