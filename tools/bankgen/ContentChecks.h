#pragma once

#include "CheckReport.h"
#include "ImageChecks.h"

namespace bankgen
{

    // The record layouts of programs, setups and FX chains, checked on every record of the
    // image, and what the factory data as a whole must cover (categories, layer counts, the one
    // setup with short entry lists, the velocity patterns' empty categories).
    void checkRecordContents (const ParsedImage& parsed, CheckReport& report);

    // Every parameter table row of every program is named, as the viewer names it, by the list
    // of the row's own subsystem: the program's named controllers for Synth, its insert, AUX 1
    // and AUX 2 chains' parameter lists for Prg Insert, Aux 1 and Aux 2.
    void checkParameterNames (const ParsedImage& programs, const ParsedImage& chains, CheckReport& report);

} // namespace bankgen
