#pragma once

#include "ObjectBrowser.h"

// The browser of the velocity patterns.
class PatVlSelClass final : public ObjectBrowser
{
public:
    explicit PatVlSelClass (MidiCntrState* d)
        : ObjectBrowser (d, ScreenCode::velocityPatterns, "VELOCITY PATTERNS", CategoryValues::built)
    {
    }
};
