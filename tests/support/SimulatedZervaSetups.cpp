// The simulated instrument's zone commands: the setup editor duplicates and deletes zones of
// the current setup by remote command controllers.
#include "SimulatedZerva.h"

#include "format/RecordFields.h"
#include "format/SetupLayout.h"
#include "format/ZoneWalk.h"
#include "model/SubObjZone.h"

namespace
{
    // The order in which the nine controllers of a command must arrive. A controller's index here
    // is also its index in commandRun.bytes.
    constexpr int commandControllers[] = { 115, 111, 112, 113, 114, 116, 117, 118, 119 };
    constexpr int duplicateCommand = 9, deleteCommand = 10;
    constexpr int zoneNumberByte = 3;

    // Where each zone of a setup starts, and where the last one ends.
    std::vector<int64_t> zoneStarts (const juce::MemoryBlock& data, int zones)
    {
        // The result holds one entry more than the zones found, so zone z spans starts[z] to
        // starts[z + 1]. It stops early when the data runs out, whatever count was asked for.
        std::vector<int64_t> starts{ SetupLayout::firstZone };
        // Moving on by at least one byte keeps the starts rising even if the walk reports no
        // length.
        for (int z = 0; z < zones && starts.back() < (int64_t) data.getSize(); ++z)
            starts.push_back (starts.back() +
                              juce::jmax<int64_t> (1, walkZone (ByteView::of (data).from (starts.back())).end));
        return starts;
    }
    // The zone parameters a parameter change addresses by kind and field, as zone parameter
    // numbers of the zone's own bytes.
    struct ZoneField
    {
        int kind, field, number;
    };
    // The last number in a row is what setZoneParam takes. A kind and field without a row here are
    // ignored by applyZoneParameter.
    constexpr ZoneField zoneFields[] = {
        { 0, 0, 2 },   { 0, 1, 3 },   { 0, 2, 4 },   { 0, 3, 5 },   { 0, 8, 11 },  { 0, 9, 12 },
        { 0, 10, 13 }, { 0, 11, 14 }, { 0, 14, 93 }, { 0, 15, 17 }, { 0, 16, 18 }, { 0, 17, 19 },
        { 0, 18, 21 }, { 0, 23, 26 }, { 0, 25, 28 }, { 0, 34, 95 }, { 1, 0, 31 },  { 1, 1, 33 },
        { 1, 2, 34 },  { 1, 3, 35 },  { 1, 4, 36 },  { 1, 5, 37 },  { 1, 6, 38 },
    };
    constexpr int zoneAddress = 5;

    // The common parameters a change addresses by kind, block and field, as bytes of the
    // common part: the ribbon's sections (kind 1, block = section) and the setup's own bytes.
    struct CommonField
    {
        int kind, block, field, offset;
    };
    constexpr CommonField commonFields[] = {
        { 0, 0, 2, 38 }, { 0, 0, 9, 46 }, { 0, 0, 10, 48 }, { 1, 0, 0, 26 }, { 1, 0, 1, 27 }, { 1, 0, 2, 28 },
        { 1, 1, 0, 30 }, { 1, 1, 1, 31 }, { 1, 1, 2, 32 },  { 1, 2, 0, 34 }, { 1, 2, 1, 35 }, { 1, 2, 2, 36 },
    };
    constexpr int commonAddress = 4;
} // namespace

void SimulatedZerva::applyCommonParameter (const ParameterRun& run)
{
    const auto& b = run.bytes;
    if (b[0] != commonAddress || b[1] != 0)
        return;
    const auto row =
        std::find_if (std::begin (commonFields), std::end (commonFields),
                      [&] (const CommonField& f) { return f.kind == b[2] && f.block == b[3] && f.field == b[4]; });
    if (row == std::end (commonFields))
        return;

    auto data = setupBytes();
    if (data.getSize() <= (size_t) row->offset)
        return;
    // The value comes as two 7-bit halves offset by 8192, so it can be negative: 64 and 5 give 5,
    // while 63 and 127 give -1, stored as 0xFF.
    data[row->offset] = (char) ((b[5] * 128 + b[6] - 8192) & 0xFF);
    const std::lock_guard<std::mutex> lock (mutex);
    setupEdits[setup] = data;
}

// Cuts the addressed zone out of the current setup, lets zoneEditor change one parameter in it and
// copies the bytes back over the same range.
void SimulatedZerva::applyZoneParameter (const ParameterRun& run)
{
    const auto& b = run.bytes;
    const int zone = b[1], kind = b[2], field = b[4];
    if (b[0] != zoneAddress || b[3] != 0)
        return;
    const auto row = std::find_if (std::begin (zoneFields), std::end (zoneFields),
                                   [&] (const ZoneField& f) { return f.kind == kind && f.field == field; });
    if (row == std::end (zoneFields))
        return;

    auto data = setupBytes();
    if (data.getSize() <= (size_t) SetupLayout::firstZone)
        return;
    // The count goes through uint8_t because a plain char may be signed.
    const auto starts = zoneStarts (data, (uint8_t) data[SetupLayout::zoneCount.offset]);
    // The last entry is the end of the last zone, not a zone, hence the one less.
    if (zone >= (int) starts.size() - 1)
        return;

    // The model's own zone accessor writes the field where the program reads it.
    const auto start = (size_t) starts[(size_t) zone], end = (size_t) starts[(size_t) zone + 1];
    juce::MemoryBlock bytes;
    {
        // zoneEditor is shared, so loading the zone, setting the parameter and reading it back
        // must happen under one lock, or another thread's zone could come out.
        const juce::ScopedLock editing (zoneEditLock);
        zoneEditor.setIndexedZoneData (
            juce::MemoryBlock (static_cast<const char*> (data.getData()) + start, end - start));
        zoneEditor.setZoneParam (row->number, b[5] * 128 + b[6] - 8192);
        bytes = zoneEditor.getZoneData();
    }
    // A zone of another length would overwrite its neighbour or leave old bytes behind, so such an
    // edit is dropped and the setup stays as it was.
    if (bytes.getSize() != end - start)
        return;
    data.copyFrom (bytes.getData(), (int) start, bytes.getSize());

    const std::lock_guard<std::mutex> lock (mutex);
    setupEdits[setup] = data;
}

// Collects a command over successive calls, with commandRun holding the progress. It gives the
// command and zone on the ninth controller in sequence, and nothing before that.
std::optional<std::pair<int, int>> SimulatedZerva::followRemoteCommand (const Bytes& m)
{
    if (m.size() != 3 || (m[0] & 0xF0) != 0xB0)
        return std::nullopt;
    // A controller outside the table gets slot 9, which never matches the count of 0 to 8, so it
    // breaks the run.
    const auto slot = std::find (std::begin (commandControllers), std::end (commandControllers), m[1]) -
                      std::begin (commandControllers);
    // An out-of-order controller discards what was collected. If it is the first of the sequence,
    // it starts a new run at once instead of being lost.
    if (slot != commandRun.count)
    {
        commandRun.count = 0;
        if (slot != 0)
            return std::nullopt;
    }
    commandRun.bytes[(size_t) slot] = m[2];
    if (++commandRun.count < (int) std::size (commandControllers))
        return std::nullopt;
    commandRun.count = 0;
    const auto& b = commandRun.bytes;
    if (b[0] != 4)
        return std::nullopt;
    // The zone is sent as two halves with 64 as the zero of the high one: 64 and 2 mean zone 2. A
    // high half below 64 gives a negative zone, which applyZoneCommand refuses.
    return std::make_pair (b[2], (b[3] - 64) * 128 + b[4]);
}

// Builds the changed setup in a new block and stores it as an edit of the current one. Commands
// that are refused return early and do not appear in zoneCommands().
void SimulatedZerva::applyZoneCommand (int command, int zone)
{
    auto data = setupBytes();
    if (data.getSize() <= (size_t) SetupLayout::firstZone)
        return;
    const int count = (uint8_t) data[SetupLayout::zoneCount.offset];
    const auto starts = zoneStarts (data, count);
    const int zones = (int) starts.size() - 1;
    if (zone < 0 || zone >= zones)
        return;

    const auto* bytes = static_cast<const char*> (data.getData());
    juce::MemoryBlock edited;
    // The copy goes behind the last zone, not beside its original, and takes the next number:
    // duplicating zone 0 of 3 adds a zone numbered 3 and makes the count 4. At 16 zones the
    // command is refused.
    if (command == duplicateCommand && count < 16)
    {
        edited.append (bytes, (size_t) starts[(size_t) zones]);
        const auto copyAt = edited.getSize();
        edited.append (bytes + starts[(size_t) zone], (size_t) (starts[(size_t) zone + 1] - starts[(size_t) zone]));
        if (edited.getSize() > copyAt + zoneNumberByte)
            edited[copyAt + zoneNumberByte] = (char) zones;
        // Whatever follows the zones is carried over unchanged behind the new one.
        edited.append (bytes + starts[(size_t) zones], data.getSize() - (size_t) starts[(size_t) zones]);
        edited[SetupLayout::zoneCount.offset] = (char) (count + 1);
    }
    else if (command == deleteCommand && count > 1)
    {
        // Everything up to the deleted zone is kept, including the common part. Deleting zone 1 of
        // 4 then turns zones 2 and 3 into 1 and 2.
        edited.append (bytes, (size_t) starts[(size_t) zone]);
        // The zones after it move down one place and take their new numbers.
        for (int z = zone + 1; z < zones; ++z)
        {
            const auto at = edited.getSize();
            edited.append (bytes + starts[(size_t) z], (size_t) (starts[(size_t) z + 1] - starts[(size_t) z]));
            if (edited.getSize() > at + zoneNumberByte)
                edited[at + zoneNumberByte] = (char) (z - 1);
        }
        edited.append (bytes + starts[(size_t) zones], data.getSize() - (size_t) starts[(size_t) zones]);
        edited[SetupLayout::zoneCount.offset] = (char) (count - 1);
    }
    else
    {
        return;
    }

    const std::lock_guard<std::mutex> lock (mutex);
    setupEdits[setup] = edited;
    takenZoneCommands.emplace_back (command, zone);
}

// Reports the count byte itself without walking the zones, and 0 when the setup is too short to
// hold it.
int SimulatedZerva::setupZoneCount() const
{
    const auto data = setupBytes();
    return data.getSize() > (size_t) SetupLayout::zoneCount.offset ? (uint8_t) data[SetupLayout::zoneCount.offset] : 0;
}

// Replaces any earlier edit of that setup, which need not be the current one.
void SimulatedZerva::setSetupBytes (int number, const juce::MemoryBlock& data)
{
    const std::lock_guard<std::mutex> lock (mutex);
    setupEdits[number] = data;
}

std::vector<std::pair<int, int>> SimulatedZerva::zoneCommands() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return takenZoneCommands;
}
