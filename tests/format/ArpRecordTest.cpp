/*
 * Checks how ArpRecord reads a record's bytes through a View: the mode, the tempo word and its
 * split into beats and fraction, signed bytes, and the step lists placed by the step count. The
 * helpers build records behind a 4-byte header, and the tests compare the values read. Short and
 * empty records are part of the contract, with bytes beyond the end reading as 0.
 */
#include <gtest/gtest.h>

#include "format/ArpRecord.h"

namespace
{
    using Bytes = std::vector<uint8_t>;

    // A record whose settings byte `offset` holds value; the header is 4 bytes of 0x7F, so a
    // read that forgot to skip it would show.
    Bytes recordWith (std::initializer_list<std::pair<int, int>> bytes, size_t settings = 80)
    {
        Bytes record (ArpRecord::headerSize + settings, 0);
        std::fill (record.begin(), record.begin() + ArpRecord::headerSize, 0x7F);
        for (auto [offset, value] : bytes)
            record[(size_t) (ArpRecord::headerSize + offset)] = (uint8_t) value;
        return record;
    }

    // The view borrows the bytes, so the record must outlive it.
    ArpRecord::View view (const Bytes& b) { return { b.data(), b.size() }; }
} // namespace

TEST (ArpRecord, ReadsTheModeTempoAndSignedBytesAsTheEditorShowsThem)
{
    struct Case
    {
        const char* name;
        Bytes record;
        int mode, beats, fraction;
    };
    namespace B = ArpRecord::Byte;
    // The tempo is a high-byte-first word in hundredths: 0x07D0 is 2000, giving 20 and 0. Beats do
    // not go under 19, while the remainder is kept, so 1999 gives 19 and 99, and 0 gives 19 and 0.
    // 0x8000 is read as 32768, unsigned, giving 327 and 68. In the 17-byte record the low byte
    // lies past the end and counts as 0: 0x3000 is 12288, giving 122 and 88.
    const Case cases[] = {
        { "empty record", {}, 0, 19, 0 },
        { "header only", Bytes (4, 0x7F), 0, 19, 0 },
        { "mode byte 0x80 is Off", recordWith ({ { B::mode, 0x80 } }), -1, 19, 0 },
        { "mode byte 0xFF is Off", recordWith ({ { B::mode, 0xFF } }), -1, 19, 0 },
        { "mode byte 2 stays 2 for the control to clamp", recordWith ({ { B::mode, 2 } }), 2, 19, 0 },
        { "tempo 2000 is 20.00", recordWith ({ { B::tempo, 0x07 }, { B::tempo + 1, 0xD0 } }), 0, 20, 0 },
        { "tempo 1999 is System and 99", recordWith ({ { B::tempo, 0x07 }, { B::tempo + 1, 0xCF } }), 0, 19, 99 },
        { "tempo 0x8000", recordWith ({ { B::tempo, 0x80 } }), 0, 327, 68 },
        { "tempo cut off after its high byte", recordWith ({ { B::tempo, 0x30 } }, 17), 0, 122, 88 },
    };
    for (const auto& c : cases)
    {
        const auto v = view (c.record);
        const auto tempo = ArpRecord::splitTempo (v.tempoWord());
        EXPECT_EQ (v.mode(), c.mode) << c.name;
        EXPECT_EQ (tempo.beats, c.beats) << c.name;
        EXPECT_EQ (tempo.fraction, c.fraction) << c.name;
    }

    // 0xA8 is 168, and 168 - 256 = -88.
    EXPECT_EQ (view (recordWith ({ { B::amount, 0xA8 } })).signedByte (B::amount), -88);
    EXPECT_EQ (view (recordWith ({ { B::amount, 0x58 } })).signedByte (B::amount), 88);
}

TEST (ArpRecord, StepValuesLieWhereTheStepCountPutsThem)
{
    namespace B = ArpRecord::Byte;
    // Three steps: notes at 52.., velocities at 61.., durations at 70.., beats at 83...
    auto record = recordWith ({ { B::stepCount, 3 },
                                { 52, 0xF4 },
                                { 53, 0 },
                                { 54, 12 },
                                { 61, 0x80 },
                                { 62, 127 },
                                { 63, 1 },
                                { 70, 100 },
                                { 71, 200 },
                                { 72, 0 },
                                { 83, 1 },
                                { 84, 64 },
                                { 85, 255 } },
                              86);
    const auto steps = ArpRecord::readSteps (view (record));
    // 0xF4 is 244 - 256 = -12: notes and velocities are signed.
    EXPECT_EQ (steps.notes, (std::vector<int>{ -12, 0, 12 }));
    EXPECT_EQ (steps.velocities, (std::vector<int>{ -128, 127, 1 }));
    // Durations and beats are unsigned, so 200 and 255 come back as they are.
    EXPECT_EQ (steps.durations, (std::vector<int>{ 100, 200, 0 }));
    EXPECT_EQ (steps.beats, (std::vector<int>{ 1, 64, 255 }));

    // The same count in a record that ends before its steps: every value reads as 0.
    const auto cut = ArpRecord::readSteps (view (recordWith ({ { B::stepCount, 3 } }, 52)));
    // Here the settings end at byte 51, just before the first note. The step count is still read,
    // so the lists keep their three entries.
    EXPECT_EQ (cut.notes, (std::vector<int>{ 0, 0, 0 }));
    EXPECT_EQ (cut.beats, (std::vector<int>{ 0, 0, 0 }));
}
