#pragma once

#include <optional>

#include <juce_core/juce_core.h>

#include "../format/BankImage.h"

// The factory bank images compiled into the program.
namespace FactoryImages
{
    struct Part
    {
        const void* data = nullptr;
        size_t size = 0;
    };

    // The pieces of a type's factory image, in order (the setup image comes in two);
    // empty for a type without a factory image (samples, FX presets).
    juce::Array<Part> parts (int typeCode);

    // The whole factory image of a type where it lies in the program, when its pieces follow
    // one another in memory (as the build lays them out); a part without data otherwise.
    Part inPlace (int typeCode);

    // The whole factory image of a type as one block.
    juce::MemoryBlock image (int typeCode);

    // Where the records of a type's factory image lie, for ids 1 to idCount, as the build found
    // them when it made the image: what a search of the image finds, without reading the image.
    // Nothing for a type without one, or when it does not fit the image compiled in.
    std::optional<BankImage::Index> index (int typeCode, int idCount);
} // namespace FactoryImages
