#pragma once

#include "CheckReport.h"
#include "FactoryBanks.h"

#include <vector>

namespace bankgen
{

    // Reads the finished images back as the program will and checks them against the factory
    // table, the record layouts and the worked examples. Nothing is written unless this passes.
    CheckReport checkFactoryImages (const std::vector<FactoryImage>& images);

} // namespace bankgen
