/*
 * Fills one FX chain record of a given size in two stages. First a shape is drawn that fits the
 * record: how many effects, which presets, how many parameters each. Then the bytes are written
 * front to back, each writer returning the position where the next one starts, and filler takes up
 * the remainder. All choices come from one random generator, so adding, removing or reordering a
 * draw changes everything drawn after it in that record.
 */
#include "FxChainBuilder.h"

#include "Names.h"
#include "Random.h"

#include "format/FxEffectCodes.h"
#include "format/ProgramLayout.h"

#include <algorithm>
#include <stdexcept>

namespace bankgen
{

    namespace FL = FxChainLayout;
    namespace PL = ProgramLayout;

    namespace
    {
        constexpr int maxParameters = 60;
        constexpr std::size_t parameterEntryText = 16;

        // Lowers the drawn count until the bare effect heads, without parameters, fit the record.
        // It stops at one even if that one does not fit; fitChainShape catches that case.
        int chooseEffectCount (std::size_t recordBytes, Random& random)
        {
            // Most chains hold one to three effects; a few use all eight.
            int wanted = random.percent (85) ? random.between (1, 3) : random.between (4, FL::maxEffects);

            while (wanted > 1 &&
                   FactoryChain::listStart (wanted) + (std::size_t) FL::Effect::fixedSize * (std::size_t) wanted >
                       recordBytes)
                --wanted;

            return wanted;
        }

        void writeHeaderAndMarker (RecordWriter& record, int effects, Random& random)
        {
            // The marker moves with the number of effects: for three it starts at 28 + 4 * 2 = 36.
            const std::size_t markerAt = FactoryChain::markerAt (effects);
            const auto countAt = markerAt + (std::size_t) FL::effectCount.offset;

            // A header byte of 20 could complete a marker ahead of the real one.
            for (auto at = (std::size_t) FL::header; at < markerAt; ++at)
            {
                const int value = random.between (0, 127);
                // A drawn value equal to the marker's third byte is stored one higher, so that
                // value never appears in front of the marker.
                record.u8 (at, value == FL::markerBytes[2] ? value + 1 : value);
            }

            // Set after the random fill, so the fixed 0 stands whatever the loop drew.
            record.put (FL::category, 0);

            for (std::size_t i = 0; i < sizeof (FL::markerBytes); ++i)
                record.u8 (markerAt + i, FL::markerBytes[i]);

            record.randomBytes (markerAt + sizeof (FL::markerBytes), countAt, random, 0, 127);
            record.u8 (countAt, effects);
        }

        // Returns the position after the last parameter. It steps 2 bytes per parameter, and
        // fitChainShape divides by 2, while listEnd() counts with parameterSize; the three must
        // agree or the list outgrows the space checked for it.
        std::size_t writeEffects (RecordWriter& record, const ChainShape& shape, Random& random)
        {
            std::size_t at = FactoryChain::listStart ((int) shape.effects.size());

            for (const auto& effect : shape.effects)
            {
                auto head = record.part (at, (std::size_t) FL::Effect::fixedSize);
                head.put (FL::Effect::presetId, effect.presetId);
                head.u8 (2, 0);
                head.u8 (3, 0);
                head.u8 (4, 1);                        // on
                head.u8 (5, random.between (20, 127)); // mix
                head.put (FL::Effect::parameterCount, effect.parameterCount);
                at += (std::size_t) FL::Effect::fixedSize;

                for (int p = 0; p < effect.parameterCount; ++p, at += 2)
                    record.u16 (at, random.between (0, 1000));
            }

            return at;
        }

        // The chain's parameter names, so that a program's FX rows have something to show.
        std::size_t writeParameterNames (RecordWriter& record, std::size_t at, const ChainShape& shape, Random& random)
        {
            static const char* const words[] = { "Mix",   "Level", "Time",     "Decay", "Rate",
                                                 "Depth", "Tone",  "Feedback", "Drive", "Width" };
            constexpr std::size_t entryBytes = (std::size_t) PL::VptEntry::fixedSize + parameterEntryText;

            // Needs space for the list head and at least one whole entry. Otherwise no list is
            // written, and the unchanged position makes the caller's filler start right after the
            // effects.
            if (record.size() < at + 4 + entryBytes)
                return at;

            const std::size_t room = (record.size() - at - 4) / entryBytes;
            // The smallest of three limits wins: entries that fit, entries the format allows, and
            // a random wish of 2 to 12.
            const int count = (int) std::min<std::size_t> (
                { room, (std::size_t) PL::Vpt::maxEntries, (std::size_t) random.between (2, 12) });

            auto head = record.part (at, (std::size_t) PL::Vpt::firstEntry);
            head.put (PL::Vpt::headWord, PL::Vpt::headValue);
            head.put (PL::Vpt::entryCountWord, count);
            at += (std::size_t) PL::Vpt::firstEntry;

            for (int i = 0; i < count; ++i, at += entryBytes)
            {
                // Entries take the effects in turn: with two effects, entries 0, 1, 2, 3 belong to
                // effects 0, 1, 0, 1.
                const auto& effect = shape.effects[(std::size_t) i % shape.effects.size()];
                // A four-character code with the longest word, Feedback, makes 13 characters and
                // fits the 16-byte field; anything longer is cut below.
                const std::string text = FxEffectCodes::codeFor (effect.presetId) + " " + random.pick (words);
                auto entry = record.part (at, entryBytes);
                entry.put (PL::VptEntry::headWord, 0);
                entry.put (PL::VptEntry::id, i + 1);
                entry.put (PL::VptEntry::value, random.between (0, 127));
                entry.put (PL::VptEntry::textLengthWord, (int) parameterEntryText);
                entry.zeroPaddedText ((std::size_t) PL::VptEntry::text, parameterEntryText,
                                      text.substr (0, parameterEntryText));
            }

            return at;
        }
    } // namespace

    std::size_t ChainShape::listEnd() const
    {
        std::size_t end = FactoryChain::listStart ((int) effects.size());

        for (const auto& effect : effects)
            end += (std::size_t) (FL::Effect::fixedSize + FL::Effect::parameterSize * effect.parameterCount);

        return end;
    }

    // Parameter counts start at 0, so the first listEnd() measures the bare heads and the size
    // check comes before the subtraction that would otherwise wrap.
    ChainShape fitChainShape (std::size_t recordBytes, Random& random)
    {
        ChainShape shape;
        const int count = chooseEffectCount (recordBytes, random);

        for (int i = 0; i < count; ++i)
            shape.effects.push_back ({ random.pick (FxEffectCodes::presetIdsWithCode()), 0 });

        if (shape.listEnd() > recordBytes)
            throw std::logic_error ("FX chain record of " + std::to_string (recordBytes) + " bytes is too small");

        // Parameters take a good part of what is left; the rest is further chain data.
        const std::size_t room = recordBytes - shape.listEnd();
        // Converts a share of the free bytes into a number of 2-byte parameters: 200 free bytes at
        // 50 percent give 200 * 50 / 100 / 2 = 50.
        auto parameters = (int) (room * (std::size_t) random.between (40, 85) / 100 / 2);

        for (auto& effect : shape.effects)
        {
            // Effects draw from the common budget in order, so later ones may get few or none.
            // With 50 to share and draws of 30, 40 and 10, the counts are 30, 20 and 0.
            effect.parameterCount = std::min ({ maxParameters, parameters, random.between (4, maxParameters) });
            parameters -= effect.parameterCount;
        }

        return shape;
    }

    void writeChain (RecordWriter& record, const std::string& name, const ChainShape& shape, Random& random)
    {
        const int effects = (int) shape.effects.size();

        // Checked before any write, because callers may pass a shape that did not come from
        // fitChainShape.
        if (effects < 1 || effects > FL::maxEffects || shape.listEnd() > record.size())
            throw std::logic_error ("FX chain shape does not fit its record");

        record.name (name);
        writeHeaderAndMarker (record, effects, random);

        const std::size_t listEnd = writeEffects (record, shape, random);
        const std::size_t namesEnd = writeParameterNames (record, listEnd, shape, random);
        // Runs to the record's end, so the space left by the effects and names is filled
        // completely.
        record.randomBytes (namesEnd, record.size(), random, 0, 127);
    }

    // The shape comes first because the name is made from the first effect's code; front() is
    // valid since at least one effect is always chosen.
    void buildFxChain (RecordWriter& record, Random& random, const FactoryContext&)
    {
        const auto shape = fitChainShape (record.size(), random);
        writeChain (record, fxChainName (FxEffectCodes::codeFor (shape.effects.front().presetId), random), shape,
                    random);
    }

} // namespace bankgen
