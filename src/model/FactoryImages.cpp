/*
 * Finds the bank images and indexes linked into the program by their type code. One table holds
 * the pieces and the index of each type; parts reads the pieces from it, and index, inPlace and
 * image work from what parts returns. Only image copies the bytes; parts and inPlace point at them
 * where they lie.
 */
#include "FactoryImages.h"

#include "../format/ObjTypeCode.h"

#include <array>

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
ZERVA_FACTORY_IMAGE (index_programs)
ZERVA_FACTORY_IMAGE (index_setups)
ZERVA_FACTORY_IMAGE (index_fxchains)
ZERVA_FACTORY_IMAGE (index_keymaps)
ZERVA_FACTORY_IMAGE (index_inttables)
ZERVA_FACTORY_IMAGE (index_shiftpatterns)
ZERVA_FACTORY_IMAGE (index_velpatterns)
ZERVA_FACTORY_IMAGE (index_arps)
ZERVA_FACTORY_IMAGE (index_songs)
ZERVA_FACTORY_IMAGE (index_algorithms)

#undef ZERVA_FACTORY_IMAGE

namespace
{
    // The end symbol marks the address just past the last byte, so the difference of the two is
    // the size, and the byte at end is not part of the image.
    FactoryImages::Part partOf (const unsigned char* start, const unsigned char* end)
    {
        return { start, (size_t) (end - start) };
    }

    // What the program holds of one type: its image, in up to two pieces, and the index of the
    // image that the build made with it.
    struct Embedded
    {
        int typeCode;
        // A type with a single piece leaves the second Part at its defaults, with null data, which
        // parts skips.
        std::array<FactoryImages::Part, 2> pieces;
        FactoryImages::Part index;
    };

#define ZERVA_PART(name) partOf (zerva_factory_##name##_start, zerva_factory_##name##_end)

    const Embedded* embeddedFor (int typeCode)
    {
        // Filled once, at the first call, with C++ making other threads wait until it is done.
        // Being static, it keeps the returned pointers valid after the function ends.
        static const Embedded embedded[] = {
            { ObjTypeCode::program, { ZERVA_PART (programs) }, ZERVA_PART (index_programs) },
            { ObjTypeCode::setup, { ZERVA_PART (setups_a), ZERVA_PART (setups_b) }, ZERVA_PART (index_setups) },
            { ObjTypeCode::fxChain, { ZERVA_PART (fxchains) }, ZERVA_PART (index_fxchains) },
            { ObjTypeCode::keyMap, { ZERVA_PART (keymaps) }, ZERVA_PART (index_keymaps) },
            { ObjTypeCode::intonationTable, { ZERVA_PART (inttables) }, ZERVA_PART (index_inttables) },
            { ObjTypeCode::shiftPattern, { ZERVA_PART (shiftpatterns) }, ZERVA_PART (index_shiftpatterns) },
            { ObjTypeCode::velocityPattern, { ZERVA_PART (velpatterns) }, ZERVA_PART (index_velpatterns) },
            { ObjTypeCode::arpPreset, { ZERVA_PART (arps) }, ZERVA_PART (index_arps) },
            { ObjTypeCode::song, { ZERVA_PART (songs) }, ZERVA_PART (index_songs) },
            { ObjTypeCode::algorithm, { ZERVA_PART (algorithms) }, ZERVA_PART (index_algorithms) },
        };
        for (const auto& e : embedded)
            if (e.typeCode == typeCode)
                return &e;
        return nullptr;
    }

#undef ZERVA_PART
} // namespace

namespace FactoryImages
{
    juce::Array<Part> parts (int typeCode)
    {
        juce::Array<Part> result;
        if (const auto* embedded = embeddedFor (typeCode))
            for (const auto& piece : embedded->pieces)
                if (piece.data != nullptr)
                    result.add (piece);
        return result;
    }

    std::optional<BankImage::Index> index (int typeCode, int idCount)
    {
        const auto* embedded = embeddedFor (typeCode);
        if (embedded == nullptr)
            return std::nullopt;
        // The index covers the pieces joined together, so it is checked against their summed size:
        // pieces of 100 and 50 bytes make an image of 150. When decodeIndex refuses, the caller
        // gets nothing rather than a partly filled result.
        size_t imageSize = 0;
        for (const auto& piece : parts (typeCode))
            imageSize += piece.size;
        BankImage::Index result;
        if (!BankImage::decodeIndex (static_cast<const uint8_t*> (embedded->index.data), embedded->index.size,
                                     imageSize, idCount, result))
            return std::nullopt;
        return result;
    }

    Part inPlace (int typeCode)
    {
        const auto pieces = parts (typeCode);
        if (pieces.isEmpty())
            return {};

        Part whole = pieces.getFirst();
        for (int i = 1; i < pieces.size(); ++i)
        {
            // Each piece must begin exactly where the ones before it end: a first piece of 400
            // bytes at address 1000 needs the second at 1400. With a gap, one pointer and size
            // would cover foreign bytes, so an empty part is returned instead.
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

        // The block starts uninitialised, which is enough because its size is the sum of the
        // pieces and the loop below fills it without gaps. A type without an image gives an empty
        // block.
        juce::MemoryBlock block (total, false);
        size_t position = 0;
        for (const auto& p : pieces)
        {
            block.copyFrom (p.data, (int) position, p.size);
            // With pieces of 100 and 50 bytes, the second is copied to offset 100.
            position += p.size;
        }
        return block;
    }
} // namespace FactoryImages
