// The simulated instrument's arpeggiators: one record per channel's program, changed by the
// parameters the program sends and read back by the arp request.
#include "SimulatedZerva.h"

#include "format/ArpRecord.h"

namespace
{
    namespace B = ArpRecord::Byte;
    constexpr int header = ArpRecord::headerSize;
    constexpr int programSendMode = 1, arpKind = 6, presetKind = 10, presetField = 2;

    // Where a parameter's field puts its value in the record (single bytes).
    struct FieldByte
    {
        int field;
        int byte;
    };
    constexpr FieldByte fieldBytes[] = {
        { 0, B::keyZoneLow },   { 1, B::keyZoneHigh },     { 2, B::state },         { 3, B::latch },
        { 4, B::playOrder },    { 7, B::velocityPattern }, { 8, B::beats },         { 9, B::duration },
        { 11, B::velocity },    { 12, B::fixedVelocity },  { 14, B::amount },       { 15, B::shiftLimit },
        { 16, B::limitOption }, { 18, B::shiftMode },      { 26, B::durationMode }, { 27, B::durationPattern },
        { 28, B::mode },        { 29, B::shiftPattern },
    };
    constexpr int tempoField = 24, fractionField = 25, stepCountField = 33;
    constexpr int firstStepField = 34; // note, velocity, duration, beat

    // Each step takes four bytes, one for each row of note, velocity, duration and beat, so 8
    // steps need 32 bytes more than an empty pattern.
    size_t recordSizeFor (int steps) { return (size_t) (header + B::firstNote + 22 + 4 * steps); }

    // Offsets count from the end of the header. A write past the end first grows the record with
    // zeros, which may move its buffer, so a view or reference taken earlier must not be used
    // after such a call.
    uint8_t& at (Bytes& record, int offset)
    {
        if (record.size() <= (size_t) (header + offset))
            record.resize ((size_t) (header + offset + 1), 0);
        return record[(size_t) (header + offset)];
    }

    // Rows follow the order of the step fields from firstStepField on: field 34 is row 0 (notes)
    // and field 37 is row 3 (beats). The count n is needed because it decides where a row lies.
    int stepOffset (int row, int n, int i)
    {
        switch (row)
        {
            case 0: return ArpRecord::noteOffset (n, i);
            case 1: return ArpRecord::velocityOffset (n, i);
            case 2: return ArpRecord::durationOffset (n, i);
            default: return ArpRecord::beatOffset (n, i);
        }
    }

    // The step values move when the count changes: they are laid out by it.
    void setStepCount (Bytes& record, int newCount)
    {
        const ArpRecord::View view (record.data(), record.size());
        // The old steps are copied into vectors of their own before the resize and the writes
        // below, which overwrite the bytes they came from.
        const auto old = ArpRecord::readSteps (view);
        const std::vector<int>* rows[] = { &old.notes, &old.velocities, &old.durations, &old.beats };
        // The record grows when needed but is not cut when the count falls.
        record.resize (std::max (record.size(), recordSizeFor (newCount)), 0);
        at (record, B::stepCount) = (uint8_t) newCount;
        // Steps the old pattern had keep their values. New ones get 0, except for a beat of 4:
        // going from 2 steps to 3 adds note 0, velocity 0, duration 0 and beat 4.
        for (int r = 0; r < 4; ++r)
            for (int i = 0; i < newCount; ++i)
                at (record, stepOffset (r, newCount, i)) =
                    (uint8_t) (i < (int) rows[r]->size() ? (*rows[r])[(size_t) i] : (r == 3 ? 4 : 0));
    }

    // A record without steps. The play order varies with the argument, wrapping after 8, so
    // neighbouring channels can be told apart; arpPresetRecord passes a preset number here
    // instead.
    Bytes defaultRecord (int channel)
    {
        Bytes record (recordSizeFor (0), 0);
        at (record, B::keyZoneLow) = 36;
        at (record, B::keyZoneHigh) = 96;
        at (record, B::state) = 1;
        at (record, B::playOrder) = (uint8_t) (channel % 9);
        at (record, B::beats) = 8;
        at (record, B::duration) = 80;
        // The tempo is a 16-bit number of hundredths, high byte first: 12000 becomes 46 and 224,
        // as 46 * 256 + 224 = 12000.
        at (record, B::tempo) = 12000 >> 8; // 120.00 bpm
        at (record, B::tempo + 1) = 12000 & 0xff;
        at (record, B::velocity) = 5;
        at (record, B::fixedVelocity) = 100;
        at (record, B::shiftLimit) = 12;
        at (record, B::mode) = 0;
        return record;
    }
} // namespace

// The content is computed from the preset number alone, so a test can call this for the record to
// expect after a preset change. Preset 3 gets a tempo of 93.00, mode 1 and 11 steps, while preset
// 4 keeps mode 0 and has no steps.
Bytes SimulatedZerva::arpPresetRecord (int preset)
{
    Bytes record = defaultRecord (preset);
    at (record, B::latch) = (uint8_t) (preset % 10);
    at (record, B::playOrder) = (uint8_t) (preset % 9);
    at (record, B::tempo) = (uint8_t) ((9000 + 100 * preset) >> 8);
    at (record, B::tempo + 1) = (uint8_t) ((9000 + 100 * preset) & 0xff);
    // The range is -12 to 12, and negative amounts are stored in two's complement: preset 0 gives
    // -12, kept as 244.
    at (record, B::amount) = (uint8_t) (preset % 25 - 12);
    if (preset % 3 == 0)
    {
        at (record, B::mode) = 1;
        const int n = 8 + preset % 13;
        // This must come before the loop, since it sets the count that the offsets depend on and
        // fills the steps with its own defaults.
        setStepCount (record, n);
        for (int i = 0; i < n; ++i)
        {
            at (record, ArpRecord::noteOffset (n, i)) = (uint8_t) ((i * 7) % 25 - 12);
            at (record, ArpRecord::velocityOffset (n, i)) = (uint8_t) (40 + (i * 11) % 80);
            at (record, ArpRecord::durationOffset (n, i)) = (uint8_t) (20 + (i * 13) % 80);
            at (record, ArpRecord::beatOffset (n, i)) = (uint8_t) (1 << (i % 4));
        }
    }
    return record;
}

// Returns a copy. A channel that has no record yet reads as its default, without one being stored.
Bytes SimulatedZerva::arpRecord (int channel) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    const auto found = arpRecords.find (channel);
    return found != arpRecords.end() ? found->second : defaultRecord (channel);
}

void SimulatedZerva::setArpRecord (int channel, const Bytes& record)
{
    const std::lock_guard<std::mutex> lock (mutex);
    arpRecords[channel] = record;
}

void SimulatedZerva::answerArpRequestsWith (ArpAnswer how)
{
    const std::lock_guard<std::mutex> lock (mutex);
    arpAnswer = how;
}

Bytes SimulatedZerva::arpReply (int channel) const
{
    return instrumentDataMessage (0x02, channel, 6, 0, arpRecord (channel));
}

std::vector<Bytes> SimulatedZerva::answerArpRequest (int channel)
{
    // The answer is copied out and the lock released before the switch, because arpReply and
    // arpRecord lock the same mutex, which a thread cannot take twice.
    ArpAnswer how;
    {
        const std::lock_guard<std::mutex> lock (mutex);
        how = arpAnswer;
    }
    switch (how)
    {
        case ArpAnswer::record: return { arpReply (channel) };
        // The channel wraps, so a request for 15 is answered as 0.
        case ArpAnswer::otherChannel: return { arpReply ((channel + 1) % 16) };
        case ArpAnswer::withLayerReplies:
            return { arpReply (channel), programLayerReply (channel, 0), programLayerReply (channel, 1) };
        case ArpAnswer::shortSteps:
        {
            auto record = arpRecord (channel);
            // The mode is set to the one the step presets use, then the record is cut right behind
            // that byte, so the reply ends there.
            at (record, B::mode) = 1;
            record.resize ((size_t) (header + B::mode + 1));
            return { instrumentDataMessage (0x02, channel, 6, 0, record) };
        }
        case ArpAnswer::nothing: break;
    }
    return {};
}

// Applies one parameter change to the channel's record. It takes no lock itself, though arpRecords
// is shared with the methods that lock mutex, so the caller must hold it.
void SimulatedZerva::followArpParameter (int channel, const std::array<int, 7>& address, int value)
{
    if (address[0] != programSendMode || address[1] != 0)
        return;
    const int kind = address[2], block = address[3], field = address[4];

    auto found = arpRecords.find (channel);
    // The first change starts from the same default that arpRecord would have reported, so fields
    // not yet sent keep their reported values.
    if (found == arpRecords.end())
        found = arpRecords.emplace (channel, defaultRecord (channel)).first;
    auto& record = found->second;

    if (kind == presetKind && field == presetField)
    {
        // A preset replaces the whole record, including earlier edits to single fields.
        record = arpPresetRecord (value);
        return;
    }
    if (kind != arpKind)
        return;

    const ArpRecord::View view (record.data(), record.size());
    if (field >= firstStepField && field < firstStepField + 4)
    {
        const int n = view.unsignedByte (B::stepCount);
        // For step values the address block is the step's index. A step at or beyond the current
        // count is dropped rather than growing the pattern.
        if (block < n)
            at (record, stepOffset (field - firstStepField, n, block)) = (uint8_t) value;
        return;
    }
    if (field == stepCountField)
    {
        setStepCount (record, value);
        return;
    }
    if (field == tempoField || field == fractionField)
    {
        // Whole beats and hundredths arrive as separate fields, so the part not sent is taken from
        // the stored tempo. From 120.00, a tempo field of 98 gives 9800, and a fraction of 50
        // after it gives 9850.
        const auto tempo = ArpRecord::splitTempo (view.tempoWord());
        const int word = field == tempoField ? value * 100 + tempo.fraction : tempo.beats * 100 + value;
        at (record, B::tempo) = (uint8_t) (word >> 8);
        at (record, B::tempo + 1) = (uint8_t) (word & 0xff);
        return;
    }
    // A field missing from the table changes nothing.
    for (const auto& f : fieldBytes)
        if (f.field == field)
            at (record, f.byte) = (uint8_t) value;
}
