/*
 * Holds one setup for editing as its full bytes, a separate copy of the common part and one object
 * per zone, all guarded by the setup buffer's lock. Loading takes the bytes from the store, copies
 * out the common part, indexes the zones and only then cuts each zone's bytes out. Reply codes
 * queue up beside this data until a listener takes them.
 */
#include "ObjMultiClass.h"

#include "BankClasses.h"
#include "../format/SetupCommonFields.h"
#include "../format/SetupLayout.h"
#include "../format/ZoneWalk.h"

namespace SL = SetupLayout;

using namespace SetupCommonFields;

int subObjMltCommon::getParam (int number) const
{
    // Write-only fields read as 0, just like unknown numbers. A field with an addend is the sum of
    // two stored values, but a stored 0 stays 0: 5 with addend 3 gives 8, while 0 with addend 3
    // gives 0.
    const auto [run, base] = findCommonField (number);
    if (run == nullptr || run->access == Access::writeOnly)
        return 0;

    const juce::ScopedLock sl (lock);
    const auto view = ByteView::of (commonData);
    const int value = view.readInside (base, run->field);
    if (run->addendOffset < 0 || value == 0)
        return value;
    return value + view.readInside (base, u8Field ("", run->addendOffset));
}

void subObjMltCommon::setParam (int number, int value)
{
    const auto [run, base] = findCommonField (number);
    if (run == nullptr || run->access == Access::readOnly)
        return;

    const juce::ScopedLock sl (lock);
    ::writeField (commonData, base, run->field, value);
}

int subObjMltCommon::readField (const RecordField& field) const
{
    const juce::ScopedLock sl (lock);
    return ByteView::of (commonData).readInside (0, field);
}

void subObjMltCommon::writeField (const RecordField& field, int value)
{
    const juce::ScopedLock sl (lock);
    ::writeField (commonData, 0, field, value);
}

void subObjMltCommon::setCommonData (const juce::MemoryBlock& data)
{
    const juce::ScopedLock sl (lock);
    assignBytes (commonData, data);
}

juce::MemoryBlock subObjMltCommon::getCommonData() const
{
    const juce::ScopedLock sl (lock);
    return commonData;
}

//==============================================================================
ObjMultiClass::ObjMultiClass()
    : common (lock)
{
    for (int z = 0; z < zoneCount; ++z)
        zones.add (new subObjZone (lock));
}

ObjMultiClass::~ObjMultiClass() = default;

void ObjMultiClass::setSetupData (const juce::MemoryBlock& data)
{
    const juce::ScopedLock sl (lock);
    assignBytes (setupData, data);
}

juce::MemoryBlock ObjMultiClass::getSetupData() const
{
    const juce::ScopedLock sl (lock);
    return setupData;
}

int ObjMultiClass::zonesInData() const
{
    const juce::ScopedLock sl (lock);
    return juce::jmin (zoneCount, ByteView::of (setupData).read (0, SL::zoneCount));
}

void ObjMultiClass::noteReply (int code)
{
    constexpr int kept = 64;
    const juce::ScopedLock sl (lock);
    lastReply = code;
    // Makes room before adding: with 64 codes waiting, 64 - 64 + 1 = 1 is dropped from the front,
    // so the queue never exceeds 64.
    if (pendingReplies.size() >= kept)
        pendingReplies.removeRange (0, pendingReplies.size() - kept + 1);
    pendingReplies.add (code);
}

juce::Array<int> ObjMultiClass::takeReplies()
{
    const juce::ScopedLock sl (lock);
    juce::Array<int> taken;
    // Swapping empties the queue in the same step, so each code is handed out once.
    taken.swapWith (pendingReplies);
    return taken;
}

void ObjMultiClass::indexZones()
{
    const juce::ScopedLock sl (lock);
    indexZonesLocked();
}

void ObjMultiClass::indexZonesLocked()
{
    if (zoneOffsets.size() < 4)
    {
        zoneOffsets.resize (zoneCount);
        zoneLengths.resize (zoneCount);
        resendFlags.resize (zoneCount);
    }

    // Too short for zones: offsets and lengths from an earlier setup stay as they were, so callers
    // must check the size before using them.
    if (setupData.getSize() < (size_t) SL::minimumForZones)
        return;

    // Only 16 zone objects exist; zones past them are neither indexed nor stored.
    const int zonesToIndex = zonesInData();
    int64_t p = SL::firstZone;
    for (int z = 0; z < zonesToIndex; ++z)
    {
        const auto walk = walkZone (ByteView::of (setupData).from (p));
        // Flags are only raised here; a zone that needed no change keeps the flag it had.
        if (fixTailControllers (setupData, p, walk.tail))
            resendFlags.set (z, 1);

        // The walk's end counts from the zone's own start. With p at 1000 and an end of 300, the
        // zone gets offset 1000 and length 300, and the next starts at 1300. The cap keeps both
        // numbers within an int.
        const auto end = juce::jmin (p + walk.end, (int64_t) 1 << 30);
        zoneOffsets.set (z, (int) p);
        zoneLengths.set (z, (int) (end - p));
        p = end;
    }
}

void ObjSetupBankClass::loadSetup (int setupId, ObjMultiClass& buffer) const
{
    const auto data = store.extractObject (setupId);

    const juce::ScopedLock sl (buffer.lock);
    assignBytes (buffer.setupData, data);
    buffer.common.setCommonData (copyBlockRange (data, 0, SL::commonSize));

    // Index once: every further pass could move the controller entries again.
    buffer.indexZonesLocked();
    // Short data was not indexed, so no zone may be cut out by the old offsets.
    const bool hasZones = data.getSize() >= (size_t) SL::minimumForZones;
    const int zones = hasZones ? buffer.zonesInData() : 0;
    // Cut from the buffer, not from data, because indexing may have reordered controller entries
    // there. Zone objects past the count keep their earlier bytes.
    for (int z = 0; z < zones; ++z)
        buffer.zones[z]->setIndexedZoneData (
            copyBlockRange (buffer.setupData, buffer.zoneOffsets[z], buffer.zoneLengths[z]));
}
