#pragma once

#include <vector>

#include "RecordFields.h"

// The effects of one FX chain record, as found by its list marker.
struct FxChainEffects
{
    struct Effect
    {
        int start; // position in the record
        int presetId;
        int length; // 8 + 2 x parameters
    };

    bool hasList = false; // the record is long enough and holds the marker
    int marker = -1;      // where the list marker starts, -1 without one
    int count = 0;        // the signed count byte, as the instrument stored it
    int listStart = 0;
    int listEnd = 0;
    std::vector<Effect> effects;
};

// Finds the effect list in a chain record. recordSize is the store's object size; bytes are
// read from the view with the zero rule (the view may reach past the record).
FxChainEffects decodeFxChainRecord (const ByteView& record, int recordSize);
