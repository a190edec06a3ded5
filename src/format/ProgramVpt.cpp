/*
 * Finds and reads the table block behind a program's layers. The layer count gives the block's
 * start, the summed entry lengths give the start of the parameter table, and its rows follow at
 * fixed steps. No position is stored: each call works it out again from the program's bytes, so
 * changing a layer count, entry count or text length moves what lies behind it. The last two
 * functions choose the order in which name lists are searched.
 */
#include "ProgramVpt.h"

#include <algorithm>

namespace ProgramVpt
{
    namespace PL = ProgramLayout;

    int layerCount (const ByteView& program) noexcept
    {
        // The count is a signed byte, so it is clamped at both ends before it is used to compute
        // an offset.
        return std::clamp (program.read (0, PL::layerCount), 0, PL::maxLayers);
    }

    int64_t blockStart (const ByteView& program) noexcept { return PL::vptStart (layerCount (program)); }

    namespace
    {
        int64_t entryLength (const ByteView& program, int64_t entryStart) noexcept
        {
            return PL::VptEntry::fixedSize + program.read (entryStart, PL::VptEntry::textLength);
        }
    } // namespace

    // Entries vary in length, so the end is found only by walking them. Two entries with texts of
    // 5 and 3 bytes give 4 + 13 + 11 = 28, the four head bytes included.
    int64_t namedListLength (const ByteView& program) noexcept
    {
        const auto start = blockStart (program);
        const int count = program.read (start, PL::Vpt::entryCount);
        int64_t position = PL::Vpt::firstEntry;
        for (int i = 0; i < count; ++i)
            position += entryLength (program, start + position);
        return position;
    }

    // Here the list starts at offset 0 of its own view. The walk stops once it passes the end, so
    // a result above getSize() means the list does not fit, and is not its full length.
    int64_t listLengthWithin (const ByteView& list) noexcept
    {
        const int count = list.read (0, PL::Vpt::entryCount);
        int64_t length = PL::Vpt::firstEntry;
        for (int i = 0; i < count && length <= list.getSize(); ++i)
            length += entryLength (list, length);
        return length;
    }

    int tableSize (const ByteView& program) noexcept
    {
        const auto table = blockStart (program) + namedListLength (program);
        return PL::VptTable::firstRow + PL::VptTable::rowSize * program.read (table, PL::VptTable::rowCount);
    }

    int64_t tableStart (const ByteView& program) noexcept { return blockStart (program) + namedListLength (program); }

    int tableRows (const ByteView& program) noexcept
    {
        const auto count = program.read (tableStart (program), PL::VptTable::rowCount);
        // The count is taken as a signed 16-bit number: 0xFFFF becomes -1 and so gives 0 rows.
        return std::max (0, (int) (int16_t) (uint16_t) count);
    }

    namespace
    {
        int64_t rowStart (int64_t table, int n) noexcept
        {
            return table + PL::VptTable::firstRow + PL::VptTable::rowSize * (int64_t) n;
        }
    } // namespace

    // A negative n gives a default row. n is not compared with tableRows, so the caller keeps it
    // below that count.
    TableRow tableRow (const ByteView& program, int n) noexcept
    {
        if (n < 0)
            return {};
        const auto row = rowStart (tableStart (program), n);
        namespace T = PL::VptTable;
        return { program.read (row, T::destination), program.read (row, T::parameterId), program.read (row, T::value),
                 program.read (row, T::controller) };
    }

    bool writeTableField (uint8_t* program, int64_t size, int n, const RecordField& field, int value) noexcept
    {
        if (n < 0)
            return false;
        // Row fields lie behind everything that fixes the table's start, so writing one does not
        // move the table.
        const auto row = rowStart (tableStart (ByteView (program, size)), n);
        return writeField (program, size, row, field, value);
    }

    std::string entryName (const ByteView& program, int n)
    {
        // A list this short holds no real entry; its bytes are not names.
        if (n < 0 || namedListLength (program) < 20)
            return {};

        const auto start = blockStart (program);
        auto entry = start + PL::Vpt::firstEntry;
        for (int i = 0; i < n; ++i)
        {
            // Past the data every further entry is empty: nothing left to find.
            if (entry >= program.getSize())
                return {};
            entry += entryLength (program, entry);
        }

        const int length = program.read (entry, PL::VptEntry::textLength);
        // Zero bytes are skipped rather than ending the text, so the name can be shorter than the
        // stored length.
        std::string text;
        for (int i = 0; i < length; ++i)
            if (const int c = program.byte (entry + PL::VptEntry::text + i); c != 0)
                text += (char) c;
        return text;
    }

    std::vector<uint8_t> namedList (const ByteView& program)
    {
        const auto start = blockStart (program);
        const auto length = namedListLength (program);
        std::vector<uint8_t> list ((size_t) length);
        for (int64_t i = 0; i < length; ++i)
            list[(size_t) i] = (uint8_t) program.byte (start + i);
        return list;
    }

    std::optional<NameList> ownNameList (int destination) noexcept
    {
        switch (destination)
        {
            case 1: return NameList::program;
            case 2: return NameList::aux1;
            case 3: return NameList::aux2;
            case 4: return NameList::insert;
            default: return std::nullopt;
        }
    }

    std::array<NameList, 4> nameSearchOrder (int destination) noexcept
    {
        std::array<NameList, 4> order{ NameList::program, NameList::insert, NameList::aux1, NameList::aux2 };
        if (const auto own = ownNameList (destination))
        {
            // The search always succeeds, as the array holds each list ownNameList can return.
            // Rotating moves that list to the front and keeps the others in order: destination 3
            // gives aux2, program, insert, aux1.
            const auto at = std::find (order.begin(), order.end(), *own);
            std::rotate (order.begin(), at, at + 1);
        }
        return order;
    }
} // namespace ProgramVpt
