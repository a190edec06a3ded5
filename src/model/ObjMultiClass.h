#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../format/SetupLayout.h"
#include "BlockFields.h"
#include "SubObjZone.h"

// The setup's common part (its first 462 bytes), with access to its fields by setup
// parameter number. Works on its own copy; the setup buffer lends its lock.
class subObjMltCommon final : public juce::Component
{
public:
    explicit subObjMltCommon (juce::CriticalSection& ownerLock)
        : lock (ownerLock)
    {
    }

    // 0 for numbers it does not know and for fields beyond the data.
    int getParam (int number) const;
    // Other numbers, and fields beyond the data, change nothing.
    void setParam (int number, int value);

    // A field at a fixed position of the common bytes: 0 when it does not lie wholly inside;
    // a write outside changes nothing.
    int readField (const RecordField& field) const;
    void writeField (const RecordField& field, int value);

    void setCommonData (const juce::MemoryBlock& data);
    juce::MemoryBlock getCommonData() const;

    // Set when the bytes are a stored setup's layout; some fields lie elsewhere when clear.
    bool layoutFlag = true;

private:
    juce::CriticalSection& lock;
    juce::MemoryBlock commonData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (subObjMltCommon)
};

// The setup that the setup editor shows and changes: its bytes, its common part and its zones.
class ObjMultiClass final : public juce::Component,
                            public juce::ChangeBroadcaster
{
public:
    static constexpr int zoneCount = SetupLayout::maxZones;

    ObjMultiClass();
    ~ObjMultiClass() override;

    // Finds where each zone lies in the setup data and puts each zone's first tail controller
    // entries in the order the instrument wants, flagging the zones so changed for resending.
    void indexZones();

    void setSetupData (const juce::MemoryBlock& data);
    juce::MemoryBlock getSetupData() const;

    // The zone count as the buffer uses it: byte 67, clamped to the 16 zones that exist.
    int zonesInData() const;

    // Held for every write of the buffer, its common part and its zones, and for reads that
    // depend on several fields: the MIDI input thread stores replies while the editor reads.
    juce::CriticalSection lock;

    subObjMltCommon common;
    juce::OwnedArray<subObjZone> zones;
    juce::Array<uint8_t> resendFlags;
    int lastReply = 0;
    juce::Array<int> zoneOffsets;

    // Records what a store replaced (0-15 a zone, 16 the header, 17 the common part), under
    // the lock, before the change message. Change messages coalesce, so the codes queue up
    // until the listener takes them; an untaken queue keeps only the latest codes.
    void noteReply (int code);
    juce::Array<int> takeReplies();
    juce::Array<int> zoneLengths;

private:
    friend class ObjSetupBankClass;
    void indexZonesLocked();

    juce::MemoryBlock setupData;
    juce::Array<int> pendingReplies;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjMultiClass)
};
