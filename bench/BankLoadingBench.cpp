// Start-up bank loading: the eight banks read at start, from the images compiled into the
// program and from the user's bank files, beside the floors of the same bytes: one pass reading
// the compiled-in images (the load indexes them where they lie, it copies nothing), and a plain
// read(2) of the same files.
//
// The allocator is pinned: glibc's sliding mmap threshold would otherwise let whichever
// benchmark ran first decide whether the next one gets fresh pages (paying a fault per page)
// or recycled ones. With a fixed threshold every bank-sized block is fresh mapped memory, for
// the load and for its floor alike, as it is in a program that has just started.

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include "BenchSupport.h"
#include "model/BankLoading.h"
#include "model/FactoryImages.h"
#include "model/QorClass.h"
#include "model/UserBankFiles.h"

namespace
{
    const auto startUpBanks = StartUpBankReads::typeCodes();

    void pinAllocator()
    {
        constexpr int threshold = 128 * 1024; // glibc's own starting value, now fixed
        mallopt (M_MMAP_THRESHOLD, threshold);
        mallopt (M_TRIM_THRESHOLD, threshold);
    }

    size_t startUpBytes()
    {
        size_t total = 0;
        for (const int type : startUpBanks)
            for (const auto& part : FactoryImages::parts (type))
                total += part.size;
        return total;
    }

    // The floor of a load that indexes the compiled-in images in place: one pass reading every
    // byte of them, a word at a time.
    void passOverImages()
    {
        uint64_t sum = 0;
        for (const int type : startUpBanks)
            for (const auto& part : FactoryImages::parts (type))
            {
                const auto* bytes = static_cast<const uint8_t*> (part.data);
                size_t i = 0;
                for (uint64_t word = 0; i + sizeof word <= part.size; i += sizeof word)
                {
                    std::memcpy (&word, bytes + i, sizeof word);
                    sum += word;
                }
                for (; i < part.size; ++i)
                    sum += bytes[i];
            }
        benchmark::DoNotOptimize (sum);
    }

    // The floor of reading the user files: each file read whole with read(2) into a fresh block,
    // as the program's reads are.
    void readUserFiles()
    {
        for (const int type : startUpBanks)
        {
            const auto path = UserBankFiles::fileFor (type).getFullPathName();
            const int fd = ::open (path.toRawUTF8(), O_RDONLY);
            if (fd < 0)
                continue;
            const auto size = (size_t) juce::File (path).getSize();
            std::unique_ptr<char[]> block (new char[size]);
            size_t done = 0;
            for (ssize_t n = 0; done < size && (n = ::read (fd, block.get() + done, size - done)) > 0;)
                done += (size_t) n;
            ::close (fd);
            benchmark::DoNotOptimize (block.get());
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

    // The start as the program makes it: every bank read and indexed on a thread of its own.
    void loadBanksOnStartUpThreads()
    {
        QorClass qor;
        qor.createModelObjects();
        qor.loadStartUpBanks (std::make_unique<StartUpBankReads>());
        benchmark::DoNotOptimize (qor.programBank->store.getImageSize());
    }

    // Two program folders: one without user files (the factory images load), one holding
    // a user file for every bank, written from the factory images.
    struct Homes
    {
        Homes()
        {
            for (const int type : startUpBanks)
            {
                const auto image = FactoryImages::image (type);
                auto file = UserBankFiles::fileFor (type);
                file.getParentDirectory().createDirectory();
                file.replaceWithData (image.getData(), image.getSize());
            }
            factory.use();
        }

        BenchHome factory, user; // the last made is HOME while the user files are written
    };

    Homes& homes()
    {
        static Homes h;
        return h;
    }

    template <void (*fn)(), bool inUserHome> void BM_Banks (benchmark::State& state)
    {
        (inUserHome ? homes().user : homes().factory).use();
        for (auto _ : state)
            fn();
        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) startUpBytes());
    }
    BENCHMARK (BM_Banks<passOverImages, false>)->Name ("BM_PassOverImages")->Unit (benchmark::kMillisecond);
    BENCHMARK (BM_Banks<loadBanks, false>)->Name ("BM_LoadFactoryBanks")->Unit (benchmark::kMillisecond);
    BENCHMARK (BM_Banks<readUserFiles, true>)->Name ("BM_ReadUserFiles")->Unit (benchmark::kMillisecond);
    BENCHMARK (BM_Banks<loadBanks, true>)->Name ("BM_LoadUserBanks")->Unit (benchmark::kMillisecond);
    BENCHMARK (BM_Banks<loadBanksOnStartUpThreads, true>)
        ->Name ("BM_LoadUserBanksOnStartUpThreads")
        ->Unit (benchmark::kMillisecond)
        ->UseRealTime();
} // namespace

int main (int argc, char** argv)
{
    pinAllocator();
    homes();
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf ("\nStart-up banks: %zu bytes (allocator pinned: every bank-sized block is fresh memory)\n",
                 startUpBytes());
    homes().factory.use();
    printRatio ("load from factory images", pairedMedians (loadBanks, passOverImages), "one pass over the same bytes");
    homes().user.use();
    printRatio ("load from user bank files", pairedMedians (loadBanks, readUserFiles), "read(2) of the same files");
    printRatio ("the same on the start-up threads", pairedMedians (loadBanksOnStartUpThreads, readUserFiles),
                "read(2) of the same files");
    benchmark::Shutdown();
    return 0;
}
