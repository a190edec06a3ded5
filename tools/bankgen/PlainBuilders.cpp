#include "PlainBuilders.h"

#include "BankImageAssembler.h"
#include "Names.h"
#include "Random.h"

#include <algorithm>

namespace bankgen
{

    namespace
    {
        constexpr std::size_t dataStart = nameLength;

        // The browsers list these types by their category byte (50 bytes into the record, the
        // same for every one-tag type); the factory objects all belong to category 0, whatever
        // their data holds there.
        void settleCategory (RecordWriter& record)
        {
            const auto categoryAt = (std::size_t) bankFormatFor (ObjTypeCode::keyMap).categoryOffset;
            if (record.size() > categoryAt)
                record.u8 (categoryAt, 0);
        }

        // Fixed-size steps from `from` to the end of the record; a partial last step is filler.
        template <typename StepWriter>
        void writeSteps (RecordWriter& record, std::size_t from, std::size_t stepBytes, Random& random,
                         StepWriter writeStep)
        {
            std::size_t at = from;
            int index = 0;

            for (; at + stepBytes <= record.size(); at += stepBytes)
                writeStep (at, index++);

            record.randomBytes (at, record.size(), random, 0, 127);
        }
    } // namespace

    void buildKeyMap (RecordWriter& record, Random& random, const FactoryContext&)
    {
        record.name (keyMapName (random));
        const int low = random.between (0, 36);
        record.u8 (dataStart, 1);       // format
        record.u8 (dataStart + 1, low); // lowest mapped key
        record.u8 (dataStart + 2, random.between (low + 12, 127));
        record.u8 (dataStart + 3, random.between (0, 3)); // velocity layers

        // One step per key: key, sample number (16 bits), fine tune.
        writeSteps (record, dataStart + 4, 4, random,
                    [&] (std::size_t at, int index)
                    {
                        record.u8 (at, (low + index) & 0x7f);
                        record.u16 (at + 1, random.between (1, 2000));
                        record.u8 (at + 3, random.between (0, 127));
                    });

        settleCategory (record);
    }

    void buildIntonationTable (int id, RecordWriter& record, Random& random)
    {
        record.name (intonationName (id));

        // Twelve signed cent offsets from equal temperament, C to B; table 1 is equal itself.
        for (std::size_t note = 0; note < 12; ++note)
            record.u16 (dataStart + 2 * note, id == 1 || note == 0 ? 0 : random.between (-40, 40));
    }

    void buildShiftPattern (RecordWriter& record, Random& random, const FactoryContext&)
    {
        record.name (shiftPatternName (random));
        const int steps = (int) (record.size() - dataStart - 2);
        record.u8 (dataStart, steps);
        record.u8 (dataStart + 1, random.between (1, 8)); // rate

        // Semitone shifts that wander around the played note.
        writeSteps (record, dataStart + 2, 1, random,
                    [&] (std::size_t at, int) { record.u8 (at, random.between (-12, 12)); });

        settleCategory (record);
    }

    void buildVelocityPattern (RecordWriter& record, Random& random, const FactoryContext&)
    {
        record.name (velocityPatternName (random));
        const int steps = (int) (record.size() - dataStart - 2);
        record.u8 (dataStart, steps);
        record.u8 (dataStart + 1, random.between (1, 8)); // rate

        writeSteps (record, dataStart + 2, 1, random,
                    [&] (std::size_t at, int) { record.u8 (at, random.between (30, 127)); });

        settleCategory (record);
    }

    // An arpeggiator preset is laid out as the instrument's arpeggiator record without its
    // 4-byte header: settings first, then, for a step sequence, its notes, velocities,
    // durations and beats, each list as long as the step count.
    void buildArpPreset (RecordWriter& record, Random& random, const FactoryContext&)
    {
        record.name (arpPresetName (random));
        const std::size_t d = dataStart;
        const int dataSize = (int) (record.size() - d);
        record.randomBytes (d, record.size(), random, 0, 7);
        record.u8 (d + 4, random.between (24, 48));          // key zone low
        record.u8 (d + 5, random.between (72, 108));         // key zone high
        record.u8 (d + 6, 1);                                // on
        record.u8 (d + 13, random.between (1, 16));          // beats
        record.u8 (d + 15, random.between (20, 100));        // duration
        record.u16 (d + 16, random.between (60, 180) * 100); // tempo in hundredths
        record.u8 (d + 19, random.between (60, 127));        // fixed velocity
        record.u8 (d + 21, random.between (-12, 12));        // shift amount

        const int stepRoom = (dataSize - 74) / 4;
        const bool steps = stepRoom >= 4 && random.percent (40);
        record.u8 (d + 41, steps ? 1 : 0); // classic or step sequence
        if (!steps)
        {
            record.u8 (d + 51, 0);
            settleCategory (record);
            return;
        }
        const int n = random.between (4, std::min (stepRoom, 32));
        record.u8 (d + 51, n);
        for (int i = 0; i < n; ++i)
        {
            const std::size_t step = (std::size_t) i, count = (std::size_t) n;
            record.u8 (d + 52 + step, random.between (-12, 24));
            record.u8 (d + 58 + count + step, random.between (40, 127));
            record.u8 (d + 64 + 2 * count + step, random.between (10, 100));
            record.u8 (d + 74 + 3 * count + step, 1 << random.between (0, 4));
        }
        settleCategory (record);
    }

    void buildSong (RecordWriter& record, Random& random, const FactoryContext&)
    {
        record.name (songName (random));
        const std::size_t headerBytes = 44;
        record.randomBytes (dataStart, dataStart + headerBytes, random, 0, 15);
        record.u16 (dataStart, random.between (70, 170) * 100); // tempo in hundredths
        record.u8 (dataStart + 2, 4);                           // beats per bar
        record.u8 (dataStart + 3, 4);                           // beat unit
        record.u8 (dataStart + 4, random.between (1, 16));      // tracks

        // Events of delta time, status, and two data bytes: notes and controllers on the tracks.
        writeSteps (record, dataStart + headerBytes, 4, random,
                    [&] (std::size_t at, int)
                    {
                        const bool note = random.percent (80);
                        record.u8 (at, random.between (0, 96));
                        record.u8 (at + 1, (note ? 0x90 : 0xb0) | random.between (0, 15));
                        record.u8 (at + 2, note ? random.between (24, 100) : random.between (1, 95));
                        record.u8 (at + 3, random.between (0, 127));
                    });

        settleCategory (record);
    }

    void buildAlgorithm (RecordWriter& record, Random& random, const FactoryContext&)
    {
        // Six operators of four bytes: which operators it modulates, carrier flag, feedback,
        // output level. Algorithm records carry no name.
        constexpr int operators = 6;

        for (int op = 0; op < operators && (std::size_t) (op * 4 + 4) <= record.size(); ++op)
        {
            const auto at = (std::size_t) (op * 4);
            const bool carrier = op == 0 || random.percent (35);
            record.u8 (at, carrier ? 0 : (int) random.below (1u << op) | (op > 0 ? 1 : 0));
            record.u8 (at + 1, carrier ? 1 : 0);
            record.u8 (at + 2, random.between (0, 7));
            record.u8 (at + 3, random.between (60, 99));
        }
    }

} // namespace bankgen
