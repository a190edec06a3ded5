#pragma once

#include <vector>

namespace bankgen
{

    // What one bank's objects may refer to in another: programs name the FX chains of their
    // mixer slots and key maps, setup zones name programs. Only ids that hold a record are listed.
    struct FactoryContext
    {
        std::vector<int> programIds;
        std::vector<int> fxChainIds;
        std::vector<int> keyMapIds;
    };

} // namespace bankgen
