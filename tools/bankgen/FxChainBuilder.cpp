#include "FxChainBuilder.h"

#include "FxPresetCodes.h"
#include "Names.h"
#include "ProgramLayout.h"
#include "Random.h"

#include <algorithm>
#include <stdexcept>

namespace bankgen
{

    namespace FL = FxChainLayout;

    namespace
    {
        constexpr int maxParameters = 60;
        constexpr std::size_t parameterEntryText = 16;

        int chooseEffectCount (std::size_t recordBytes, Random& random)
        {
            // Most chains hold one to three effects; a few use all eight.
            int wanted = random.percent (85) ? random.between (1, 3) : random.between (4, FL::maxEffects);

            while (wanted > 1 && FL::listStart (wanted) + FL::effectHeadBytes * (std::size_t) wanted > recordBytes)
                --wanted;

            return wanted;
        }

        void writeHeaderAndMarker (RecordWriter& record, int effects, Random& random)
        {
            const std::size_t markerAt = FL::markerAt (effects);

            // A header byte of 20 could complete a marker ahead of the real one.
            for (std::size_t at = FL::header; at < markerAt; ++at)
            {
                const int value = random.between (0, 127);
                record.u8 (at, value == FL::marker[2] ? value + 1 : value);
            }

            record.u8 (FL::category, 0);

            for (std::size_t i = 0; i < sizeof (FL::marker); ++i)
                record.u8 (markerAt + i, FL::marker[i]);

            record.randomBytes (markerAt + sizeof (FL::marker), markerAt + FL::countAfterMarker, random, 0, 127);
            record.u8 (markerAt + FL::countAfterMarker, effects);
        }

        std::size_t writeEffects (RecordWriter& record, const ChainShape& shape, Random& random)
        {
            std::size_t at = FL::listStart ((int) shape.effects.size());

            for (const auto& effect : shape.effects)
            {
                record.u16 (at, effect.presetId);
                record.u8 (at + 2, 0);
                record.u8 (at + 3, 0);
                record.u8 (at + 4, 1);                        // on
                record.u8 (at + 5, random.between (20, 127)); // mix
                record.u16 (at + 6, effect.parameterCount);
                at += FL::effectHeadBytes;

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
            constexpr std::size_t entryBytes = 8 + parameterEntryText;

            if (record.size() < at + 4 + entryBytes)
                return at;

            const std::size_t room = (record.size() - at - 4) / entryBytes;
            const int count = (int) std::min<std::size_t> (
                { room, (std::size_t) ProgramLayout::maxNamedControllers, (std::size_t) random.between (2, 12) });

            record.u16 (at, ProgramLayout::controllerListHead);
            record.u16 (at + 2, count);
            at += 4;

            for (int i = 0; i < count; ++i, at += entryBytes)
            {
                const auto& effect = shape.effects[(std::size_t) i % shape.effects.size()];
                const std::string text = effectCode (effect.presetId) + " " + random.pick (words);
                record.u16 (at, 0);
                record.u16 (at + 2, i + 1);
                record.u16 (at + 4, random.between (0, 127));
                record.u16 (at + 6, (int) parameterEntryText);
                record.zeroPaddedText (at + 8, parameterEntryText, text.substr (0, parameterEntryText));
            }

            return at;
        }
    } // namespace

    std::size_t ChainShape::listEnd() const
    {
        std::size_t end = FL::listStart ((int) effects.size());

        for (const auto& effect : effects)
            end += FL::effectHeadBytes + 2 * (std::size_t) effect.parameterCount;

        return end;
    }

    ChainShape fitChainShape (std::size_t recordBytes, Random& random)
    {
        ChainShape shape;
        const int count = chooseEffectCount (recordBytes, random);

        for (int i = 0; i < count; ++i)
            shape.effects.push_back ({ random.pick (presetIdsWithCode()), 0 });

        if (shape.listEnd() > recordBytes)
            throw std::logic_error ("FX chain record of " + std::to_string (recordBytes) + " bytes is too small");

        // Parameters take a good part of what is left; the rest is further chain data.
        const std::size_t room = recordBytes - shape.listEnd();
        auto parameters = (int) (room * (std::size_t) random.between (40, 85) / 100 / 2);

        for (auto& effect : shape.effects)
        {
            effect.parameterCount = std::min ({ maxParameters, parameters, random.between (4, maxParameters) });
            parameters -= effect.parameterCount;
        }

        return shape;
    }

    void writeChain (RecordWriter& record, const std::string& name, const ChainShape& shape, Random& random)
    {
        const int effects = (int) shape.effects.size();

        if (effects < 1 || effects > FL::maxEffects || shape.listEnd() > record.size())
            throw std::logic_error ("FX chain shape does not fit its record");

        record.name (name);
        writeHeaderAndMarker (record, effects, random);

        const std::size_t listEnd = writeEffects (record, shape, random);
        const std::size_t namesEnd = writeParameterNames (record, listEnd, shape, random);
        record.randomBytes (namesEnd, record.size(), random, 0, 127);
    }

    void buildFxChain (RecordWriter& record, Random& random, const FactoryContext&)
    {
        const auto shape = fitChainShape (record.size(), random);
        writeChain (record, fxChainName (effectCode (shape.effects.front().presetId), random), shape, random);
    }

} // namespace bankgen
