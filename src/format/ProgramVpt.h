#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ProgramLayout.h"

// Reads the virtual parameter table block of a program's bytes. Every reader of the block
// (edit buffers, the block copy for sending, the viewers) finds it by the same rule.
namespace ProgramVpt
{
    // The layer count as the buffers use it: a signed byte clamped to the 32 layers that
    // exist, so that a damaged count can neither move the block before the layers nor
    // far past them.
    int layerCount (const ByteView& program) noexcept;

    // The block start: 250 + 318 x layers, or right after the 32nd layer for a full program.
    int64_t blockStart (const ByteView& program) noexcept;

    // Length of the named-controller list (4 for an empty list).
    int64_t namedListLength (const ByteView& program) noexcept;

    // Length of a named-controller list that starts at the view's first byte, as an FX chain
    // carries one: 4 plus 8 + n for each entry, the walk ending at the first entry that starts
    // beyond the bytes, so that a cut list asks for no more than its bytes and one entry.
    int64_t listLengthWithin (const ByteView& list) noexcept;

    // Byte length 4 + 4 x rows of the parameter table that follows the list.
    int tableSize (const ByteView& program) noexcept;

    // Where the parameter table starts: right behind the named-controller list.
    int64_t tableStart (const ByteView& program) noexcept;

    // The rows the table's count word names, the word read signed as the screens show it: a
    // count with its top bit set names no row.
    int tableRows (const ByteView& program) noexcept;

    // Row n of the table, its fields read with the zero rule.
    struct TableRow
    {
        int destination, parameterId, value, controller;
    };
    TableRow tableRow (const ByteView& program, int n) noexcept;

    // Stores value in one field of row n (a ProgramLayout::VptTable field) of the program's
    // bytes; false, changing nothing, when the field lies outside them.
    bool writeTableField (uint8_t* program, int64_t size, int n, const RecordField& field, int value) noexcept;

    // Text of entry n of the named-controller list: its bytes (ISO 8859-1), zero bytes skipped.
    std::string entryName (const ByteView& program, int n);

    // The named-controller list's bytes, read with the zero rule.
    std::vector<uint8_t> namedList (const ByteView& program);

    // A named-controller list shorter than this names nothing: a program's own list is then not
    // taken, and neither is an FX chain's parameter list.
    constexpr int64_t shortestNamingList = 20;

    // The parameter lists a table row's name can come from: the program's own named controllers
    // and the parameter lists of the channel's Insert, AUX 1 and AUX 2 chains.
    enum class NameList
    {
        program,
        insert,
        aux1,
        aux2
    };

    // The list of a row's own subsystem: Synth (1) the program's, Aux 1 (2), Aux 2 (3) and
    // Prg Insert (4) their chains'; Global and the layer inserts have none.
    std::optional<NameList> ownNameList (int destination) noexcept;

    // The order a row's name is looked up in: its own subsystem's list first, then the others
    // as program, Insert, AUX 1, AUX 2. Two lists may name one id differently; the row means
    // its own subsystem's parameter.
    std::array<NameList, 4> nameSearchOrder (int destination) noexcept;
} // namespace ProgramVpt
