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
    constexpr int lastTableCode = 2000; // codes above refer to objects in the banks
    constexpr int lastCode = 3000;

    // The reference codes that read an object's name from its bank: XX00 (number and name) and
    // XX01 (name alone) for each bank 21 to 29, and 2102. The other codes above 2000 show a
    // number or nothing and read no bank.
    std::vector<int> nameCodes()
    {
        std::vector<int> codes;
        for (int hundreds = 21; hundreds <= 29; ++hundreds)
            for (const int kind : { 0, 1 })
                codes.push_back (hundreds * 100 + kind);
        codes.push_back (2102);
        return codes;
    }

    constexpr long long callsFor (int firstCode, int finalCode)
    {
        return (long long) (finalCode - firstCode + 1) * (lastValue - firstValue + 1);
    }

    // Made in main and gone before it returns: a static engine would outlive JUCE's leak counters.
    const QorClass* benchEngine = nullptr;

    const QorClass& engine() { return *benchEngine; }

    void formatCodes (const std::vector<int>& codes)
    {
        const auto& qor = engine();
        for (const int code : codes)
            for (int value = firstValue; value <= lastValue; ++value)
                benchmark::DoNotOptimize (qor.formatValue (code, value));
    }

    void decimalCodes (const std::vector<int>& codes)
    {
        for (size_t i = 0; i < codes.size(); ++i)
            for (int value = firstValue; value <= lastValue; ++value)
                benchmark::DoNotOptimize (juce::String (value));
    }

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

    void BM_ObjectNameCodes (benchmark::State& state)
    {
        const auto codes = nameCodes();
        for (auto _ : state)
            formatCodes (codes);
        state.SetItemsProcessed (state.iterations() * (int64_t) codes.size() * (lastValue - firstValue + 1));
    }
    BENCHMARK (BM_ObjectNameCodes)->Unit (benchmark::kMillisecond);

    template <typename Fn, typename Floor> void report (const char* what, Fn&& fn, Floor&& floorFn, double calls)
    {
        const auto m = pairedMedians (fn, floorFn, 7);
        printRatio (what, m, "juce::String (int), same values");
        std::printf ("    %.0f calls: %.1f ns per call, floor %.1f ns per call\n", calls, m.seconds / calls * 1e9,
                     m.floorSeconds / calls * 1e9);
    }

    void reportRange (const char* what, int firstCode, int finalCode)
    {
        report (
            what, [&] { formatSweep (firstCode, finalCode); }, [&] { decimalSweep (firstCode, finalCode); },
            (double) callsFor (firstCode, finalCode));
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
    reportRange ("codes 0 to 3000", 0, lastCode);
    reportRange ("codes 0 to 2000 (tables)", 0, lastTableCode);
    reportRange ("codes 2001 to 3000 (object references)", lastTableCode + 1, lastCode);
    const auto codes = nameCodes();
    report (
        "codes that read object names", [&] { formatCodes (codes); }, [&] { decimalCodes (codes); },
        (double) codes.size() * (lastValue - firstValue + 1));
    benchmark::Shutdown();
    return 0;
}
