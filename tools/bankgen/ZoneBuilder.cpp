#include "ZoneBuilder.h"

#include "Random.h"

#include "format/ZoneFields.h"
#include "format/ZoneLayout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bankgen
{

    namespace ZL = ZoneLayout;

    namespace
    {
        constexpr int patternStepMax = 255;
        constexpr int patternLastStepMin = 4; // keeps the last step's byte ahead of the tail
        constexpr int simpleSpanMax = 0xffff;

        // Fixed bytes of every zone: head, entry count, separator, slot count, the arpeggiator
        // block with empty variable blocks, the tail fields and count, and the two closing bytes.
        constexpr std::size_t fixedBytes =
            (std::size_t) (ZL::entryCursor + 8 + 8 + ZL::minimumArpSpan + ZL::tailEndExtra);

        // The values the factory zones give a numbered head or tail field: low, low + step, ... up
        // to high. They are the settings a player leaves a playable zone with, as the setup
        // editor shows the field (its range and value text), so that every zone plays.
        struct HeadValues
        {
            int number;
            int low;
            int high;
            int step = 1;
        };

        const HeadValues headValues[] = {
            { 2, 2, 2 },         // Status: Active
            { 3, 1, 16 },        // MIDI channel 1-16
            { 4, 1, 3, 2 },      // Destination: LOCAL or MIDI+LOCAL
            { 5, -1, 2, 3 },     // Pitch Bend Up: PROG or 2 ST
            { 11, 0, 127 },      // MIDI Bank
            { 12, 0, 127 },      // MIDI Program
            { 13, 0, 1 },        // Entry Prog Change off or on
            { 14, 0, 4 },        // Bank Mode
            { 17, 0, 60 },       // Key Zone Low
            { 18, 61, 127 },     // Key Zone High
            { 19, 0, 0 },        // Note Map OFF
            { 21, -12, 12, 12 }, // Transpose: an octave down, none or an octave up
            { 22, -64, 63 },     // a setting the editor does not show
            { 31, 90, 110, 10 }, // velocity Scale 90-110 %
            { 33, -10, 10, 10 }, // velocity Offset
            { 34, 0, 1 },        // velocity Low
            { 35, 127, 127 },    // Velocity High
            { 36, 1, 3 },        // Velocity Curve: Linear, Compress or Expand
            { 37, 0, 1 },        // Velocity Mode: Traditional or Fixed
            { 38, 64, 127 },     // the fixed velocity
        };

        // Pitch Bend Down lies in the tail's filler: PROG or 2 ST, as Pitch Bend Up.
        const HeadValues pitchBendDown{ 95, -1, 2, 3 };

        int drawValue (const HeadValues& values, Random& random)
        {
            return values.low + values.step * random.between (0, (values.high - values.low) / values.step);
        }

        const RecordField& headField (int number)
        {
            const auto* row = findRow (ZoneFields::headFields, number);
            if (row == nullptr || row->base != ZoneFields::Base::zoneStart)
                throw std::logic_error ("no zone head field " + std::to_string (number));
            return row->field;
        }

        // A numbered field that lies in the zone's tail, counted from the tail position.
        const RecordField& tailField (int number)
        {
            const auto* row = findRow (ZoneFields::headFields, number);
            if (row == nullptr || row->base != ZoneFields::Base::tail)
                throw std::logic_error ("no zone field " + std::to_string (number) + " in the tail");
            return row->field;
        }

        // Further controllers a zone sends after level and pan.
        const std::vector<int> tailControllers{ 1, 11, 64, 71, 74, 91, 93, 5, 65, 72, 73 };

        std::vector<bool> patternWithFull (int count, int full, bool firstFull, Random& random)
        {
            if (full < 0 || full > count || (firstFull && full < 1))
                throw std::logic_error ("impossible list pattern");

            std::vector<bool> pattern ((std::size_t) count, false);
            std::vector<std::size_t> open;
            const std::size_t first = firstFull ? 1 : 0;

            if (firstFull)
                pattern[0] = true;

            for (std::size_t i = first; i < pattern.size(); ++i)
                open.push_back (i);

            for (int placed = firstFull ? 1 : 0; placed < full; ++placed)
            {
                const auto k = (std::size_t) random.below (open.size());
                pattern[open[k]] = true;
                open.erase (open.begin() + (std::ptrdiff_t) k);
            }

            return pattern;
        }

        // Splits total into parts no larger than their caps, each drawn at random.
        template <std::size_t N>
        std::array<int, N> splitSpans (int total, const std::array<int, N>& caps, Random& random)
        {
            std::array<int, N> parts{};
            int remaining = total;

            for (std::size_t i = 0; i < N; ++i)
            {
                int laterCapacity = 0;

                for (std::size_t j = i + 1; j < N; ++j)
                    laterCapacity += caps[j];

                const int low = std::max (0, remaining - laterCapacity);
                const int high = std::min (caps[i], remaining);

                if (low > high)
                    throw std::logic_error ("variable blocks cannot hold " + std::to_string (total) + " bytes");

                parts[i] = i + 1 == N ? remaining : random.between (low, high);
                remaining -= parts[i];
            }

            return parts;
        }

        std::size_t writeEntries (RecordWriter& zone, std::size_t at, const ZoneShape& shape, Random& random,
                                  const FactoryContext& context)
        {
            zone.put (ZL::entryCount, (int) shape.fullEntries.size());

            for (std::size_t i = 0; i < shape.fullEntries.size(); ++i)
            {
                if (!shape.fullEntries[i])
                {
                    zone.u8 (at, 0);
                    zone.u8 (at + 1, random.between (0, 127));
                    zone.u8 (at + ZL::entryMarkByte, ZL::shortMark);
                    at += ZL::shortEntrySize;
                    continue;
                }

                const bool first = i == 0;
                zone.randomBytes (at, at + ZL::fullEntrySize, random, 0, 127);
                zone.u8 (at + 2, random.between (0, 16));
                zone.u16 (at + 3, first ? shape.firstProgram
                                        : (context.programIds.empty() ? 1 : random.pick (context.programIds)));
                zone.u16 (at + 13, first ? shape.firstLevel : random.between (60, 127));
                zone.u16 (at + 15, random.between (0, 127));
                zone.u8 (at + 17, random.between (-12, 12));
                at += ZL::fullEntrySize;
            }

            for (const auto byte : ZL::listSeparator)
                zone.u8 (at++, byte);

            return at;
        }

        std::size_t writeSlots (RecordWriter& zone, std::size_t at, const ZoneShape& shape, Random& random)
        {
            zone.u32 (at, (std::uint32_t) shape.fullSlots.size());
            at += 4;

            for (const bool full : shape.fullSlots)
            {
                const std::size_t length = full ? ZL::fullSlotSize : ZL::shortSlotSize;
                zone.randomBytes (at, at + length, random, 0, 127);

                if (!full)
                    zone.u8 (at + ZL::slotMarkByte, ZL::shortMark);

                at += length;
            }

            return at;
        }

        std::size_t writeTypedItems (RecordWriter& zone, std::size_t at, const ZoneShape& shape, Random& random)
        {
            const auto length = (std::size_t) ZL::itemLength ((std::uint32_t) shape.itemType);

            for (int i = 0; i < ZL::typedItemCount; ++i)
            {
                zone.randomBytes (at, at + length, random, 0, 127);
                zone.u32 (at + 2, (std::uint32_t) shape.itemType);
                at += length;
            }

            return at;
        }

        // The arpeggiator block and the variable blocks behind it; returns the tail position T.
        std::size_t writeArpeggiator (RecordWriter& zone, std::size_t w, const ZoneShape& shape, Random& random)
        {
            int spanTotal = 0;

            for (const int span : shape.arpSpans)
                spanTotal += span;

            const std::size_t tail = w + (std::size_t) ZL::minimumArpSpan + (std::size_t) spanTotal;
            zone.randomBytes (w + 1, tail + 1, random, 0, 127);

            const std::size_t base = w + (std::size_t) ZL::arpBaseStep;
            zone.u16 (base + 16, random.between (60, 180) * 100); // tempo in hundredths
            zone.u8 (w + ZL::arpPatternMark.offset, shape.arpPattern ? 1 : 0);

            if (shape.arpPattern)
            {
                const auto [a, b, c, d] = shape.arpSpans;
                zone.u8 (w + ZL::patternLength.offset, a);
                const std::size_t p1 = w + (std::size_t) ZL::patternBlocks + (std::size_t) a;
                zone.u8 (p1, b);
                const std::size_t p2 = p1 + 6 + (std::size_t) b;
                zone.u8 (p2, c);
                const std::size_t p3 = p2 + 4 + (std::size_t) c;
                zone.u8 (p3 + 6, d);
                return p3 + 2 + (std::size_t) d;
            }

            const int skipped = shape.arpSpans[0];
            zone.u8 (w + ZL::extraBlockFlag.offset, skipped > 0 ? random.between (1, 127) : 0);
            zone.u16 (w + ZL::extraBlockLength.offset, skipped);
            std::size_t x = w + (std::size_t) ZL::variableBlocks + (std::size_t) skipped;

            for (std::size_t block = 1; block < shape.arpSpans.size(); ++block)
            {
                const int length = shape.arpSpans[block];
                zone.u8 (x + ZL::variableBlockFlag.offset, length > 0 ? random.between (1, 127) : 0);
                zone.u16 (x + ZL::variableBlockLength.offset, length);
                x += (std::size_t) ZL::variableBlockHead + (std::size_t) length;
            }

            return x;
        }

        void writeTail (RecordWriter& zone, std::size_t tail, const ZoneShape& shape, Random& random)
        {
            zone.randomBytes (tail + 1, tail + (std::size_t) ZL::tailEntryCount.offset, random, 0, 63);
            zone.u16 (tail + ZL::tailTempo.offset, random.between (60, 180) * 100);
            // The program the setup editor shows for the zone lies among the tail's filler; it
            // names the program that the zone's first entry plays.
            zone.put (tail, tailField (93), shape.firstProgram);
            zone.put (tail, tailField (pitchBendDown.number), drawValue (pitchBendDown, random));
            zone.u16 (tail + ZL::tailEntryCount.offset, shape.tailEntries);

            std::size_t at = tail + (std::size_t) ZL::tailEntries;

            for (int i = 0; i < shape.tailEntries; ++i, at += ZL::tailEntrySize)
            {
                const int controller = i == 0   ? ZL::volumeController
                                       : i == 1 ? ZL::panController
                                                : random.pick (tailControllers);
                const int value = i == 0 ? shape.level : i == 1 ? shape.pan : random.between (0, 127);
                zone.u8 (at, 0);
                zone.u8 (at + 1, controller);
                zone.u8 (at + 2, value);
                zone.u8 (at + 3, 0);
            }

            zone.u8 (at, 0);
            zone.u8 (at + 1, 0);
        }
    } // namespace

    std::size_t ZoneShape::bytes() const
    {
        std::size_t total = fixedBytes +
                            (std::size_t) ZL::typedItemCount * (std::size_t) ZL::itemLength ((std::uint32_t) itemType) +
                            (std::size_t) ZL::tailEntrySize * (std::size_t) tailEntries;

        for (const bool full : fullEntries)
            total += full ? ZL::fullEntrySize : ZL::shortEntrySize;

        for (const bool full : fullSlots)
            total += full ? ZL::fullSlotSize : ZL::shortSlotSize;

        for (const int span : arpSpans)
            total += (std::size_t) span;

        return total;
    }

    std::vector<bool> entryPattern (int count, int full, Random& random)
    {
        return patternWithFull (count, full, true, random);
    }

    std::vector<bool> slotPattern (int count, int full, Random& random)
    {
        return patternWithFull (count, full, false, random);
    }

    ZoneShape fitZoneShape (std::size_t zoneBytes, int entryCount, Random& random, const FactoryContext& context)
    {
        ZoneShape shape;
        const int slotCount = random.percent (50) ? 30 : 46;
        shape.itemType = random.between (0, 1);
        shape.tailEntries = random.between (2, 12);
        shape.level = random.between (80, 127);
        shape.pan = random.percent (60) ? 64 : random.between (20, 108);
        shape.firstProgram = context.programIds.empty() ? 1 : random.pick (context.programIds);
        shape.firstLevel = random.between (60, 127);

        // The shortest zone of this kind: every entry and slot short except entry 0.
        shape.fullEntries = entryPattern (entryCount, 1, random);
        shape.fullSlots = slotPattern (slotCount, 0, random);

        if (shape.bytes() > zoneBytes)
            throw std::logic_error ("zone of " + std::to_string (zoneBytes) + " bytes is too short");

        long long room = (long long) (zoneBytes - shape.bytes());
        const long long entryGrowth = ZL::fullEntrySize - ZL::shortEntrySize;
        const long long slotGrowth = ZL::fullSlotSize - ZL::shortSlotSize;

        // Most of the length goes into full slots and entries, like a zone that uses its layers;
        // what is left over goes into the arpeggiator's variable blocks.
        int fullSlots = (int) std::min<long long> (slotCount, room / slotGrowth);
        fullSlots -= random.between (0, std::min (fullSlots, 2));
        room -= slotGrowth * fullSlots;

        int fullEntries = 1 + (int) std::min<long long> (entryCount - 1, room / entryGrowth);
        fullEntries -= random.between (0, std::min (fullEntries - 1, 2));
        room -= entryGrowth * (fullEntries - 1);

        // About a third of the zones play a pattern; its steps are single bytes, so it takes
        // only a few hundred bytes of the remainder.
        const bool wantsPattern = random.percent (30);

        if (wantsPattern && room < patternLastStepMin && fullEntries > 1)
        {
            --fullEntries;
            room += entryGrowth;
        }

        shape.arpPattern = wantsPattern && room >= patternLastStepMin && room <= 4 * patternStepMax;

        if (shape.arpPattern)
        {
            const auto steps = splitSpans<4> (
                (int) room - patternLastStepMin,
                { patternStepMax, patternStepMax, patternStepMax, patternStepMax - patternLastStepMin }, random);
            shape.arpSpans = { steps[0], steps[1], steps[2], steps[3] + patternLastStepMin };
        }
        else
        {
            const int skippedCap = random.percent (30) ? simpleSpanMax : 0;
            shape.arpSpans =
                splitSpans<4> ((int) room, { skippedCap, simpleSpanMax, simpleSpanMax, simpleSpanMax }, random);
        }

        shape.fullEntries = entryPattern (entryCount, fullEntries, random);
        shape.fullSlots = slotPattern (slotCount, fullSlots, random);

        if (shape.bytes() != zoneBytes)
            throw std::logic_error ("zone shape missed its length");

        return shape;
    }

    void writeZone (RecordWriter zone, const ZoneShape& shape, Random& random, const FactoryContext& context)
    {
        if (zone.size() != shape.bytes())
            throw std::logic_error ("zone writer given " + std::to_string (zone.size()) + " bytes for a " +
                                    std::to_string (shape.bytes()) + "-byte zone");

        zone.randomBytes (0, (std::size_t) ZL::headSize, random, 0, 15);

        for (const auto& values : headValues)
            zone.put (headField (values.number), drawValue (values, random));

        std::size_t at = writeEntries (zone, (std::size_t) ZL::entryCursor + 9, shape, random, context);
        at = writeSlots (zone, at, shape, random);
        at = writeTypedItems (zone, at, shape, random);

        const std::size_t w = at - 1; // the walk's cursor: the last byte of the typed items
        const std::size_t tail = writeArpeggiator (zone, w, shape, random);
        writeTail (zone, tail, shape, random);
    }

} // namespace bankgen
