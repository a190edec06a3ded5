#pragma once

#include "ObjectBrowser.h"

// The browser of the songs.
class SngSelClass final : public ObjectBrowser
{
public:
    SngSelClass (EngineServices* d, ScreenHistory& s)
        : ObjectBrowser (d, s, ScreenCode::songs, "SONGS")
    {
        // The songs' display stands higher and further left than the other browsers'.
        displayHome = { 116, 30 };
    }
};
