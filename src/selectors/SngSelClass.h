#pragma once

#include "ObjectBrowser.h"

// The browser of the songs.
class SngSelClass final : public ObjectBrowser
{
public:
    explicit SngSelClass (MidiCntrState* d)
        : ObjectBrowser (d, ScreenCode::songs, "SONGS")
    {
    }
};
