#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../format/ZoneLayout.h"

// The block codes by which the setup editor's controls name the part of a zone they address.
namespace ZoneBlockCode
{
    constexpr int entryCodes[] = { 7, 37, 70, 441 };
    constexpr int slotCodes[] = { 39, 41, 111 };
    constexpr int zoneHeadAndTail = 43;
    constexpr int tailFields = 35;
    constexpr int arpeggiator = 470;
} // namespace ZoneBlockCode

// One zone of a setup: its own copy of the zone's bytes, where its blocks lie, and access to
// its parameters by block code and number. The setup buffer that owns it lends its lock,
// which covers the zone: the MIDI input thread stores zones while the editor reads them.
class subObjZone final : public juce::Component
{
public:
    struct BlockIndex
    {
        int arpBase = 0;
        int tail = 0;
        int tailFields = 0;
        int slotCursor = 0;
        int entryCursor = 0;
        int entryCount = 0;
        int slotCount = 0;
    };

    explicit subObjZone (juce::CriticalSection& ownerLock);

    // Takes a copy of a zone's bytes. With 1000 bytes or more the block index is found and a
    // misplaced first tail controller entry is moved; shorter data has no blocks, so the
    // index is cleared and every block accessor reads 0.
    void setZoneData (const juce::MemoryBlock& zone);

    // The same for bytes whose controller entries the setup buffer has already put in order.
    void setIndexedZoneData (const juce::MemoryBlock& zone);

    int getParam (int code, int number) const;
    int getZoneParam (int number) const;
    int getEntryParam (int number) const;
    int getSlotParam (int number) const;
    int getParam35 (int number) const;
    int getParam470 (int number) const;

    // Write counterpart of getZoneParam: the same position and width (16-bit fields high byte
    // first); numbers it does not know, and fields beyond the data, change nothing.
    void setZoneParam (int number, int value);
    void setEntryParam (int number, int value);
    void setSlotParam (int number, int value);

    juce::MemoryBlock getZoneData() const;
    BlockIndex getBlockIndex() const;
    bool hasBlockIndex() const;

    static constexpr int minimumIndexedSize = ZoneLayout::minimumIndexedSize;

private:
    void store (const juce::MemoryBlock& zone, bool fixControllers);
    int64_t entryStart (int entry) const;
    int64_t slotStart (int slot) const;

    juce::CriticalSection& lock;
    juce::MemoryBlock zoneData;
    BlockIndex index;
    bool indexed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (subObjZone)
};
