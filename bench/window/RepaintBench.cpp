// A full-window repaint: the main editor in Program mode (the program selector, the screen a
// player works in, not the start-up panel) painted whole into an image of the window's size,
// beside a component that paints the same area in one colour (what the bare window of the
// start-up benchmark paints). In-process and without a display.

#include <benchmark/benchmark.h>
#include <cstdlib>

#include "BenchSupport.h"
#include "app/DraxonAudioProcessor.h"
#include "app/MainComp.h"
#include "skin/ZervaLookAndFeel.h"

namespace
{
    class OneColour final : public juce::Component
    {
    public:
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff1a1a1e)); }
    };

    struct Window
    {
        Window()
        {
            juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
            editor.setSize (1024, 768);
            // As a click on the start-up panel does: the panel goes and Program mode opens.
            editor.closeScreen (ScreenCode::about);
            editor.setMode (1);
            // ZERVA_REPAINT_SHOT=<file.png> keeps one painted frame, to see what is measured.
            if (const char* shot = std::getenv ("ZERVA_REPAINT_SHOT"))
            {
                paintInto (image, editor);
                juce::File (shot).deleteFile();
                juce::FileOutputStream out{ juce::File (shot) };
                juce::PNGImageFormat().writeImageToStream (image, out);
            }
            bare.setSize (editor.getWidth(), editor.getHeight());
        }
        ~Window() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

        static void paintInto (juce::Image& image, juce::Component& c)
        {
            juce::Graphics g (image);
            c.paintEntireComponent (g, false);
        }

        ZervaLookAndFeel lookAndFeel;
        DraxonAudioProcessor processor;
        MainComp editor{ processor };
        OneColour bare;
        juce::Image image{ juce::Image::RGB, 1024, 768, true };
    };

    // Made and destroyed by main, inside the lifetime of JUCE's GUI.
    std::unique_ptr<Window> theWindow;
    Window& window() { return *theWindow; }

    void BM_RepaintMainEditor (benchmark::State& state)
    {
        auto& w = window();
        for (auto _ : state)
            Window::paintInto (w.image, w.editor);
    }
    BENCHMARK (BM_RepaintMainEditor)->Unit (benchmark::kMillisecond);

    void BM_RepaintOneColour (benchmark::State& state)
    {
        auto& w = window();
        for (auto _ : state)
            Window::paintInto (w.image, w.bare);
    }
    BENCHMARK (BM_RepaintOneColour)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    // Painting into an image needs no display; never reach for one that may go away.
    if (std::getenv ("DISPLAY") == nullptr)
        setenv ("DISPLAY", ":zerva-headless", 1);
    BenchHome home;
    juce::ScopedJuceInitialiser_GUI gui;
    theWindow = std::make_unique<Window>();

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    auto& w = window();
    printRatio ("full-window repaint of the main editor",
                medianSeconds ([&] { Window::paintInto (w.image, w.editor); }, 51), "one colour over the same area",
                medianSeconds ([&] { Window::paintInto (w.image, w.bare); }, 51));
    benchmark::Shutdown();
    theWindow = nullptr;
    return 0;
}
