#pragma once

#include <array>

#include <juce_gui_basics/juce_gui_basics.h>

// One group of FX parameters (AUX 1, AUX 2, Insert or the program's named controllers).
struct FxParamGroup
{
    static constexpr int initialSize = 39;

    FxParamGroup();

    juce::Array<int> ids;
    juce::Array<int> values; // -1 for none
    juce::StringArray names;
    int count = 0;
};

// The parameter lists of a channel's program, taken from its virtual parameter table block
// and from the FX chains of its channel when the program is selected.
struct FxParamLists
{
    FxParamLists();

    FxParamGroup aux1, aux2, insert, program;

    // The parameter table, one entry per row (sign-extended bytes).
    int tableRowCount = 0;
    juce::Array<int> tableParamIds, tableControllers, tableDestinations, tableValues;

    // The controllers the current program's table assigns, one list per table subsystem
    // ("Synth", "Aux 1", "Aux 2", "Prg Insert"), each in table order. A controller stands in
    // one list only (its first entry wins); bank select (0, 32) and negative numbers never.
    std::array<juce::Array<int>, 4> controllerLists;

    // The name of a table row's parameter: the first group that holds its id, the row's own
    // subsystem's group first, then program, Insert, AUX 1, AUX 2.
    juce::String paramName (int row) const;
};

// One layer of a program, kept as its own copy of the layer's bytes.
class SubObjLayerClass final : public juce::Component,
                               public juce::ChangeBroadcaster
{
public:
    SubObjLayerClass() = default;

    juce::MemoryBlock layerData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SubObjLayerClass)
};

// The program's common part: the editors listen to it; it holds no bytes of its own.
class SubObjProgramCommClass final : public juce::Component,
                                     public juce::ChangeBroadcaster
{
public:
    SubObjProgramCommClass() = default;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SubObjProgramCommClass)
};

// The program of one MIDI channel, prepared for editing and display.
class ObjProgramEditClass final : public juce::Component,
                                  public juce::ChangeBroadcaster
{
public:
    static constexpr int layerCount = 32;

    ObjProgramEditClass();
    ~ObjProgramEditClass() override;

    // Takes a copy of a program's bytes and fills its layers from them; layers beyond the
    // program's count keep what they held. No change message.
    void setProgramData (const juce::MemoryBlock& data);

    // Replaces one layer's bytes and tells the listeners which layer changed. A layer
    // outside 0..31 has no object here and is ignored.
    void setLayerData (const juce::MemoryBlock& block, int layer);

    // Byte length of the parameter table (4 + 4 x rows); below 20 means no table.
    int vptBlockSize() const;
    juce::String vptEntryName (int n) const;

    juce::MemoryBlock getProgramData() const;
    size_t getProgramSize() const;

    // Changes the program bytes in place, under the buffer's lock (layers are not refilled).
    template <typename Edit> auto editProgramData (Edit&& edit)
    {
        const juce::ScopedLock sl (lock);
        return edit (programData);
    }
    // Changes one layer's bytes in place, under the lock and without a change message: the
    // editor keeps the layer in step with what it sent. Nothing for a layer outside 0..31.
    template <typename Edit> void editLayerData (int layer, Edit&& edit)
    {
        const juce::ScopedLock sl (lock);
        if (juce::isPositiveAndBelow (layer, layerCount))
            edit (layers.getUnchecked (layer)->layerData);
    }
    // A copy of one layer's bytes; empty for a layer outside 0..31.
    juce::MemoryBlock getLayerData (int layer) const;

    // Counts each change code as it is announced (under the lock). Change messages coalesce:
    // a listener that compares these counts with the ones it saw last misses no code.
    void announce (int code);
    static constexpr int announcedCodes = 64;
    std::array<uint32_t, announcedCodes> announcements() const;

    FxParamLists fxParams;
    SubObjProgramCommClass common;
    juce::OwnedArray<SubObjLayerClass> layers;
    juce::MemoryBlock replyData;
    int lastReply = 0;

    // Held for every write of the buffer and for reads that depend on several of its fields:
    // the MIDI input thread fills the buffer while screens read it.
    juce::CriticalSection lock;

private:
    juce::MemoryBlock programData;
    std::array<uint32_t, announcedCodes> announcedCounts{};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjProgramEditClass)
};

// The category text that the program editors show; the same as the bank's category names.
juce::String editorCategoryName (int category);
