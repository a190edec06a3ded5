/*
 * Writes numbers, text and filler into the bytes of one record, and compares and slices read-only
 * views. The writer methods pass a range through require before they touch the buffer, so a bad
 * position ends in a logic_error with the bytes unchanged. A writer holds a pointer and a length
 * but owns no memory, so the buffer must outlive it and the parts cut from it.
 */
#include "Bytes.h"

#include "Random.h"

#include <algorithm>
#include <stdexcept>

namespace bankgen
{

    void RecordWriter::require (std::size_t at, std::size_t count) const
    {
        // The room left is found by subtraction, because at + count could wrap around. In a record
        // of 100 bytes, 4 bytes at 98 fail since 4 > 2, while 0 bytes at 100 pass.
        if (at > length || count > length - at)
            throw std::logic_error ("record layout overflow: " + std::to_string (count) + " bytes at " +
                                    std::to_string (at) + " in a record of " + std::to_string (length));
    }

    void RecordWriter::put (const RecordField& field, int value) { put (0, field, value); }

    void RecordWriter::put (std::size_t base, const RecordField& field, int value)
    {
        require (base + (std::size_t) field.offset, (std::size_t) field.size);
        if (!writeField (bytes, (std::int64_t) length, (std::int64_t) base, field, value))
            throw std::logic_error (std::string ("field ") + field.name + " cannot hold a number");
    }

    int RecordWriter::at (std::size_t index) const
    {
        require (index, 1);
        return bytes[index];
    }

    void RecordWriter::u8 (std::size_t at, int value)
    {
        require (at, 1);
        bytes[at] = (std::uint8_t) (value & 0xff);
    }

    void RecordWriter::u16 (std::size_t at, int value)
    {
        require (at, 2);
        bytes[at] = (std::uint8_t) ((value >> 8) & 0xff);
        bytes[at + 1] = (std::uint8_t) (value & 0xff);
    }

    void RecordWriter::u32 (std::size_t at, std::uint32_t value)
    {
        require (at, 4);

        for (int i = 0; i < 4; ++i)
            bytes[at + (std::size_t) i] = (std::uint8_t) (value >> (24 - 8 * i));
    }

    void RecordWriter::text (std::size_t at, const std::string& characters)
    {
        require (at, characters.size());
        std::copy (characters.begin(), characters.end(), bytes + at);
    }

    void RecordWriter::zeros (std::size_t from, std::size_t to)
    {
        // An empty or reversed range writes nothing; leaving here also keeps to - from from
        // wrapping to a huge count.
        if (to <= from)
            return;

        require (from, to - from);
        std::fill (bytes + from, bytes + to, (std::uint8_t) 0);
    }

    void RecordWriter::zeroPaddedText (std::size_t at, std::size_t width, const std::string& characters)
    {
        if (characters.size() > width)
            throw std::logic_error ("text \"" + characters + "\" does not fit its " + std::to_string (width) +
                                    "-byte field");

        // Zeros go first, as clearing the field afterwards would wipe the text.
        zeros (at, at + width);
        text (at, characters);
    }

    void RecordWriter::name (const std::string& name)
    {
        require (0, nameLength);
        // Blanks fill the field before the text lands on it. A longer name is cut without an
        // error, unlike in zeroPaddedText.
        std::fill (bytes, bytes + nameLength, (std::uint8_t) ' ');
        text (0, name.substr (0, nameLength));
    }

    void RecordWriter::randomBytes (std::size_t from, std::size_t to, Random& random, int low, int high)
    {
        if (to <= from)
            return;

        require (from, to - from);

        for (std::size_t i = from; i < to; ++i)
            bytes[i] = (std::uint8_t) random.between (low, high);
    }

    RecordWriter RecordWriter::part (std::size_t from, std::size_t count) const
    {
        require (from, count);
        return RecordWriter (bytes + from, count);
    }

    bool ByteView::holds (long long at, const std::string& characters) const noexcept
    {
        for (std::size_t i = 0; i < characters.size(); ++i)
            if (u8 (at + (long long) i) != (std::uint8_t) characters[i])
                return false;

        return true;
    }

    ByteView ByteView::part (std::size_t from, std::size_t count) const noexcept
    {
        // Clamping from first keeps size() - from from wrapping. Of 100 bytes, from 90 with count
        // 50 gives 10 bytes, and from 120 gives an empty view.
        from = std::min (from, size());
        count = std::min (count, size() - from);
        return ByteView (data() + from, count);
    }

} // namespace bankgen
