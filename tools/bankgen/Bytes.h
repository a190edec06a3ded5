#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace bankgen
{

    class Random;

    // Writes into the bytes of one record (or of one part of it). Every write is checked against
    // the record's bounds: a layout mistake in a builder stops the run instead of spilling into
    // the neighbouring tags. Multi-byte numbers are big-endian, as the instrument stores them.
    class RecordWriter final
    {
    public:
        RecordWriter (std::uint8_t* data, std::size_t size) noexcept
            : bytes (data)
            , length (size)
        {
        }

        std::size_t size() const noexcept { return length; }

        void u8 (std::size_t at, int value);
        void u16 (std::size_t at, int value);
        void u32 (std::size_t at, std::uint32_t value);
        void text (std::size_t at, const std::string& characters);
        void zeros (std::size_t from, std::size_t to);

        // A text in a field of `width` bytes, the rest of the field zero bytes.
        void zeroPaddedText (std::size_t at, std::size_t width, const std::string& characters);

        // The 20-byte blank-padded name field that opens every named record.
        void name (const std::string& name);

        // Plausible parameter bytes: each one drawn from [low, high].
        void randomBytes (std::size_t from, std::size_t to, Random& random, int low, int high);

        // A writer for the bytes [from, from + count) whose positions count from `from`.
        RecordWriter part (std::size_t from, std::size_t count) const;

    private:
        void require (std::size_t at, std::size_t count) const;

        std::uint8_t* bytes;
        std::size_t length;
    };

    // Read-only view used by the checks. Reads beyond the end give 0, like the program's own
    // readers, so a walk over broken data ends up somewhere wrong rather than out of bounds.
    class ByteView final
    {
    public:
        ByteView (const std::uint8_t* data, std::size_t size) noexcept
            : bytes (data)
            , length (size)
        {
        }

        std::size_t size() const noexcept { return length; }
        const std::uint8_t* data() const noexcept { return bytes; }

        int u8 (long long at) const noexcept { return at >= 0 && (std::size_t) at < length ? bytes[at] : 0; }

        int s8 (long long at) const noexcept { return (int) (std::int8_t) (std::uint8_t) u8 (at); }
        int u16 (long long at) const noexcept { return (u8 (at) << 8) | u8 (at + 1); }
        int s16 (long long at) const noexcept { return (int) (std::int16_t) (std::uint16_t) u16 (at); }

        std::uint32_t u32 (long long at) const noexcept
        {
            return ((std::uint32_t) u16 (at) << 16) | (std::uint32_t) u16 (at + 2);
        }

        bool holds (long long at, const std::string& characters) const noexcept;

        ByteView part (std::size_t from, std::size_t count) const noexcept;

    private:
        const std::uint8_t* bytes;
        std::size_t length;
    };

    constexpr std::size_t nameLength = 20;

} // namespace bankgen
