// A whole-bank receive from the simulated instrument through the loopback devices: the
// program's own time per object beside the time the same bytes take on a MIDI cable at
// 31,250 baud, ten bits a byte. The message loop blocks until the next message arrives, so
// the wall time holds no idle sleeps; it still includes the simulated instrument's own work
// and the thread hand-overs, so it is an upper bound of the program's share. The CPU time of
// the message thread (where the program stores every object) is reported beside it.

#include <benchmark/benchmark.h>
#include <ctime>

#include <juce_events/juce_events.h>

#include "BenchSupport.h"
#include "midi/MidiCntrState.h"
#include "midi/ObjectTransferExchange.h"
#include "format/Packed7Bit.h"
#include "support/LoopbackMidi.h"
#include "support/SimulatedZerva.h"

namespace juce
{
    // JUCE's own one-step dispatch (its plug-in wrappers declare it the same way): waits for
    // the next message and delivers it, where runDispatchLoopUntil would sleep 1 ms when idle.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
    double threadCpuSeconds()
    {
        timespec t{};
        clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t);
        return (double) t.tv_sec + (double) t.tv_nsec * 1e-9;
    }

    double processCpuSeconds()
    {
        timespec t{};
        clock_gettime (CLOCK_PROCESS_CPUTIME_ID, &t);
        return (double) t.tv_sec + (double) t.tv_nsec * 1e-9;
    }

    // Wakes the blocked loop now and then, so that a receive that never ends meets its deadline.
    struct Heartbeat final : juce::Timer
    {
        Heartbeat() { startTimer (250); }
        ~Heartbeat() override { stopTimer(); }
        void timerCallback() override {}
    };

    constexpr int firstProgram = 1;
    constexpr int lastProgram = 1536; // every factory program, and the empty slots after them
    constexpr double wireBytesPerSecond = 31250.0 / 10.0;

    struct Receive
    {
        double seconds = 0;
        double messageThreadCpu = 0;
        double processCpu = 0;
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
        Heartbeat heartbeat;
        const auto start = juce::Time::getMillisecondCounterHiRes();
        const auto threadStart = threadCpuSeconds();
        const auto processStart = processCpuSeconds();
        exchange.startRange (138, firstProgram, lastProgram);
        while (!ended && juce::Time::getMillisecondCounterHiRes() - start < 600000.0)
            juce::dispatchNextMessageOnSystemQueue (false);
        result.seconds = (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
        result.messageThreadCpu = threadCpuSeconds() - threadStart;
        result.processCpu = processCpuSeconds() - processStart;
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
            state.counters["cpu_ms_per_object"] = r.messageThreadCpu * 1000.0 / r.objects;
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
    printRatio ("message thread CPU, per object", r.messageThreadCpu / r.objects, "MIDI wire time per object",
                r.wireSeconds / r.objects);
    std::printf ("whole receive: %.1f ms wall, %.1f ms message-thread CPU, %.1f ms CPU of all threads\n",
                 r.seconds * 1e3, r.messageThreadCpu * 1e3, r.processCpu * 1e3);
    std::printf ("the program's time is %.2f%% of the wire time (target: under 5%%)\n",
                 100.0 * r.seconds / r.wireSeconds);
    benchmark::Shutdown();
    return 0;
}
