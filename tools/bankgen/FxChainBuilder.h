#pragma once

#include "Bytes.h"
#include "FactoryContext.h"

#include "format/FxChainLayout.h"

#include <cstddef>
#include <string>
#include <vector>

namespace bankgen
{

    class Random;

    // Where the factory chains put their list marker.
    namespace FactoryChain
    {
        // Each effect beyond the first adds four bytes of routing to the chain header.
        constexpr std::size_t markerAt (int effects) { return 28 + 4 * (std::size_t) (effects - 1); }
        constexpr std::size_t listStart (int effects)
        {
            return markerAt (effects) + (std::size_t) FxChainLayout::effectList;
        }
    } // namespace FactoryChain

    struct EffectSlot
    {
        int presetId;
        int parameterCount;
    };

    struct ChainShape
    {
        std::vector<EffectSlot> effects;

        std::size_t listEnd() const; // the position after the last effect
    };

    ChainShape fitChainShape (std::size_t recordBytes, Random& random);

    // Writes name, header, marker, effect list and the further chain data: a list of the chain's
    // parameter names in the program's named-controller format, then filler.
    void writeChain (RecordWriter& record, const std::string& name, const ChainShape& shape, Random& random);

    void buildFxChain (RecordWriter& record, Random& random, const FactoryContext& context);

} // namespace bankgen
