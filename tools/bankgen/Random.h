#pragma once

#include <cstdint>
#include <iterator>

namespace bankgen
{

    // Our own generator (splitmix64). The standard distributions are implementation-defined,
    // and the factory images must come out byte for byte the same on every machine.
    class Random final
    {
    public:
        explicit Random (std::uint64_t seed) noexcept
            : state (seed)
        {
        }

        std::uint64_t next() noexcept
        {
            state += 0x9e3779b97f4a7c15ull;
            std::uint64_t z = state;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            return z ^ (z >> 31);
        }

        // Uniform in [0, bound). Rejection instead of a plain modulo keeps small bounds unbiased.
        std::uint64_t below (std::uint64_t bound) noexcept
        {
            if (bound <= 1)
                return 0;

            const std::uint64_t threshold = (0 - bound) % bound;

            for (;;)
            {
                const std::uint64_t r = next();

                if (r >= threshold)
                    return r % bound;
            }
        }

        // Uniform in [low, high], both inclusive.
        int between (int low, int high) noexcept
        {
            if (high <= low)
                return low;

            return low + (int) below ((std::uint64_t) (high - low) + 1);
        }

        bool percent (int chance) noexcept { return (int) below (100) < chance; }

        template <typename Container> const auto& pick (const Container& items) noexcept
        {
            return items[(std::size_t) below (std::size (items))];
        }

    private:
        std::uint64_t state;
    };

    // Every object gets its own stream, so that adding or resizing one object never shifts
    // the content of the others.
    inline std::uint64_t seedFor (int typeCode, int id, int salt = 0) noexcept
    {
        Random mixer (0x5a657276614b6579ull ^ ((std::uint64_t) (std::uint32_t) typeCode << 40) ^
                      ((std::uint64_t) (std::uint32_t) id << 8) ^ (std::uint64_t) (std::uint32_t) salt);
        return mixer.next();
    }

} // namespace bankgen
