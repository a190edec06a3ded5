#pragma once

#include "ObjectBrowser.h"

// The browser of the intonation tables.
class PatInSelClass final : public ObjectBrowser
{
public:
    PatInSelClass (EngineServices* d, ScreenHistory& s)
        : ObjectBrowser (d, s, ScreenCode::intonationTables, "INTONATION TABLES")
    {
    }
};
