#include "ControlMap.h"

namespace
{
    // The fixed columns of one kind of row. The name codes 200-217 are looked up in the master
    // FX parameter names, 400-410 in the global parameter names.
    struct RowKind
    {
        const char* nameCode;
        RowType type;
        int minValue;
        int maxValue;
        int defaultValue;
        int displayFormat;
    };

    // The 16 rows of every channel's mixer strip, by position k. Every strip row starts at 0,
    // even the program row whose range starts at 1: the first program selection at start-up
    // fills them. The three FX chain rows share the code 216.
    constexpr RowKind stripKinds[ControlMap::stripRowsPerChannel] = {
        { "216", RowType::insertChain, 0, 8192, 0, 2200 },
        { "201", RowType::mixParameter, 0, 1, 0, 778 }, // Insert Out
        { "202", RowType::mixParameter, 0, 1, 0, 778 }, // FX Alloc
        { "216", RowType::aux1Chain, 0, 8192, 0, 2200 },
        { "204", RowType::mixParameter, 0, 100, 0, 782 }, // Aux 1 Level
        { "205", RowType::mixParameter, 0, 1, 0, 778 },   // AUX 1 Out
        { "216", RowType::aux2Chain, 0, 8192, 0, 2200 },
        { "207", RowType::mixParameter, 0, 120, 0, 118 },  // Aux 2 Level: wider than Aux 1
        { "208", RowType::mixParameter, 0, 1, 0, 778 },    // AUX 2 Out
        { "209", RowType::mixParameter, -64, 64, 0, 107 }, // Pan
        { "210", RowType::mixParameter, -96, 24, 0, 108 }, // Level
        { "211", RowType::channelProgram, 1, 8191, 0, 2100 },
        { "212", RowType::soloMute, 0, 1, 0, 778 },         // Solo
        { "213", RowType::soloMute, 0, 1, 0, 778 },         // Mute
        { "215", RowType::programBank, 0, 31, 0, 744 },     // program / 128
        { "217", RowType::programNumber, 0, 127, 0, 2102 }, // program mod 128
    };

    // Every controller row of every channel is alike.
    constexpr RowKind controllerKind{ "", RowType::controller, 0, 127, 0, 0 };

    // The global rows 2304-2313. The defaults match setup 1 and Program mode, which the engine
    // loads at start. The setup bank row carries 409 and the number row 408 (bank first).
    constexpr RowKind globalKinds[ControlMap::globalRowCount] = {
        { "410", RowType::setupSelect, 1, 127, 1, 2800 },
        { "400", RowType::playingMode, 1, 2, 1, 400 },
        { "402", RowType::aux1Override, 1, 2048, 1, 2200 },
        { "403", RowType::aux1OverrideSwitch, 0, 1, 0, 778 },
        { "404", RowType::aux1OverrideModulation, 0, 255, 0, 0 },
        { "405", RowType::aux2Override, 1, 2048, 1, 2200 },
        { "406", RowType::aux2OverrideSwitch, 0, 1, 0, 778 },
        { "407", RowType::aux2OverrideModulation, 0, 255, 0, 0 },
        { "409", RowType::setupBank, 0, 31, 1, 744 },
        { "408", RowType::setupNumber, 0, 127, 1, 2800 },
    };
} // namespace

void ControlMap::build()
{
    // A second build starts from an empty table rather than doubling it.
    builtRows = 0;
    for (auto* column :
         { &groupIndices, &rowTypes, &ccNumbers, &rowScopes, &channels, &minValues, &maxValues, &displayFormats })
    {
        column->clear();
        column->reserve ((size_t) rowCount);
    }
    nameCodes.clearQuick();
    nameCodes.ensureStorageAllocated (rowCount);
    values.reset (new std::atomic<int>[(size_t) rowCount]);

    const auto append = [this] (int group, int cc, RowScope scope, int rowChannel, const RowKind& kind)
    {
        values[groupIndices.size()].store (kind.defaultValue);
        groupIndices.push_back (group);
        rowTypes.push_back (static_cast<int> (kind.type));
        ccNumbers.push_back (cc);
        rowScopes.push_back (static_cast<int> (scope));
        channels.push_back (rowChannel);
        minValues.push_back (kind.minValue);
        maxValues.push_back (kind.maxValue);
        displayFormats.push_back (kind.displayFormat);
        nameCodes.add (kind.nameCode);
    };

    // Strip and global rows carry no controller number that anything reads; they hold 0.
    for (int ch = 0; ch < channelCount; ++ch)
        for (int k = 0; k < stripRowsPerChannel; ++k)
            append (k, 0, RowScope::strip, ch, stripKinds[k]);

    for (int ch = 0; ch < channelCount; ++ch)
        for (int cc = 0; cc < controllersPerChannel; ++cc)
            append (cc, cc, RowScope::controller, ch, controllerKind);

    for (int i = 0; i < globalRowCount; ++i)
        append (i, 0, RowScope::global, 0, globalKinds[i]);

    jassert ((int) groupIndices.size() == rowCount);
    builtRows = (int) groupIndices.size();
}

int ControlMap::value (int row) const noexcept { return contains (row) ? values[(size_t) row].load() : 0; }

void ControlMap::setValue (int row, int newValue) noexcept
{
    if (contains (row))
        values[(size_t) row].store (newValue);
}

juce::String ControlMap::nameCode (int row) const
{
    if (!contains (row))
        return {};
    const juce::SpinLock::ScopedLockType lock (nameLock);
    return nameCodes[row];
}

void ControlMap::setNameCode (int row, const juce::String& code)
{
    if (!contains (row))
        return;
    const juce::SpinLock::ScopedLockType lock (nameLock);
    nameCodes.set (row, code);
}
