#include "SubObjZone.h"

#include "BlockFields.h"

namespace ZL = ZoneLayout;

namespace
{
    enum class Base
    {
        zoneStart,
        tail,
        arpeggiator
    };

    enum class Derived
    {
        none,
        tempo,        // hundredths stored; a value below 20 or missing shows the default 120
        lastTwoDigits // the number modulo 100
    };

    struct ZoneField
    {
        int number;
        Base base;
        RecordField field;
        Derived derived = Derived::none;
    };

    // Zone head and tail, block code 43.
    const ZoneField headFields[] = {
        { 2, Base::zoneStart, s8Field ("", 2) },    { 3, Base::zoneStart, u8Field ("", 3) },
        { 4, Base::zoneStart, s8Field ("", 5) },    { 5, Base::zoneStart, s8Field ("", 6) },
        { 11, Base::zoneStart, s16Field ("", 11) }, { 12, Base::zoneStart, u8Field ("", 13) },
        { 13, Base::zoneStart, s8Field ("", 14) },  { 14, Base::zoneStart, s8Field ("", 15) },
        { 17, Base::zoneStart, u8Field ("", 18) },  { 18, Base::zoneStart, u8Field ("", 19) },
        { 19, Base::zoneStart, s8Field ("", 20) },  { 21, Base::zoneStart, s16Field ("", 21) },
        { 22, Base::zoneStart, s8Field ("", 23) },  { 26, Base::tail, s8Field ("level", 56) },
        { 28, Base::tail, s8Field ("pan", 60) },    { 31, Base::zoneStart, s16Field ("", 27) },
        { 33, Base::zoneStart, s16Field ("", 29) }, { 34, Base::zoneStart, u8Field ("", 31) },
        { 35, Base::zoneStart, u8Field ("", 32) },  { 36, Base::zoneStart, u8Field ("", 33) },
        { 37, Base::zoneStart, u8Field ("", 34) },  { 38, Base::zoneStart, u8Field ("", 35) },
        { 93, Base::tail, s16Field ("", 45) },      { 95, Base::tail, s8Field ("", 47) },
    };

    // Tail fields, block code 35.
    const ZoneField tailFieldTable[] = {
        { 257, Base::tail, s8Field ("", 2) },   { 260, Base::tail, s32Field ("", 3) },
        { 262, Base::tail, s8Field ("", 7) },   { 263, Base::tail, s8Field ("", 8) },
        { 264, Base::tail, s8Field ("", 9) },   { 265, Base::tail, s8Field ("", 10) },
        { 266, Base::tail, s8Field ("", 11) },  { 267, Base::tail, s8Field ("", 12) },
        { 268, Base::tail, s8Field ("", 13) },  { 269, Base::tail, s8Field ("", 14) },
        { 270, Base::tail, s8Field ("", 15) },  { 271, Base::tail, s8Field ("", 16) },
        { 272, Base::tail, s8Field ("", 17) },  { 273, Base::tail, s8Field ("", 18) },
        { 274, Base::tail, s8Field ("", 17) },  { 275, Base::tail, s8Field ("", 18) },
        { 276, Base::tail, s16Field ("", 19) }, { 278, Base::tail, s8Field ("", 23) },
        { 281, Base::tail, s32Field ("", 27) }, { 285, Base::tail, s32Field ("", 31) },
        { 288, Base::tail, s8Field ("", 33) },  { 290, Base::tail, s16Field ("", 34) },
        { 291, Base::tail, s16Field ("", 36) }, { 292, Base::tail, s16Field ("tempo", 19), Derived::tempo },
    };

    // Arpeggiator block, block code 470.
    const ZoneField arpFields[] = {
        { 1, Base::arpeggiator, u8Field ("", 13) },
        { 2, Base::arpeggiator, u8Field ("", 15) },
        { 3, Base::arpeggiator, u8Field ("", 37) },
        { 4, Base::arpeggiator, u8Field ("", 39) },
        { 5, Base::arpeggiator, u8Field ("", 5) },
        { 6, Base::arpeggiator, u8Field ("", 4) },
        { 7, Base::arpeggiator, u8Field ("", 7) },
        { 8, Base::arpeggiator, u8Field ("", 23) },
        { 9, Base::arpeggiator, s8Field ("", 41) },
        { 11, Base::arpeggiator, u8Field ("", 8) },
        { 12, Base::arpeggiator, s8Field ("", 21) },
        { 13, Base::arpeggiator, u8Field ("", 22) },
        { 14, Base::arpeggiator, u8Field ("", 26) },
        { 15, Base::arpeggiator, u8Field ("", 45) },
        { 16, Base::arpeggiator, u8Field ("", 6) },
        { 17, Base::arpeggiator, u16Field ("", 16) },
        { 18, Base::arpeggiator, u16Field ("", 16), Derived::lastTwoDigits },
        { 19, Base::arpeggiator, u8Field ("", 18) },
        { 20, Base::arpeggiator, u8Field ("", 19) },
        { 21, Base::arpeggiator, u8Field ("", 11) },
    };

    struct ItemField
    {
        int number;
        RecordField field;
    };

    // Fields of an entry (block codes 7, 37, 70, 441), from the entry's first byte.
    const ItemField entryFields[] = {
        { 0, s16Field ("program", 3) }, { 2, s16Field ("level", 13) }, { 3, s16Field ("", 15) },
        { 4, s8Field ("", 20) },        { 5, s8Field ("", 22) },       { 6, s8Field ("", 17) },
        { 7, s8Field ("", 2) },
    };

    // Fields of a slot (block codes 39, 41, 111), from the slot's first byte.
    const ItemField slotFields[] = {
        { 0, s16Field ("", 4) },  { 2, s16Field ("", 24) }, { 3, s16Field ("", 26) }, { 4, s8Field ("", 32) },
        { 5, s8Field ("", 34) },  { 6, s8Field ("", 2) },   { 7, s8Field ("", 3) },   { 8, s8Field ("", 53) },
        { 9, s8Field ("", 54) },  { 10, s8Field ("", 45) }, { 11, s8Field ("", 46) }, { 12, s8Field ("", 47) },
        { 13, s8Field ("", 48) }, { 14, s8Field ("", 49) }, { 15, s8Field ("", 50) }, { 16, s8Field ("", 51) },
        { 17, s8Field ("", 52) }, { 18, s8Field ("", 44) }, { 19, s8Field ("", 53) },
    };

    constexpr int defaultTempo = 120;
    constexpr int lowestTempo = 20;

    template <size_t count> bool isOneOf (const int (&codes)[count], int code)
    {
        return std::find (std::begin (codes), std::end (codes), code) != std::end (codes);
    }
} // namespace

subObjZone::subObjZone (juce::CriticalSection& ownerLock)
    : lock (ownerLock)
{
}

void subObjZone::setZoneData (const juce::MemoryBlock& zone) { store (zone, true); }

void subObjZone::setIndexedZoneData (const juce::MemoryBlock& zone) { store (zone, false); }

void subObjZone::store (const juce::MemoryBlock& zone, bool fixControllers)
{
    const juce::ScopedLock sl (lock);
    assignBytes (zoneData, zone);

    // A block index from earlier bytes would point into data it does not describe.
    index = {};
    indexed = zoneData.getSize() >= (size_t) minimumIndexedSize;
    if (!indexed)
        return;

    const auto walk = walkZone (ByteView::of (zoneData));
    index = { walk.arpBase,    walk.tail,     walk.tail + ZL::tailFieldsStep, walk.slotCursor, ZL::entryCursor,
              walk.entryCount, walk.slotCount };
    if (fixControllers)
        fixTailControllers (zoneData, 0, walk.tail);
}

juce::MemoryBlock subObjZone::getZoneData() const
{
    const juce::ScopedLock sl (lock);
    return zoneData;
}

subObjZone::BlockIndex subObjZone::getBlockIndex() const
{
    const juce::ScopedLock sl (lock);
    return index;
}

bool subObjZone::hasBlockIndex() const
{
    const juce::ScopedLock sl (lock);
    return indexed;
}

int subObjZone::getParam (int code, int number) const
{
    if (isOneOf (ZoneBlockCode::entryCodes, code))
        return getEntryParam (number);
    if (isOneOf (ZoneBlockCode::slotCodes, code))
        return getSlotParam (number);
    switch (code)
    {
        case ZoneBlockCode::zoneHeadAndTail: return getZoneParam (number);
        case ZoneBlockCode::tailFields: return getParam35 (number);
        case ZoneBlockCode::arpeggiator: return getParam470 (number);
        default: return 0;
    }
}

namespace
{
    template <size_t count>
    int readZoneField (const ZoneField (&table)[count], int number, const juce::MemoryBlock& data,
                       const subObjZone::BlockIndex& index, bool indexed)
    {
        const auto* row = findRow (table, number);
        if (row == nullptr || (row->base != Base::zoneStart && !indexed))
            return 0;

        const int64_t base = row->base == Base::tail ? index.tail : row->base == Base::arpeggiator ? index.arpBase : 0;
        const auto view = ByteView::of (data);
        const bool inside = view.contains (base + row->field.offset, row->field.size);
        const int value = inside ? view.read (base, row->field) : 0;

        switch (row->derived)
        {
            case Derived::tempo: return !inside || value < lowestTempo ? defaultTempo : value / 100;
            case Derived::lastTwoDigits: return value % 100;
            case Derived::none: break;
        }
        return value;
    }
} // namespace

int subObjZone::getZoneParam (int number) const
{
    const juce::ScopedLock sl (lock);
    return readZoneField (headFields, number, zoneData, index, indexed);
}

void subObjZone::setZoneParam (int number, int value)
{
    const juce::ScopedLock sl (lock);
    const auto* row = findRow (headFields, number);
    if (row == nullptr || row->derived != Derived::none || (row->base != Base::zoneStart && !indexed))
        return;
    const int64_t base = row->base == Base::tail ? index.tail : row->base == Base::arpeggiator ? index.arpBase : 0;
    writeField (zoneData, base, row->field, value);
}

int subObjZone::getParam35 (int number) const
{
    const juce::ScopedLock sl (lock);
    return readZoneField (tailFieldTable, number, zoneData, index, indexed);
}

int subObjZone::getParam470 (int number) const
{
    const juce::ScopedLock sl (lock);
    return readZoneField (arpFields, number, zoneData, index, indexed);
}

int64_t subObjZone::entryStart (int entry) const
{
    if (entry < 0 || entry >= index.entryCount)
        return -1;

    const auto view = ByteView::of (zoneData);
    int64_t c = index.entryCursor + 8;
    for (int i = 0; i < entry; ++i)
    {
        if (c >= view.getSize())
            return -1; // the entry lies past the data: nothing to read or write
        c += view.byte (c + ZL::entryMarkByte + 1) == ZL::shortMark ? ZL::shortEntrySize : ZL::fullEntrySize;
    }
    return c + 1;
}

int64_t subObjZone::slotStart (int slot) const
{
    if (slot < 0 || slot >= index.slotCount)
        return -1;

    const auto view = ByteView::of (zoneData);
    int64_t c = index.slotCursor;
    for (int i = 0; i < slot; ++i)
    {
        if (c >= view.getSize())
            return -1;
        c += view.byte (c + ZL::slotMarkByte + 1) == ZL::shortMark ? ZL::shortSlotSize : ZL::fullSlotSize;
    }
    return c + 1;
}

namespace
{
    constexpr int entryNumberStride = 10;
    constexpr int slotNumberStride = 100;
} // namespace

int subObjZone::getEntryParam (int number) const
{
    const juce::ScopedLock sl (lock);
    const auto* row = number >= 0 ? findRow (entryFields, number % entryNumberStride) : nullptr;
    const auto start = row != nullptr ? entryStart (number / entryNumberStride) : -1;
    return start < 0 ? 0 : ByteView::of (zoneData).readInside (start, row->field);
}

void subObjZone::setEntryParam (int number, int value)
{
    const juce::ScopedLock sl (lock);
    const auto* row = number >= 0 ? findRow (entryFields, number % entryNumberStride) : nullptr;
    if (const auto start = row != nullptr ? entryStart (number / entryNumberStride) : -1; start >= 0)
        writeField (zoneData, start, row->field, value);
}

int subObjZone::getSlotParam (int number) const
{
    const juce::ScopedLock sl (lock);
    const auto* row = number >= 0 ? findRow (slotFields, number % slotNumberStride) : nullptr;
    const auto start = row != nullptr ? slotStart (number / slotNumberStride) : -1;
    return start < 0 ? 0 : ByteView::of (zoneData).readInside (start, row->field);
}

void subObjZone::setSlotParam (int number, int value)
{
    const juce::ScopedLock sl (lock);
    const auto* row = number >= 0 ? findRow (slotFields, number % slotNumberStride) : nullptr;
    if (const auto start = row != nullptr ? slotStart (number / slotNumberStride) : -1; start >= 0)
        writeField (zoneData, start, row->field, value);
}
