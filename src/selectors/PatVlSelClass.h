#pragma once

#include "ObjectBrowser.h"

// The browser of the velocity patterns.
class PatVlSelClass final : public ObjectBrowser
{
public:
    PatVlSelClass (EngineServices* d, ScreenHistory& s)
        : ObjectBrowser (d, s, ScreenCode::velocityPatterns, "VELOCITY PATTERNS", CategoryValues::built)
    {
    }
};
