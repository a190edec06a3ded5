#pragma once

#include "ObjectBrowser.h"

// The browser of the shift patterns.
class PatShSelClass final : public ObjectBrowser
{
public:
    explicit PatShSelClass (MidiCntrState* d)
        : ObjectBrowser (d, ScreenCode::shiftPatterns, "SHIFT PATTERNS")
    {
    }
};
