// The arpeggiator preset chooser's opening over the factory preset bank: the list of present
// presets read from the bank's offset table, the overlay and list built, and the first picture
// of the list (16 rows of number, name and mark), beside the floor of a plain pass over the
// same offset table.

#include <benchmark/benchmark.h>
#include <cstdlib>

#include "BenchSupport.h"
#include "midi/MidiCntrState.h"
#include "screen_parts/arp/ArpPresetChooser.h"

namespace
{
    std::unique_ptr<MidiCntrState> theEngine;
    MidiCntrState& engine() { return *theEngine; }

    void openChooser()
    {
        APC_Container chooser (engine(), 34);
        chooser.setBounds (0, 0, 992, 704);
        benchmark::DoNotOptimize (chooser.grid.createComponentSnapshot (chooser.grid.getLocalBounds()));
    }

    // Every id of the bank's offset table, as the list's reading of present presets walks it.
    void passOverOffsets()
    {
        const auto& store = engine().qor.arpPresets.store;
        long long sum = 0;
        for (int id = 0; id <= store.getIdCount(); ++id)
            sum += store.offsetOf (id);
        benchmark::DoNotOptimize (sum);
    }

    void BM_OpenArpPresetChooser (benchmark::State& state)
    {
        for (auto _ : state)
            openChooser();
    }
    BENCHMARK (BM_OpenArpPresetChooser)->Unit (benchmark::kMicrosecond);

    void BM_PassOverArpOffsetTable (benchmark::State& state)
    {
        for (auto _ : state)
            passOverOffsets();
    }
    BENCHMARK (BM_PassOverArpOffsetTable)->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    if (std::getenv ("DISPLAY") == nullptr)
        setenv ("DISPLAY", ":zerva-headless", 1);
    BenchHome home;
    juce::ScopedJuceInitialiser_GUI gui;
    theEngine = std::make_unique<MidiCntrState>();
    theEngine->initialise();

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const auto medians = pairedMedians (openChooser, passOverOffsets, 31);
    printRatio ("opening the arp preset chooser over the factory bank", medians.seconds,
                "a plain pass over the bank's offset table", medians.floorSeconds);
    benchmark::Shutdown();
    theEngine = nullptr;
    return 0;
}
