#pragma once

#include "CheckReport.h"
#include "ImageChecks.h"

#include <map>

namespace bankgen
{

    // The facts about particular factory objects that the program's behaviour is described
    // with. Each pinned object (PinnedObjects.cpp) has its facts checked here.
    void checkWorkedExamples (const std::map<int, const ParsedImage*>& imagesByType, CheckReport& report);

} // namespace bankgen
