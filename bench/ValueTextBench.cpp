// Parameter value texts: a sweep of display format codes over the values a control can take,
// beside the floor of writing the same values as plain decimals. The value menu of a control
// formats every value of its range when it opens, so one call must stay close to the floor.

#include <benchmark/benchmark.h>
#include <cstdlib>

#include "BenchSupport.h"
#include "model/QorClass.h"

namespace
{
    constexpr int firstValue = -2;
    constexpr int lastValue = 300;
    constexpr int lastTableCode = 2000; // codes above name objects from the banks
    constexpr int lastCode = 3000;

    constexpr long long callsFor (int firstCode, int finalCode)
    {
        return (long long) (finalCode - firstCode + 1) * (lastValue - firstValue + 1);
    }

    // Made in main and gone before it returns: a static engine would outlive JUCE's leak counters.
    const QorClass* benchEngine = nullptr;

    const QorClass& engine() { return *benchEngine; }

    void formatSweep (int firstCode, int finalCode)
    {
        const auto& qor = engine();
        for (int code = firstCode; code <= finalCode; ++code)
            for (int value = firstValue; value <= lastValue; ++value)
                benchmark::DoNotOptimize (qor.formatValue (code, value));
    }

    // The floor: the same number of calls, each writing the value as a plain decimal.
    void decimalSweep (int firstCode, int finalCode)
    {
        for (int code = firstCode; code <= finalCode; ++code)
            for (int value = firstValue; value <= lastValue; ++value)
                benchmark::DoNotOptimize (juce::String (value));
    }

    void BM_PlainDecimals (benchmark::State& state)
    {
        for (auto _ : state)
            decimalSweep (0, lastCode);
        state.SetItemsProcessed (state.iterations() * callsFor (0, lastCode));
    }
    BENCHMARK (BM_PlainDecimals)->Unit (benchmark::kMillisecond);

    void BM_TableCodes (benchmark::State& state)
    {
        for (auto _ : state)
            formatSweep (0, lastTableCode);
        state.SetItemsProcessed (state.iterations() * callsFor (0, lastTableCode));
    }
    BENCHMARK (BM_TableCodes)->Unit (benchmark::kMillisecond);

    void BM_ObjectReferenceCodes (benchmark::State& state)
    {
        for (auto _ : state)
            formatSweep (lastTableCode + 1, lastCode);
        state.SetItemsProcessed (state.iterations() * callsFor (lastTableCode + 1, lastCode));
    }
    BENCHMARK (BM_ObjectReferenceCodes)->Unit (benchmark::kMillisecond);

    void report (const char* what, int firstCode, int finalCode)
    {
        const double seconds = medianSeconds ([&] { formatSweep (firstCode, finalCode); }, 7);
        const double floor = medianSeconds ([&] { decimalSweep (firstCode, finalCode); }, 7);
        const auto calls = (double) callsFor (firstCode, finalCode);
        printRatio (what, seconds, "juce::String (int), same values", floor);
        std::printf ("    %.0f calls: %.1f ns per call, floor %.1f ns per call\n", calls, seconds / calls * 1e9,
                     floor / calls * 1e9);
    }
} // namespace

int main (int argc, char** argv)
{
    BenchHome home;
    QorClass qor;
    qor.createModelObjects();
    for (const int type : { 138, 155, 156, 133, 103, 163, 164, 168 })
        qor.loadBank (type);
    benchEngine = &qor;

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf ("\nValues %d to %d under every code\n", firstValue, lastValue);
    report ("codes 0 to 3000", 0, lastCode);
    report ("codes 0 to 2000 (tables)", 0, lastTableCode);
    report ("codes 2001 to 3000 (object names)", lastTableCode + 1, lastCode);
    benchmark::Shutdown();
    return 0;
}
