#pragma once

#include "ObjectBrowser.h"

// The browser of the songs.
class SngSelClass final : public ObjectBrowser
{
public:
    SngSelClass (EngineServices* d, ScreenHistory& s)
        : ObjectBrowser (d, s, ScreenCode::songs, "SONGS")
    {
    }
};
