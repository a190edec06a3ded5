// 7-bit packing of object data: packing and unpacking a program-sized block beside a plain
// copy of the same bytes, the floor any transfer of them pays. The ratios are printed for every
// way of doing the groups, each named by the instructions this processor was found to have.

#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "format/Packed7Bit.h"

namespace
{
    // A full program of 32 layers is about 16 KB; a whole bank transfer moves many of them.
    constexpr size_t blockBytes = 16 * 1024;
    constexpr int repeats = 256;

    struct Buffers
    {
        Buffers()
        {
            for (size_t i = 0; i < data.size(); ++i)
                data[i] = (uint8_t) (i * 131 + 7);
            Packed7Bit::packInto (data.data(), data.size(), packed.data(), packed.size());
        }

        std::vector<uint8_t> data = std::vector<uint8_t> (blockBytes);
        std::vector<uint8_t> packed = std::vector<uint8_t> (Packed7Bit::packedSize (blockBytes));
        std::vector<uint8_t> unpacked = std::vector<uint8_t> (blockBytes);
        std::vector<uint8_t> copy = std::vector<uint8_t> (blockBytes);
    };

    Buffers& buffers()
    {
        static Buffers b;
        return b;
    }

    void copyBlock()
    {
        auto& b = buffers();
        std::memcpy (b.copy.data(), b.data.data(), blockBytes);
        benchmark::DoNotOptimize (b.copy.data());
        benchmark::ClobberMemory();
    }

    template <void (*fn)()> void repeated()
    {
        for (int i = 0; i < repeats; ++i)
            fn();
    }

    using Path = Packed7Bit::GroupPath;

    template <Path path> void packBlock()
    {
        auto& b = buffers();
        benchmark::DoNotOptimize (
            Packed7Bit::packInto (b.data.data(), blockBytes, b.packed.data(), b.packed.size(), path));
        benchmark::ClobberMemory();
    }

    template <Path path> void unpackBlock()
    {
        auto& b = buffers();
        benchmark::DoNotOptimize (
            Packed7Bit::unpackInto (b.packed.data(), b.packed.size(), b.unpacked.data(), b.unpacked.size(), path));
        benchmark::ClobberMemory();
    }

    template <Path path> void printRatios (const char* name)
    {
        const auto pack = std::string ("pack 7-bit, ") + name;
        const auto unpack = std::string ("unpack 7-bit, ") + name;
        printRatio (pack.c_str(), pairedMedians (repeated<packBlock<path>>, repeated<copyBlock>, 31),
                    "memcpy of the same bytes");
        printRatio (unpack.c_str(), pairedMedians (repeated<unpackBlock<path>>, repeated<copyBlock>, 31),
                    "memcpy of the same bytes");
    }

    // What the processor running the benchmark offers, checked at run time as the packing code
    // checks it, so that each row names the instructions it really ran.
    struct Extensions
    {
#if defined(__x86_64__) || defined(__i386__)
        bool avx2 = __builtin_cpu_supports ("avx2");
        bool ssse3 = __builtin_cpu_supports ("ssse3");
        const char* vector = "SSE2";
#else
        bool avx2 = false, ssse3 = false;
        const char* vector = "NEON";
#endif
    };

    std::string shuffledRowName (const Extensions& found)
    {
        return found.ssse3 ? "SSSE3 shuffles" : std::string ("SSSE3 (absent: ") + found.vector + ")";
    }

    std::string widestName (const Extensions& found)
    {
        return found.avx2 ? "AVX2" : found.ssse3 ? "SSSE3" : found.vector;
    }

    std::string widestRowName (const Extensions& found) { return "widest found: " + widestName (found); }

    template <void (*fn)()> void BM_Block (benchmark::State& state)
    {
        for (auto _ : state)
            fn();
        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) blockBytes);
    }
    BENCHMARK (BM_Block<copyBlock>)->Name ("BM_CopyBlock");
} // namespace

int main (int argc, char** argv)
{
    // Named when the processor has been looked at: the rows run the widest way it offers.
    const Extensions found;
    const auto widest = widestName (found);
    benchmark::RegisterBenchmark (("BM_PackBlock/" + widest).c_str(), BM_Block<packBlock<Path::widest>>);
    benchmark::RegisterBenchmark (("BM_UnpackBlock/" + widest).c_str(), BM_Block<unpackBlock<Path::widest>>);
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf ("\n%d blocks of %zu bytes\n", repeats, blockBytes);
    printRatios<Path::scalar> ("word");
    printRatios<Path::vector> (found.vector);
    printRatios<Path::shuffled> (shuffledRowName (found).c_str());
    printRatios<Path::widest> (widestRowName (found).c_str());
    benchmark::Shutdown();
    return 0;
}
