#pragma once

#include <map>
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
        // The parameter ids each FX chain's parameter list names, read back from the built chains,
        // so that a program's parameter table refers only to parameters its chains name.
        std::map<int, std::vector<int>> fxChainParameterIds;
    };

} // namespace bankgen
