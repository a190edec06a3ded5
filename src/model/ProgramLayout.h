#pragma once

#include "RecordFields.h"

// Where the fields of a program object lie, as far as the editor reads them.
namespace ProgramLayout
{
    constexpr RecordField name = textField ("name", 0, 20);
    constexpr RecordField marker = textField ("marker Qor", 20, 3);
    constexpr RecordField category = s8Field ("category", 30);
    constexpr RecordField secondCategory = s8Field ("second category", 31);
    constexpr RecordField layerCount = s8Field ("layer count", 60);
    constexpr RecordField organMark = u8Field ("organ-mode mark", 157);

    constexpr int firstLayer = 249;
    constexpr int layerSize = 318;
    constexpr int maxLayers = 32;
    // A full program has no zero byte between its last layer and the table block.
    constexpr int fullProgramTableStart = 10425;

    // Layer records end with this tag in every program the instrument makes.
    constexpr RecordField layerTag = textField ("layer tag LayerRFU", layerSize - 8, 8);

    // Virtual parameter table block, offsets from its start.
    namespace Vpt
    {
        constexpr RecordField headWord = u16Field ("head word", 0);
        // Only the low byte of the 16-bit count is read, as the instrument does.
        constexpr RecordField entryCount = u8Field ("entry count, low byte", 3);
        constexpr int firstEntry = 4;
    } // namespace Vpt

    // Named-controller entry, offsets from the entry's start.
    namespace VptEntry
    {
        constexpr RecordField id = u16Field ("controller id", 2);
        constexpr RecordField value = u16Field ("value", 4);
        constexpr RecordField textLength = u8Field ("text length, low byte", 7);
        constexpr int text = 8;
        constexpr int fixedSize = 8;
    } // namespace VptEntry

    // Parameter table, offsets from its start right after the named-controller list.
    namespace VptTable
    {
        constexpr RecordField headWord = u16Field ("head word", 0);
        constexpr RecordField rowCount = u16Field ("row count", 2);
        constexpr int firstRow = 4;
        constexpr int rowSize = 4;
        constexpr RecordField destination = s8Field ("destination", 0);
        constexpr RecordField parameterId = s8Field ("parameter id", 1);
        constexpr RecordField value = s8Field ("value", 2);
        constexpr RecordField controller = s8Field ("controller", 3);
    } // namespace VptTable
} // namespace ProgramLayout
