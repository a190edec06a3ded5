// The setup selector's listings over the factory setup bank (all setups, FACTORY, USER) and
// the program list's category listings over the factory program bank (every category button
// it builds, 1 to 14). Each listing walks the bank's offset table once and reads each record's
// size or category; the floor of each is one plain pass over the same offset table per listing.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "ListingBench.h"
#include "format/ObjTypeCode.h"
#include "model/BankClasses.h"
#include "model/QorClass.h"

namespace
{
    constexpr int firstCategory = 1, lastCategory = 14;
    constexpr int categoryCount = lastCategory - firstCategory + 1;

    // Made in main and gone before it returns: a static engine would outlive JUCE's leak counters.
    const QorClass* benchEngine = nullptr;
    const ObjStore& setups() { return benchEngine->setupBank->store; }
    const ObjStore& programs() { return benchEngine->programBank->store; }

    void listAllSetups() { benchmark::DoNotOptimize (setups().listIds (4, 0)); }
    void listSetupBanks()
    {
        benchmark::DoNotOptimize (setups().listIds (1, 0));
        benchmark::DoNotOptimize (setups().listIds (1, 1));
    }
    void listProgramCategories()
    {
        for (int k = firstCategory; k <= lastCategory; ++k)
            benchmark::DoNotOptimize (programs().listIds (2, k));
    }

    void setupOffsets() { offsetTablePass (setups(), setups().getIdCount()); }
    void setupOffsetsTwice() { offsetTablePass (setups(), setups().getIdCount(), 2); }
    void programOffsetsPerCategory() { offsetTablePass (programs(), programs().getIdCount(), categoryCount); }

    BENCHMARK (BM_Run<listAllSetups>)->Name ("BM_ListAllSetups")->Unit (benchmark::kMicrosecond);
    BENCHMARK (BM_Run<listSetupBanks>)->Name ("BM_ListSetupFactoryAndUser")->Unit (benchmark::kMicrosecond);
    BENCHMARK (BM_Run<listProgramCategories>)->Name ("BM_ListPanelCategories")->Unit (benchmark::kMicrosecond);
    BENCHMARK (BM_Run<setupOffsets>)->Name ("BM_SetupOffsetTablePass")->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    BenchHome home;
    QorClass qor;
    qor.createModelObjects();
    for (const int type : { (int) ObjTypeCode::program, (int) ObjTypeCode::setup })
        qor.loadBank (type);
    benchEngine = &qor;

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf ("\nSetup bank: %d ids, %d setups, %zu bytes\n", setups().getIdCount(), setups().listIds (4, 0).size(),
                 setups().getImageSize());
    printRatio ("all setups (mode 4)", pairedMedians (listAllSetups, setupOffsets), "offset pass");
    printRatio ("FACTORY and USER setups (mode 1)", pairedMedians (listSetupBanks, setupOffsetsTwice),
                "two offset passes");
    printRatio ("program list, categories 1-14 (mode 2)",
                pairedMedians (listProgramCategories, programOffsetsPerCategory), "fourteen offset passes");
    benchmark::Shutdown();
    return 0;
}
