#include "FactoryImages.h"

#include "../format/ObjTypeCode.h"

// Start and end symbols of each embedded image, from the assembler file the build generates.
#define ZERVA_FACTORY_IMAGE(name)                                                                                      \
    extern "C" const unsigned char zerva_factory_##name##_start[];                                                     \
    extern "C" const unsigned char zerva_factory_##name##_end[];

ZERVA_FACTORY_IMAGE (programs)
ZERVA_FACTORY_IMAGE (setups_a)
ZERVA_FACTORY_IMAGE (setups_b)
ZERVA_FACTORY_IMAGE (fxchains)
ZERVA_FACTORY_IMAGE (keymaps)
ZERVA_FACTORY_IMAGE (inttables)
ZERVA_FACTORY_IMAGE (shiftpatterns)
ZERVA_FACTORY_IMAGE (velpatterns)
ZERVA_FACTORY_IMAGE (arps)
ZERVA_FACTORY_IMAGE (songs)
ZERVA_FACTORY_IMAGE (algorithms)

#undef ZERVA_FACTORY_IMAGE

namespace
{
    FactoryImages::Part partOf (const unsigned char* start, const unsigned char* end)
    {
        return { start, (size_t) (end - start) };
    }
} // namespace

namespace FactoryImages
{
#define ZERVA_PART(name) partOf (zerva_factory_##name##_start, zerva_factory_##name##_end)

    juce::Array<Part> parts (int typeCode)
    {
        switch (typeCode)
        {
            case ObjTypeCode::program: return { ZERVA_PART (programs) };
            case ObjTypeCode::setup: return { ZERVA_PART (setups_a), ZERVA_PART (setups_b) };
            case ObjTypeCode::fxChain: return { ZERVA_PART (fxchains) };
            case ObjTypeCode::keyMap: return { ZERVA_PART (keymaps) };
            case ObjTypeCode::intonationTable: return { ZERVA_PART (inttables) };
            case ObjTypeCode::shiftPattern: return { ZERVA_PART (shiftpatterns) };
            case ObjTypeCode::velocityPattern: return { ZERVA_PART (velpatterns) };
            case ObjTypeCode::arpPreset: return { ZERVA_PART (arps) };
            case ObjTypeCode::song: return { ZERVA_PART (songs) };
            case ObjTypeCode::algorithm: return { ZERVA_PART (algorithms) };
            default: return {};
        }
    }

#undef ZERVA_PART

    Part inPlace (int typeCode)
    {
        const auto pieces = parts (typeCode);
        if (pieces.isEmpty())
            return {};

        Part whole = pieces.getFirst();
        for (int i = 1; i < pieces.size(); ++i)
        {
            if (static_cast<const char*> (whole.data) + whole.size != pieces[i].data)
                return {};
            whole.size += pieces[i].size;
        }
        return whole;
    }

    juce::MemoryBlock image (int typeCode)
    {
        const auto pieces = parts (typeCode);
        size_t total = 0;
        for (const auto& p : pieces)
            total += p.size;

        juce::MemoryBlock block (total, false);
        size_t position = 0;
        for (const auto& p : pieces)
        {
            block.copyFrom (p.data, (int) position, p.size);
            position += p.size;
        }
        return block;
    }
} // namespace FactoryImages
