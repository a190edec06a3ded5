#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "format/ObjTypeCode.h"
#include "format/RecordFields.h"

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

        // A field of the record layouts: its offset and width come from the layout table.
        void put (const RecordField& field, int value);
        void put (std::size_t base, const RecordField& field, int value);

        // A byte already written, so that a builder can derive a field from the filler it drew.
        int at (std::size_t index) const;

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

    // The byte formats' read-only view, with the short typed readers the checks use. Reads
    // beyond the end give 0, like the program's own readers, so a walk over broken data ends up
    // somewhere wrong rather than out of bounds.
    class ByteView final : public ::ByteView
    {
    public:
        ByteView (const std::uint8_t* data, std::size_t size) noexcept
            : ::ByteView (data, (std::int64_t) size)
        {
        }

        std::size_t size() const noexcept { return (std::size_t) getSize(); }
        const std::uint8_t* data() const noexcept { return getData(); }

        int u8 (long long at) const noexcept { return byte (at); }
        int s8 (long long at) const noexcept { return signedByte (at); }
        int u16 (long long at) const noexcept { return number (at, 2, false); }
        int s16 (long long at) const noexcept { return number (at, 2, true); }
        std::uint32_t u32 (long long at) const noexcept { return (std::uint32_t) number (at, 4, false); }

        bool holds (long long at, const std::string& characters) const noexcept;

        ByteView part (std::size_t from, std::size_t count) const noexcept;
    };

    constexpr std::size_t nameLength = (std::size_t) bankNameLength;

} // namespace bankgen
