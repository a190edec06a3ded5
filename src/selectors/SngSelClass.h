#pragma once

#include "ObjectBrowser.h"

// The browser of the songs.
class SngSelClass final : public ObjectBrowser
{
public:
    SngSelClass (MidiCntrState* d, ScreenHistory& s)
        : ObjectBrowser (d, s, ScreenCode::songs, "SONGS")
    {
    }
};
