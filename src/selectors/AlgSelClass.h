#pragma once

#include "ObjectBrowser.h"

// The browser of the algorithms.
class AlgSelClass final : public ObjectBrowser
{
public:
    AlgSelClass (EngineServices* d, ScreenHistory& s)
        : ObjectBrowser (d, s, ScreenCode::algorithms, "ALGORITHMS")
    {
    }
};
