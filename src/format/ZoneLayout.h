#pragma once

#include <iterator>

#include "RecordFields.h"

// Where the blocks and fields of a zone record lie. Positions count from the zone's first byte.
namespace ZoneLayout
{
    constexpr int headSize = 40;
    // The zone's own number in its setup.
    constexpr RecordField zoneNumber = u8Field ("zone number", 3);
    // Shorter zone data gets no block index.
    constexpr int minimumIndexedSize = 1000;
    constexpr RecordField entryCount = s32Field ("entry count", 40);
    // The entry walk starts 8 bytes after this cursor; the zone keeps it in its block index.
    constexpr int entryCursor = 35;

    // Entries: 3 bytes when byte 2 is 255, else 53. Slots: 4 bytes when byte 3 is 255, else 157.
    constexpr int shortMark = 255;
    constexpr int entryMarkByte = 2, shortEntrySize = 3, fullEntrySize = 53;
    constexpr int slotMarkByte = 3, shortSlotSize = 4, fullSlotSize = 157;

    // From the cursor after the entries: 4 bytes, then the 32-bit slot count.
    constexpr uint8_t listSeparator[] = { 0, 0, 0, 8 };
    constexpr RecordField slotCount = s32Field ("slot count", 5);
    constexpr int slotCursorStep = 8;

    // Typed items: the 32-bit type at item bytes 2 to 5 (read from cursor + 3) gives the length.
    constexpr int typedItemCount = 8;
    constexpr RecordField itemType = { "item type", 3, 4, false };
    constexpr int itemLengths[] = { 10, 12, 21, 39, 9 };
    constexpr int otherItemLength = 6;
    constexpr int itemLengthWhenCut = 10;

    constexpr int itemLength (uint32_t type) noexcept
    {
        return type < std::size (itemLengths) ? itemLengths[type] : otherItemLength;
    }

    // The arpeggiator's fields count from 5 bytes after the typed items.
    constexpr int arpBaseStep = 5;

    // Offsets from the typed-items end w for finding the tail position.
    constexpr RecordField arpPatternMark = u8Field ("pattern mark", 46);
    constexpr RecordField patternLength = u8Field ("pattern length", 56);
    constexpr int patternBlocks = 62;
    constexpr RecordField extraBlockFlag = s8Field ("extra block flag", 53);
    constexpr RecordField extraBlockLength = u16Field ("extra block length", 55);
    constexpr int variableBlocks = 56;
    constexpr int variableBlockCount = 3;
    constexpr RecordField variableBlockFlag = s8Field ("variable block flag", 3);
    constexpr RecordField variableBlockLength = u16Field ("variable block length", 5);
    constexpr int variableBlockHead = 6;
    // The tail position T less w when every variable block is empty.
    constexpr int minimumArpSpan = variableBlocks + variableBlockCount * variableBlockHead;

    // Offsets from the tail position T.
    constexpr RecordField tailTempo = u16Field ("tempo", 19);
    constexpr RecordField tailEntryCount = u16Field ("tail entry count", 52);
    constexpr int tailEntries = 54;
    constexpr int tailEntrySize = 4;
    constexpr RecordField tailEntryController = u8Field ("controller", 1);
    constexpr int tailEndExtra = 56; // the zone ends at T + 56 + 4 x N
    constexpr int tailFieldsStep = 45;

    // The instrument wants the first two tail controller entries to be volume and pan; one
    // naming the modulation wheel (controller 1) is moved behind them.
    constexpr int fixedControllerEntries = 3;
    constexpr int misplacedController = 1;
    constexpr int volumeController = 7;
    constexpr int panController = 10;
} // namespace ZoneLayout
