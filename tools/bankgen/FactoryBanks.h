#pragma once

#include "FactoryTable.h"

#include <cstdint>
#include <vector>

namespace bankgen
{

    struct FactoryImage
    {
        const FactoryLayout* layout;
        std::vector<std::uint8_t> bytes;
    };

    // Plans every bank (which ids hold records, how large each is), then builds each image.
    // The same bytes on every run.
    std::vector<FactoryImage> buildFactoryImages();

} // namespace bankgen
