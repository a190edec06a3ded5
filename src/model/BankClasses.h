#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ObjStore.h"

// A bank of one object type: its store, and the change broadcaster through which screens hear
// of received objects. Banks are never shown; they are components because the bank engine
// keeps its model objects together as its children.
class ObjBankClass : public juce::Component,
                     public juce::ChangeBroadcaster
{
public:
    explicit ObjBankClass (int typeCode)
        : bankTypeCode (typeCode)
    {
    }
    ~ObjBankClass() override { store.release(); }

    int getBankTypeCode() const noexcept { return bankTypeCode; }

    ObjStore store;

private:
    const int bankTypeCode;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjBankClass)
};

class ObjMultiClass;

class ObjProgramBankClass final : public ObjBankClass
{
public:
    ObjProgramBankClass()
        : ObjBankClass (ObjTypeCode::program)
    {
    }

    // The name of program id; empty for an absent or empty slot.
    juce::String programName (int id) const { return store.bankName (id); }
};

class ObjSetupBankClass final : public ObjBankClass
{
public:
    ObjSetupBankClass()
        : ObjBankClass (ObjTypeCode::setup)
    {
    }

    juce::String setupName (int id) const { return store.bankName (id); }

    // Copies setup setupId into the edit buffer.
    void loadSetup (int setupId, ObjMultiClass& buffer) const;
};

// The small banks that the bank engine embeds: a store and nothing of their own.
template <int typeCode> class SmallBankClass final : public ObjBankClass
{
public:
    SmallBankClass()
        : ObjBankClass (typeCode)
    {
    }
};

using ObjKeyMapClass = SmallBankClass<ObjTypeCode::keyMap>;
using ObjArpClass = SmallBankClass<ObjTypeCode::arpPreset>;
using ObjPatIntClass = SmallBankClass<ObjTypeCode::intonationTable>;
using ObjPatShiftClass = SmallBankClass<ObjTypeCode::shiftPattern>;
using ObjPatVelClass = SmallBankClass<ObjTypeCode::velocityPattern>;
using ObjAlgClass = SmallBankClass<ObjTypeCode::algorithm>;
using ObjSampleClass = SmallBankClass<ObjTypeCode::sample>;
using ObjSongClass = SmallBankClass<ObjTypeCode::song>;

// The instrument's four master data blocks, filled from its global-data replies.
class ObjMasterClass final : public juce::Component,
                             public juce::ChangeBroadcaster
{
public:
    static constexpr int blockSize = 200;

    ObjMasterClass()
    {
        for (auto& block : masterBlocks)
            block.setSize (blockSize, true);
    }

    juce::MemoryBlock masterBlocks[4];
    int changeCode = 0;
    juce::CriticalSection lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjMasterClass)
};
