/*
 * Keeps a copy of one zone's bytes and reads or writes its parameters by number. Storing the bytes
 * also finds where the blocks lie; that index stays valid until the next store. A parameter number
 * is looked up in a field table, which gives an offset from the zone's start, its tail, its
 * arpeggiator block, or one entry or slot found by walking the list. The accessors work under the
 * owner's lock, while entryStart and slotStart take none and count on their caller holding it.
 */
#include "SubObjZone.h"

#include "../format/ZoneFields.h"
#include "BlockFields.h"

namespace ZL = ZoneLayout;
using namespace ZoneFields;

namespace
{
    constexpr int defaultTempo = 120;
    constexpr int lowestTempo = 20;

    template <size_t count> bool isOneOf (const int (&codes)[count], int code)
    {
        return std::find (std::begin (codes), std::end (codes), code) != std::end (codes);
    }
} // namespace

// Only a reference to the lock is kept, so the owner's lock must outlive the zone.
subObjZone::subObjZone (juce::CriticalSection& ownerLock)
    : lock (ownerLock)
{
}

void subObjZone::setZoneData (const juce::MemoryBlock& zone) { store (zone, true); }

void subObjZone::setIndexedZoneData (const juce::MemoryBlock& zone) { store (zone, false); }

// Both setters end here. The lock is held over the whole exchange, so a reader under the same lock
// cannot see new bytes with an old index.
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
    // Comes after the walk because it needs the tail position the walk found.
    if (fixControllers)
        fixTailControllers (zoneData, 0, walk.tail);
}

juce::MemoryBlock subObjZone::getZoneData() const
{
    const juce::ScopedLock sl (lock);
    return zoneData;
}

// The positions describe the bytes held at the time of the call. A caller that also wants the
// matching bytes must hold the owner's lock across this and getZoneData, as a store could come
// between them; the lock is re-entrant, so that does not block.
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

// Only picks the accessor; the locking is left to it. An unknown code reads as 0.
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
        // Fields counted from the zone's start can be read even in data too short for an index.
        // The others need it, as their base would otherwise be 0 and they would read unrelated
        // bytes.
        if (row == nullptr || (row->base != Base::zoneStart && !indexed))
            return 0;

        const int64_t base = row->base == Base::tail ? index.tail : row->base == Base::arpeggiator ? index.arpBase : 0;
        const auto view = ByteView::of (data);
        const bool inside = view.contains (base + row->field.offset, row->field.size);
        const int value = inside ? view.read (base, row->field) : 0;

        // One stored word can serve two numbers: 12050 reads as tempo 120 through one row and as
        // 50 through the other. A tempo field that lies beyond the data gives 120 rather than 0.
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
    // A derived field shows only part of its stored word, so writing the shown value back would
    // destroy the rest: 120 would replace 12050.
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

// Entries come in two sizes, so the position of one is known only after stepping over those before
// it, each by the size its mark byte tells. The cursor c stays one byte before an entry, hence the
// + 1 in the mark's position and in the result. Without an index the entry count is 0 and the
// answer is -1.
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

// The same walk as entryStart, with the slots' own mark byte and sizes.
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
    // A number holds both the place in the list and the field: entry number 23 is field 3 of entry
    // 2, and slot number 215 is field 15 of slot 2, both lists counted from 0.
    constexpr int entryNumberStride = 10;
    constexpr int slotNumberStride = 100;
} // namespace

int subObjZone::getEntryParam (int number) const
{
    const juce::ScopedLock sl (lock);
    // Negative numbers are ruled out first, since division rounds toward zero and -3 / 10 would
    // name entry 0.
    const auto* row = number >= 0 ? findRow (entryFields, number % entryNumberStride) : nullptr;
    const auto start = row != nullptr ? entryStart (number / entryNumberStride) : -1;
    return start < 0 ? 0 : ByteView::of (zoneData).readInside (start, row->field);
}

void subObjZone::setEntryParam (int number, int value)
{
    const juce::ScopedLock sl (lock);
    const auto* row = number >= 0 ? findRow (entryFields, number % entryNumberStride) : nullptr;
    // An unknown field or an entry that is not there leaves the bytes unchanged.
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
