// The program selector's listings and the favourites' assignment list over the factory banks.
// Each listing (all programs, a bank, a category) walks the program bank's offset table once
// and reads each record's size or category; the favourites' list names every program number
// from 0 to 8,191 as the value-entry panel does when it opens. The floor of each is one plain
// pass over the same offset table, reading one offset per number.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "ListingBench.h"
#include "model/BankClasses.h"
#include "model/QorClass.h"

namespace
{
    constexpr int largestFavourite = 8191;
    constexpr int programsAndName = 2101; // the favourites' list: the program's name alone
    constexpr int categoryCount = 10;

    // Made in main and gone before it returns: a static engine would outlive JUCE's leak counters.
    const QorClass* benchEngine = nullptr;
    const ObjStore& programs() { return benchEngine->programBank->store; }

    void listAll() { benchmark::DoNotOptimize (programs().listIds (4, 0)); }
    void listBanks()
    {
        benchmark::DoNotOptimize (programs().listIds (1, 0));
        benchmark::DoNotOptimize (programs().listIds (1, 1));
    }
    void listCategories()
    {
        for (int k = 1; k <= categoryCount; ++k)
            benchmark::DoNotOptimize (programs().listIds (2, k));
    }
    void favouriteNames()
    {
        for (int v = 0; v <= largestFavourite; ++v)
            benchmark::DoNotOptimize (benchEngine->formatValue (programsAndName, v));
    }

    void offsetTable() { offsetTablePass (programs(), programs().getIdCount()); }
    void offsetTableTwice() { offsetTablePass (programs(), programs().getIdCount(), 2); }
    void offsetTablePerCategory() { offsetTablePass (programs(), programs().getIdCount(), categoryCount); }
    void favouriteOffsets() { offsetTablePass (programs(), largestFavourite + 1); }

    BENCHMARK (BM_Run<listAll>)->Name ("BM_ListAllPrograms")->Unit (benchmark::kMicrosecond);
    BENCHMARK (BM_Run<listBanks>)->Name ("BM_ListFactoryAndUser")->Unit (benchmark::kMicrosecond);
    BENCHMARK (BM_Run<listCategories>)->Name ("BM_ListEachCategory")->Unit (benchmark::kMicrosecond);
    BENCHMARK (BM_Run<favouriteNames>)->Name ("BM_FavouritesNameList")->Unit (benchmark::kMillisecond);
    BENCHMARK (BM_Run<offsetTable>)->Name ("BM_OffsetTablePass")->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    BenchHome home;
    QorClass qor;
    qor.createModelObjects();
    for (const int type : { 138, 155, 156 })
        qor.loadBank (type);
    benchEngine = &qor;

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf ("\nProgram bank: %d ids, %d programs\n", programs().getIdCount(), programs().listIds (4, 0).size());
    printRatio ("all programs (mode 4)", pairedMedians (listAll, offsetTable), "offset pass");
    printRatio ("FACTORY and USER (mode 1)", pairedMedians (listBanks, offsetTableTwice), "two offset passes");
    printRatio ("each category 1-10 (mode 2)", pairedMedians (listCategories, offsetTablePerCategory),
                "ten offset passes");
    printRatio ("favourites' 8,192 names", pairedMedians (favouriteNames, favouriteOffsets, 7),
                "offset pass, 8,192 ids");
    benchmark::Shutdown();
    return 0;
}
