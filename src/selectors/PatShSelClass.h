#pragma once

#include "ObjectBrowser.h"

// The browser of the shift patterns.
class PatShSelClass final : public ObjectBrowser
{
public:
    PatShSelClass (EngineServices* d, ScreenHistory& s)
        : ObjectBrowser (d, s, ScreenCode::shiftPatterns, "SHIFT PATTERNS")
    {
    }
};
