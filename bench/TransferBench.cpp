// A whole-bank receive from the simulated instrument through the loopback devices: the
// program's own time per object beside the time the same bytes take on a MIDI cable at
// 31,250 baud, ten bits a byte. The measured time includes the simulated instrument's own
// work and the thread hand-overs, so it is an upper bound of the program's share.

#include <benchmark/benchmark.h>

#include <juce_events/juce_events.h>

#include "BenchSupport.h"
#include "midi/MidiCntrState.h"
#include "midi/ObjectTransferExchange.h"
#include "format/Packed7Bit.h"
#include "support/LoopbackMidi.h"
#include "support/SimulatedZerva.h"

namespace
{
    constexpr int firstProgram = 1;
    constexpr int lastProgram = 1536; // every factory program, and the empty slots after them
    constexpr double wireBytesPerSecond = 31250.0 / 10.0;

    struct Receive
    {
        double seconds = 0;
        double wireSeconds = 0;
        int objects = 0;
        bool complete = false;
    };

    Receive receiveBank()
    {
        BenchHome home;
        LoopbackMidiBackend devices;
        MidiDeviceBackend::ScopedOverride useDevices{ devices };
        SimulatedZerva zerva{ devices };

        MidiCntrState engine;
        engine.initialise();
        engine.selectOutputPort (engine.getPortHolder()->currentDeviceNames (false).indexOf ("Zerva USB MIDI") + 1);
        engine.selectInputPort (engine.getPortHolder()->currentDeviceNames (true).indexOf ("Zerva USB MIDI") + 1);
        engine.transferFlag = true;

        ObjectTransferExchange exchange (engine);
        bool ended = false;
        exchange.onRangeEnded = [&] { ended = true; };

        Receive result;
        const auto start = juce::Time::getMillisecondCounterHiRes();
        exchange.startRange (138, firstProgram, lastProgram);
        while (!ended && juce::Time::getMillisecondCounterHiRes() - start < 600000.0)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        result.seconds = (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
        result.complete = ended;
        result.objects = lastProgram - firstProgram + 1;

        // The same bytes on a cable: every request, and every answer the instrument gave.
        double bytes = 0;
        for (const auto& m : zerva.received())
            bytes += (double) m.size();
        for (int number = firstProgram; number <= lastProgram; ++number)
        {
            const auto record = zerva.objectRecord (138, number);
            if (!record)
            {
                bytes += 9; // status
                continue;
            }
            const size_t dataSize = record->size() - 20;
            bytes += 37; // object info
            for (size_t offset = 0; offset < dataSize; offset += 2048)
                bytes += 21 + (double) Packed7Bit::packedSize (std::min<size_t> (2048, dataSize - offset));
        }
        result.wireSeconds = bytes / wireBytesPerSecond;
        engine.transferFlag = false;
        return result;
    }

    void BM_ReceiveProgramBank (benchmark::State& state)
    {
        for (auto _ : state)
        {
            const auto r = receiveBank();
            state.counters["ms_per_object"] = r.seconds * 1000.0 / r.objects;
            state.counters["wire_ms_per_object"] = r.wireSeconds * 1000.0 / r.objects;
        }
    }
    BENCHMARK (BM_ReceiveProgramBank)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const auto r = receiveBank();
    std::printf ("\n%d programs received%s\n", r.objects, r.complete ? "" : " (NOT COMPLETE)");
    printRatio ("receive, per object", r.seconds / r.objects, "MIDI wire time per object", r.wireSeconds / r.objects);
    std::printf ("the program's time is %.2f%% of the wire time (target: under 5%%)\n",
                 100.0 * r.seconds / r.wireSeconds);
    benchmark::Shutdown();
    return 0;
}
