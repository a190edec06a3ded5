// Choosing a channel's program: the program's bytes go to the channel's edit buffer, its
// mixer-strip values to the control map, and its parameter lists are rebuilt from its table
// and from the three FX chains of the channel.

#include "MidiCntrState.h"

#include "../format/ProgramLayout.h"
#include "../format/ProgramVpt.h"
#include "../format/RecordFields.h"
#include "../model/BlockFields.h"

namespace
{
    // How a strip value is taken from the program's bytes.
    enum class Take
    {
        word, // 16-bit big-endian number
        bit0, // bit 0 of a byte
        low7, // bits 0-6
        bit7, // bit 7
        unsignedByte,
        signedByte
    };

    struct StripSource
    {
        int position; // k of the strip row
        int offset;
        Take take;
    };

    namespace PL = ProgramLayout;
    constexpr StripSource stripSources[] = {
        { StripPosition::insertChain, PL::insertChain.offset, Take::word },
        { StripPosition::insertOut, PL::insertOut.offset, Take::bit0 },
        { StripPosition::aux1Chain, PL::aux1Chain.offset, Take::word },
        { StripPosition::aux1Level, PL::aux1.offset, Take::low7 },
        { StripPosition::aux1Out, PL::aux1.offset, Take::bit7 },
        { StripPosition::aux2Chain, PL::aux2Chain.offset, Take::word },
        { StripPosition::aux2Level, PL::aux2.offset, Take::low7 },
        { StripPosition::aux2Out, PL::aux2.offset, Take::bit7 },
        { StripPosition::pan, PL::pan.offset, Take::unsignedByte },
        { StripPosition::level, PL::level.offset, Take::signedByte },
    };

    int takeValue (const ByteView& program, const StripSource& source)
    {
        switch (source.take)
        {
            case Take::word: return program.number (source.offset, 2, false);
            case Take::bit0: return program.byte (source.offset) & 1;
            case Take::low7: return program.byte (source.offset) & 0x7F;
            case Take::bit7: return program.byte (source.offset) >> 7;
            case Take::unsignedByte: return program.byte (source.offset);
            case Take::signedByte: return program.signedByte (source.offset);
        }
        return 0;
    }

    // Fills a parameter group from a named-controller list: ids, values (128 and more mean
    // none) and texts of its entries; names past the count are emptied. The group has 39
    // slots: a damaged count larger than that fills them all and no more.
    void fillGroup (FxParamGroup& group, const juce::MemoryBlock& list)
    {
        namespace Entry = PL::VptEntry;
        const auto view = ByteView::of (list);
        const int count = juce::jmin (view.read (0, PL::Vpt::entryCount), FxParamGroup::initialSize);

        group.count = count;
        int64_t entry = PL::Vpt::firstEntry;
        for (int i = 0; i < count; ++i)
        {
            const int length = view.read (entry, Entry::textLength);
            const int value = view.read (entry, Entry::value);
            group.ids.set (i, view.read (entry, Entry::id));
            group.values.set (i, value >= 128 ? -1 : value);
            group.names.set (i, blockText (list, (int) (entry + Entry::text), length));
            entry += Entry::fixedSize + length;
        }
        for (int i = count; i < FxParamGroup::initialSize; ++i)
            group.names.set (i, {});
    }

    // The parameter list that follows an FX chain's effects: a named-controller list, taken
    // only from a record that holds the chain's list marker near its start.
    std::optional<juce::MemoryBlock> chainParameterList (const ObjStore& chains, int chainId)
    {
        if (chainId <= 0 || chains.rawSpan (chainId) < 50)
            return std::nullopt;

        // The decoder finds the list marker, in a record long enough to hold a chain.
        const auto record = chains.extractObject (chainId);
        const auto view = ByteView::of (record);
        const auto effects = decodeFxChainRecord (view, chains.objectSize (chainId));
        if (!effects.hasList)
            return std::nullopt;

        const auto start = effects.listEnd;
        const auto length = ProgramVpt::listLengthWithin (view.from (start));
        auto list = chains.readObjectBytes (chainId, start, (int) length);
        if (list.isEmpty())
            return std::nullopt;
        return list;
    }

    void applyChainGroup (FxParamGroup& group, const ObjStore& chains, int chainId)
    {
        const auto list = chainParameterList (chains, chainId);
        if (!list || list->getSize() < 10)
            return;
        if ((int64_t) list->getSize() < ProgramVpt::shortestNamingList)
            group.count = 0;
        else
            fillGroup (group, *list);
    }
} // namespace

void MidiCntrState::selectChannelProgram (int program, int channel)
{
    if (program < 1 || !juce::isPositiveAndBelow (channel, qor.editBuffers.size()))
        return;

    const juce::ScopedLock sl (channelProgramLock);
    if (lastSelectedProgram.get (channel) == program)
        return;
    lastSelectedProgram.set (channel, program);

    // A program this bank does not hold empties the buffer: showing the previous program's
    // bytes under the new number would let the editors change the wrong program.
    auto& buffer = *qor.editBuffers[channel];
    const auto& store = qor.programBank->store;
    buffer.setProgramData (store.objectSize (program) >= 21 ? store.extractObject (program) : juce::MemoryBlock());

    const auto data = buffer.getProgramData();
    const auto bytes = ByteView::of (data);
    for (const auto& source : stripSources)
        controlMap.setValue (ControlMap::stripRow (channel, source.position), takeValue (bytes, source));
    controlMap.setValue (ControlMap::stripRow (channel, StripPosition::program), program);
    controlMap.setValue (ControlMap::stripRow (channel, StripPosition::programBank), program / 128);
    controlMap.setValue (ControlMap::stripRow (channel, StripPosition::programNumber), program % 128);

    applyChannelFxChains (channel, controlMap.value (ControlMap::stripRow (channel, StripPosition::insertChain)),
                          controlMap.value (ControlMap::stripRow (channel, StripPosition::aux1Chain)),
                          controlMap.value (ControlMap::stripRow (channel, StripPosition::aux2Chain)));
}

void MidiCntrState::applyChannelFxChains (int channel, int insert, int aux1, int aux2)
{
    if (!juce::isPositiveAndBelow (channel, qor.editBuffers.size()))
        return;

    const juce::ScopedLock sl (channelProgramLock);
    auto& buffer = *qor.editBuffers[channel];
    const auto data = buffer.getProgramData();
    const auto program = ByteView::of (data);
    const auto& chains = qor.fxChainBank->store;

    const juce::ScopedLock bufferLock (buffer.lock);
    auto& lists = buffer.fxParams;

    // The program's own named controllers.
    const auto start = ProgramVpt::blockStart (program);
    if (program.contains (start + 3, 1) && program.byte (start + 3) != 0 &&
        ProgramVpt::namedListLength (program) >= ProgramVpt::shortestNamingList)
        fillGroup (lists.program, blockOf (ProgramVpt::namedList (program)));

    // Its parameter table, which follows the list. The table and the controller lists describe
    // this program only: a program without a table has no rows and assigns no controllers,
    // whatever the last one did, or its rows would give the channel's controllers the last
    // program's names and values again.
    for (auto& list : lists.controllerLists)
        list.clearQuick();
    const bool hasTable = ProgramVpt::tableSize (program) >= 20;
    if (!hasTable)
    {
        lists.tableRowCount = 0;
        for (auto* list :
             { &lists.tableDestinations, &lists.tableParamIds, &lists.tableValues, &lists.tableControllers })
            list->clearQuick();
    }
    else
    {
        const auto table = start + ProgramVpt::namedListLength (program);
        const int rows = program.number (table + 2, 2, false);
        lists.tableRowCount = rows;
        for (int i = 0; i < rows; ++i)
        {
            const auto row = table + 4 + 4 * (int64_t) i;
            lists.tableDestinations.set (i, program.signedByte (row));
            lists.tableParamIds.set (i, program.signedByte (row + 1));
            lists.tableValues.set (i, program.signedByte (row + 2));
            lists.tableControllers.set (i, program.signedByte (row + 3));
        }
    }

    applyChainGroup (lists.insert, chains, insert);
    applyChainGroup (lists.aux1, chains, aux1);
    applyChainGroup (lists.aux2, chains, aux2);

    // Name the channel's controller rows after the program's parameters; the first table row
    // that names a controller wins, and bank select (0 and 32) is never renamed.
    std::array<bool, 128> taken{};
    taken[0] = taken[32] = true;
    for (int i = 0; i < lists.tableRowCount; ++i)
    {
        const int controller = lists.tableControllers[i];
        const int destination = lists.tableDestinations[i];
        if (controller < 0 || controller > 127 || destination < 1 || destination > 4 || taken[(size_t) controller])
            continue;

        const int row = ControlMap::controllerRow (channel, controller);
        controlMap.setNameCode (row, lists.paramName (i));
        controlMap.setValue (row, lists.tableValues[i]);
        taken[(size_t) controller] = true;
        lists.controllerLists[(size_t) destination - 1].add (controller);
    }
}

std::array<juce::Array<int>, 4> MidiCntrState::programControllerLists (int channel) const
{
    if (!juce::isPositiveAndBelow (channel, qor.editBuffers.size()))
        return {};
    auto& buffer = *qor.editBuffers[channel];
    const juce::ScopedLock bufferLock (buffer.lock);
    return buffer.fxParams.controllerLists;
}
