// A layer row's key map box offers every key map number, 0 to 8,191, each as its number and
// name; the list is built in one go when it opens. Beside it, the floor: one plain pass over
// the key map bank's offset table for the same numbers, the least any list of names must read.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "format/ObjTypeCode.h"
#include "model/BankClasses.h"
#include "model/QorClass.h"

namespace
{
    constexpr int keyMapCount = 8192;
    constexpr int keyMapFormat = 2700; // a key map's number and name

    const QorClass* benchEngine = nullptr;

    void keyMapTexts()
    {
        for (int number = 0; number < keyMapCount; ++number)
            benchmark::DoNotOptimize (benchEngine->formatValue (keyMapFormat, number));
    }

    void offsetPass()
    {
        const auto& store = benchEngine->bankFor (ObjTypeCode::keyMap)->store;
        long long sum = 0;
        for (int number = 0; number < keyMapCount; ++number)
            sum += store.offsetOf (number);
        benchmark::DoNotOptimize (sum);
    }

    void BM_KeyMapList (benchmark::State& state)
    {
        for (auto _ : state)
            keyMapTexts();
        state.SetItemsProcessed (state.iterations() * keyMapCount);
    }
    BENCHMARK (BM_KeyMapList)->Unit (benchmark::kMillisecond);

    void BM_KeyMapOffsetPass (benchmark::State& state)
    {
        for (auto _ : state)
            offsetPass();
        state.SetItemsProcessed (state.iterations() * keyMapCount);
    }
    BENCHMARK (BM_KeyMapOffsetPass)->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    BenchHome home;
    QorClass qor;
    qor.createModelObjects();
    qor.loadBank (ObjTypeCode::keyMap);
    benchEngine = &qor;

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const auto m = pairedMedians (keyMapTexts, offsetPass, 7);
    std::printf ("\nA layer row's key map list of %d texts\n", keyMapCount);
    printRatio ("key map texts", m, "a pass over the key map offset table");
    benchmark::Shutdown();
    return 0;
}
