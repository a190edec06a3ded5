#pragma once

#include "ObjectBrowser.h"

// The browser of the intonation tables.
class PatInSelClass final : public ObjectBrowser
{
public:
    explicit PatInSelClass (MidiCntrState* d)
        : ObjectBrowser (d, ScreenCode::intonationTables, "INTONATION TABLES")
    {
    }
};
