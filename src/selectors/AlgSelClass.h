#pragma once

#include "ObjectBrowser.h"

// The browser of the algorithms.
class AlgSelClass final : public ObjectBrowser
{
public:
    explicit AlgSelClass (MidiCntrState* d)
        : ObjectBrowser (d, ScreenCode::algorithms, "ALGORITHMS")
    {
    }
};
