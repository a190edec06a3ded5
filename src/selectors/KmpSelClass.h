#pragma once

#include "ObjectBrowser.h"

// The browser of the key maps.
class KmpSelClass final : public ObjectBrowser
{
public:
    KmpSelClass (EngineServices* d, ScreenHistory& s)
        : ObjectBrowser (d, s, ScreenCode::keyMaps, "KEY MAPS", CategoryValues::built)
    {
    }
};
