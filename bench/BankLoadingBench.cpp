// Start-up bank loading: the eight banks read at start, from the images compiled into the
// program and from the user's bank files, beside a plain copy of the same bytes.

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>

#include "BenchSupport.h"
#include "model/FactoryImages.h"
#include "model/QorClass.h"
#include "model/UserBankFiles.h"

namespace
{
    const int startUpBanks[] = { 138, 155, 156, 133, 103, 163, 164, 168 };

    size_t startUpBytes()
    {
        size_t total = 0;
        for (const int type : startUpBanks)
            for (const auto& part : FactoryImages::parts (type))
                total += part.size;
        return total;
    }

    // The floor: the same bytes copied into freshly allocated blocks, as any load must.
    void copyImages()
    {
        std::vector<std::unique_ptr<char[]>> copies;
        for (const int type : startUpBanks)
            for (const auto& part : FactoryImages::parts (type))
            {
                copies.emplace_back (new char[part.size]);
                std::memcpy (copies.back().get(), part.data, part.size);
                benchmark::DoNotOptimize (copies.back().get());
            }
    }

    // The floor of reading the user files: the same bytes read from the files into fresh blocks.
    void readUserFiles()
    {
        for (const int type : startUpBanks)
        {
            juce::MemoryBlock block;
            UserBankFiles::fileFor (type).loadFileAsData (block);
            benchmark::DoNotOptimize (block.getData());
        }
    }

    void loadBanks()
    {
        QorClass qor;
        qor.createModelObjects();
        for (const int type : startUpBanks)
            qor.loadBank (type);
        benchmark::DoNotOptimize (qor.programBank->store.getImageSize());
    }

    // The user's bank files, written from the factory images for the second half of the run.
    void writeUserFiles()
    {
        for (const int type : startUpBanks)
        {
            const auto image = FactoryImages::image (type);
            auto file = UserBankFiles::fileFor (type);
            file.getParentDirectory().createDirectory();
            file.replaceWithData (image.getData(), image.getSize());
        }
    }

    BenchHome& home()
    {
        static BenchHome h;
        return h;
    }

    void BM_CopyImages (benchmark::State& state)
    {
        for (auto _ : state)
            copyImages();
        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) startUpBytes());
    }
    BENCHMARK (BM_CopyImages)->Unit (benchmark::kMillisecond);

    void BM_LoadFactoryBanks (benchmark::State& state)
    {
        for (auto _ : state)
            loadBanks();
        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) startUpBytes());
    }
    BENCHMARK (BM_LoadFactoryBanks)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    home();
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf ("\nStart-up banks: %zu bytes\n", startUpBytes());
    const double floor = medianSeconds (copyImages);
    printRatio ("load from factory images", medianSeconds (loadBanks), "copy of the same bytes", floor);
    writeUserFiles();
    const double userLoad = medianSeconds (loadBanks);
    printRatio ("load from user bank files", userLoad, "copy of the same bytes", floor);
    printRatio ("load from user bank files", userLoad, "plain read of the same files", medianSeconds (readUserFiles));
    benchmark::Shutdown();
    return 0;
}
