#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include <juce_core/juce_core.h>

// What a row is, and so what setting it does besides storing and how it is sent.
enum class RowType : int
{
    soloMute = 0,
    mixParameter = 1,
    channelProgram = 2,
    setupSelect = 3,
    playingMode = 5,
    aux1Override = 6,
    aux2Override = 7,
    aux1OverrideSwitch = 8,
    aux2OverrideSwitch = 9,
    aux1OverrideModulation = 10,
    aux2OverrideModulation = 11,
    insertChain = 12,
    aux1Chain = 13,
    aux2Chain = 14,
    controller = 18,
    programBank = 20,
    programNumber = 21,
    setupBank = 22,
    setupNumber = 23
};

// The group a row belongs to. A row outside the table reads as `none`.
enum class RowScope : int
{
    none = 0,
    strip = 15,
    controller = 17,
    global = 19
};

// The positions k of a channel's mixer strip rows.
namespace StripPosition
{
    enum : int
    {
        insertChain = 0,
        insertOut = 1,
        fxAlloc = 2,
        aux1Chain = 3,
        aux1Level = 4,
        aux1Out = 5,
        aux2Chain = 6,
        aux2Level = 7,
        aux2Out = 8,
        pan = 9,
        level = 10,
        program = 11,
        solo = 12,
        mute = 13,
        programBank = 14,
        programNumber = 15
    };
}

// The indices i of the global rows.
namespace GlobalPosition
{
    enum : int
    {
        setupSelect = 0,
        playingMode = 1,
        aux1Override = 2,
        aux1OverrideSwitch = 3,
        aux1OverrideModulation = 4,
        aux2Override = 5,
        aux2OverrideSwitch = 6,
        aux2OverrideModulation = 7,
        setupBank = 8,
        setupNumber = 9
    };
}

// One integer address, the row number, for every live value of the instrument that lives
// outside the program and setup data: 16 mixer-strip rows per channel, the last value of every
// controller on every channel, and 10 global rows. Every reader finds a row by arithmetic on
// the channel and position, never by search, and any row outside the table reads as 0.
//
// Only `value` and `nameCode` change after build(). Values are written from the MIDI input
// thread, the message thread and a host's thread, so each row's value is a lock-free atomic;
// names are written rarely and read as whole texts, so they sit behind one lock.
class ControlMap final
{
public:
    static constexpr int channelCount = 16;
    static constexpr int stripRowsPerChannel = 16;
    static constexpr int controllersPerChannel = 128;
    static constexpr int globalRowCount = 10;

    static constexpr int firstStripRow = 0;
    static constexpr int firstControllerRow = channelCount * stripRowsPerChannel;                    // 256
    static constexpr int firstGlobalRow = firstControllerRow + channelCount * controllersPerChannel; // 2304
    static constexpr int rowCount = firstGlobalRow + globalRowCount;                                 // 2314

    // channel 0-15, k 0-15
    static constexpr int stripRow (int channel, int k) noexcept { return channel * stripRowsPerChannel + k; }
    // channel 0-15, controller 0-127
    static constexpr int controllerRow (int channel, int controller) noexcept
    {
        return firstControllerRow + channel * controllersPerChannel + controller;
    }
    // i 0-9
    static constexpr int globalRow (int i) noexcept { return firstGlobalRow + i; }

    ControlMap() = default;

    // Fills the table with its 2,314 rows at their start values. Run once, on the message
    // thread, before any MIDI port is open: it replaces the storage that readers index.
    void build();

    // 0 before build(), rowCount after.
    int size() const noexcept { return builtRows; }
    bool contains (int row) const noexcept { return row >= 0 && row < builtRows; }

    // Every read of a row outside the table gives 0 (an empty text for the name).
    int groupIndex (int row) const noexcept { return read (groupIndices, row); }
    RowType rowType (int row) const noexcept { return static_cast<RowType> (read (rowTypes, row)); }
    int ccNumber (int row) const noexcept { return read (ccNumbers, row); }
    RowScope rowScope (int row) const noexcept { return static_cast<RowScope> (read (rowScopes, row)); }
    int channel (int row) const noexcept { return read (channels, row); }
    int minValue (int row) const noexcept { return read (minValues, row); }
    int maxValue (int row) const noexcept { return read (maxValues, row); }
    int displayFormat (int row) const noexcept { return read (displayFormats, row); }
    int value (int row) const noexcept;
    juce::String nameCode (int row) const;

    // Writes to a row outside the table are ignored: the table never grows after build().
    // Strip and global rows are named by three-digit codes; a controller row starts unnamed and
    // takes the name of the program parameter assigned to its controller as plain text.
    void setValue (int row, int newValue) noexcept;
    void setNameCode (int row, const juce::String& code);

private:
    static int read (const std::vector<int>& column, int row) noexcept
    {
        return row >= 0 && (size_t) row < column.size() ? column[(size_t) row] : 0;
    }

    std::vector<int> groupIndices, rowTypes, ccNumbers, rowScopes, channels, minValues, maxValues, displayFormats;
    std::unique_ptr<std::atomic<int>[]> values;
    juce::StringArray nameCodes;
    mutable juce::SpinLock nameLock;
    int builtRows = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlMap)
};

// The controllers that the controllers panel shows, in its order: 73 comes before 72 on purpose.
inline constexpr std::array<int, 27> panelControllers{ 12, 13, 22, 23, 24, 25, 26, 27, 28, 71, 73, 72, 79, 14,
                                                       17, 18, 3,  9,  80, 81, 82, 83, 85, 86, 87, 89, 90 };

// The same controllers as channel 1's controller rows; a reader adds channel x 128 to reach
// the controller on another channel.
inline constexpr std::array<int, 27> panelControllerRows = []
{
    std::array<int, 27> rows{};
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = ControlMap::controllerRow (0, panelControllers[i]);
    return rows;
}();
