#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// 8-bit data carried in 7-bit SysEx bytes: the bytes are one little-endian bit stream cut into
// 7-bit septets, seven bytes to eight septets; a tail of r bytes gives r + 1 septets.
// Pure functions: every length is checked before any index.
namespace Packed7Bit
{
    constexpr size_t groupBytes = 7;
    constexpr size_t groupSeptets = 8;

    // Septets that n data bytes pack to.
    size_t packedSize (size_t dataBytes) noexcept;

    // Bytes that a run of septets unpacks to (a single left-over septet gives none).
    size_t unpackedSize (size_t septets) noexcept;

    // Packs into out, which must hold packedSize (dataBytes) bytes; returns the septets
    // written, or nothing (and writes nothing) when out is too small.
    std::optional<size_t> packInto (const uint8_t* data, size_t dataBytes, uint8_t* out, size_t outCapacity) noexcept;

    // Unpacks into out, which must hold unpackedSize (septets) bytes; returns the bytes
    // written, or nothing when out is too small.
    std::optional<size_t> unpackInto (const uint8_t* septets, size_t septetCount, uint8_t* out,
                                      size_t outCapacity) noexcept;

    // How full groups are done: one word at a time, two groups in a vector register (every
    // x86-64 and arm64 machine), two groups with byte shuffles (SSSE3, checked at run time; the
    // vector path where the processor lacks it), or the widest the processor offers (four with
    // AVX2, checked at run time). The plain calls above take the widest; the results are the
    // same bytes, and tests compare every path on whatever machine runs them.
    enum class GroupPath
    {
        scalar,
        vector,
        shuffled,
        widest
    };
    std::optional<size_t> packInto (const uint8_t* data, size_t dataBytes, uint8_t* out, size_t outCapacity,
                                    GroupPath path) noexcept;
    std::optional<size_t> unpackInto (const uint8_t* septets, size_t septetCount, uint8_t* out, size_t outCapacity,
                                      GroupPath path) noexcept;

    std::vector<uint8_t> pack (const uint8_t* data, size_t dataBytes);
    std::vector<uint8_t> unpack (const uint8_t* septets, size_t septetCount);
} // namespace Packed7Bit
