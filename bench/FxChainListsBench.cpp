// The FX chain selector's listings over the factory FX chain bank: the effect-family index
// (every chain decoded and sorted into its families, as the first family button, or the first
// after chains arrived, builds it), every present chain (ALL and Enter) and the copies of the
// family lists that the family buttons show. The floor of each is one plain pass over the
// same offset table, reading one offset per number.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "ListingBench.h"
#include "model/ObjFXChainClass.h"
#include "model/QorClass.h"

namespace
{
    // Made in main and gone before it returns: a static engine would outlive JUCE's leak counters.
    QorClass* benchEngine = nullptr;
    ObjFXChainClass& chains() { return *benchEngine->fxChainBank; }

    void buildIndex()
    {
        chains().indexBuilt = false;
        chains().buildCategoryIndex();
        benchmark::DoNotOptimize (chains().familyLists[0].size());
    }
    void listAll() { benchmark::DoNotOptimize (chains().store.listIds (4, 0)); }
    void copyFamilies()
    {
        for (const auto& list : chains().familyLists)
        {
            juce::Array<int> copy (list);
            benchmark::DoNotOptimize (copy.getRawDataPointer());
        }
    }

    void indexedOffsets() { offsetTablePass (chains().store, ObjFXChainClass::indexedIdLimit - 1); }
    void offsetTable() { offsetTablePass (chains().store, chains().store.getIdCount()); }

    BENCHMARK (BM_Run<buildIndex>)->Name ("BM_FxFamilyIndex")->Unit (benchmark::kMillisecond);
    BENCHMARK (BM_Run<listAll>)->Name ("BM_ListAllChains")->Unit (benchmark::kMicrosecond);
    BENCHMARK (BM_Run<copyFamilies>)->Name ("BM_CopyFamilyLists")->Unit (benchmark::kMicrosecond);
    BENCHMARK (BM_Run<offsetTable>)->Name ("BM_OffsetTablePass")->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    BenchHome home;
    QorClass qor;
    qor.createModelObjects();
    qor.loadBank (156);
    benchEngine = &qor;
    chains().buildCategoryIndex();

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    int listed = 0;
    for (const auto& list : chains().familyLists)
        listed += list.size();
    std::printf ("\nFX chain bank: %d ids, %d chains, %d family entries\n", chains().store.getIdCount(),
                 chains().store.listIds (4, 0).size(), listed);
    printRatio ("family index (every chain decoded)", pairedMedians (buildIndex, indexedOffsets, 7),
                "offset pass, indexed ids");
    printRatio ("all chains (mode 4)", pairedMedians (listAll, offsetTable), "offset pass");
    printRatio ("copies of the 17 family lists", pairedMedians (copyFamilies, offsetTable), "offset pass");
    benchmark::Shutdown();
    return 0;
}
