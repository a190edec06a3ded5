#pragma once

#include "CheckReport.h"
#include "ImageChecks.h"

namespace bankgen
{

    // The record layouts of programs, setups and FX chains, checked on every record of the
    // image, and what the factory data as a whole must cover (categories, layer counts, the one
    // setup with short entry lists, the velocity patterns' empty categories).
    void checkRecordContents (const ParsedImage& parsed, CheckReport& report);

} // namespace bankgen
