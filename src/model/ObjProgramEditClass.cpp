/*
 * Keeps one channel's program as a block of bytes plus a separate copy of each layer, and looks up
 * names for the rows of its parameter table. Setting the program refills the layers silently,
 * while setting a single layer also counts a change code and sends a change message. Listeners
 * find out what changed by comparing the counts with those they saw before.
 */
#include "ObjProgramEditClass.h"

#include "ObjStore.h"
#include "../format/ProgramVpt.h"
#include "BlockFields.h"

namespace PL = ProgramLayout;

FxParamGroup::FxParamGroup()
{
    // The rows are placeholders: count stays 0 until the group is really filled.
    ids.insertMultiple (0, 0, initialSize);
    values.insertMultiple (0, 0, initialSize);
    for (int i = 0; i < initialSize; ++i)
        names.add ({});
}

FxParamLists::FxParamLists()
{
    for (auto* list : { &tableParamIds, &tableControllers, &tableDestinations, &tableValues })
        list->insertMultiple (0, 0, FxParamGroup::initialSize);
}

juce::String FxParamLists::paramName (int row) const
{
    if (tableRowCount < 1)
        return {};

    const int id = tableParamIds[row];
    for (const auto list : ProgramVpt::nameSearchOrder (tableDestinations[row]))
    {
        const auto& group = list == ProgramVpt::NameList::program  ? program
                            : list == ProgramVpt::NameList::insert ? insert
                            : list == ProgramVpt::NameList::aux1   ? aux1
                                                                   : aux2;
        // Stops at count, so the zeros that pad the list can't match a parameter whose id is 0.
        for (int i = 0; i < group.count; ++i)
            if (group.ids[i] == id)
                return group.names[i];
    }
    return {};
}

//==============================================================================
ObjProgramEditClass::ObjProgramEditClass()
{
    for (int i = 0; i < layerCount; ++i)
        layers.add (new SubObjLayerClass());
}

ObjProgramEditClass::~ObjProgramEditClass() = default;

void ObjProgramEditClass::setProgramData (const juce::MemoryBlock& data)
{
    const juce::ScopedLock sl (lock);
    programData.reset();
    if (data.isEmpty())
        return;

    assignBytes (programData, data);
    const auto program = ByteView::of (programData);
    // The program ends before its layer count byte, so the layers keep what they held.
    if (program.getSize() <= PL::layerCount.offset)
        return;

    const int count = ProgramVpt::layerCount (program);
    for (int i = 0; i < count; ++i)
    {
        auto& layer = layers.getUnchecked (i)->layerData;
        layer.setSize ((size_t) PL::layerSize);
        auto* bytes = static_cast<uint8_t*> (layer.getData());
        // Layers lie back to back, so layer 2 starts two layer sizes after the first. The loop
        // writes every byte of the resized block, leaving none undefined.
        const int64_t start = PL::firstLayer + (int64_t) PL::layerSize * i;
        for (int k = 0; k < PL::layerSize; ++k)
            bytes[k] = (uint8_t) program.byte (start + k);
    }
}

void ObjProgramEditClass::setLayerData (const juce::MemoryBlock& block, int layer)
{
    if (!juce::isPositiveAndBelow (layer, layerCount))
        return;

    {
        // Bytes, last reply and count change under one hold of the lock, so a reader holding it
        // sees all three or none. announce locks again, which the re-entrant lock allows. The
        // message goes out after the release.
        const juce::ScopedLock sl (lock);
        assignBytes (layers.getUnchecked (layer)->layerData, block);
        lastReply = layer;
        announce (layer);
    }
    sendChangeMessage();
}

void ObjProgramEditClass::announce (int code)
{
    const juce::ScopedLock sl (lock);
    // Codes outside 0 to 63 are not counted. If layer 5 is set twice before the listener runs, its
    // count rises by 2 and a single message is enough to notice it.
    if (juce::isPositiveAndBelow (code, announcedCodes))
        ++announcedCounts[(size_t) code];
}

std::array<uint32_t, ObjProgramEditClass::announcedCodes> ObjProgramEditClass::announcements() const
{
    const juce::ScopedLock sl (lock);
    return announcedCounts;
}

int ObjProgramEditClass::vptBlockSize() const
{
    const juce::ScopedLock sl (lock);
    return ProgramVpt::tableSize (ByteView::of (programData));
}

juce::String ObjProgramEditClass::vptEntryName (int n) const
{
    const juce::ScopedLock sl (lock);
    // The name is read through a view of the program bytes, so the lock is held until the text is
    // built.
    return latin1Text (ProgramVpt::entryName (ByteView::of (programData), n));
}

juce::MemoryBlock ObjProgramEditClass::getProgramData() const
{
    const juce::ScopedLock sl (lock);
    return programData;
}

size_t ObjProgramEditClass::getProgramSize() const
{
    const juce::ScopedLock sl (lock);
    return programData.getSize();
}

juce::MemoryBlock ObjProgramEditClass::getLayerData (int layer) const
{
    const juce::ScopedLock sl (lock);
    if (!juce::isPositiveAndBelow (layer, layerCount))
        return {};
    return layers.getUnchecked (layer)->layerData;
}

juce::String editorCategoryName (int category) { return programCategoryName (category); }
