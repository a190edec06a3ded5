#pragma once

#include "ObjectBrowser.h"

// The browser of the key maps.
class KmpSelClass final : public ObjectBrowser
{
public:
    explicit KmpSelClass (MidiCntrState* d)
        : ObjectBrowser (d, ScreenCode::keyMaps, "KEY MAPS", CategoryValues::built)
    {
    }
};
