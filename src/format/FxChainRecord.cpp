/*
 * Locates the effect list by searching for its marker, then walks the effects one after another,
 * since each one's parameter count decides where the next starts.
 */
#include "FxChainRecord.h"

#include "FxChainLayout.h"

namespace FL = FxChainLayout;

namespace
{
    // Bytes past the view read as 0 and the marker ends in 20, so it cannot be matched beyond the
    // data.
    int findMarker (const ByteView& record)
    {
        for (int i = 0; i < FL::markerSearchCount; ++i)
        {
            const int at = FL::markerSearchStart + i;
            if (record.byte (at) == FL::markerBytes[0] && record.byte (at + 1) == FL::markerBytes[1] &&
                record.byte (at + 2) == FL::markerBytes[2])
                return at;
        }
        return -1;
    }
} // namespace

FxChainEffects decodeFxChainRecord (const ByteView& record, int recordSize)
{
    FxChainEffects result;
    if (recordSize < FL::minimumRecord)
        return result;

    const int marker = findMarker (record);
    if (marker < 0)
        return result;

    result.hasList = true;
    result.marker = marker;
    result.count = record.read (marker, FL::effectCount);
    result.listStart = marker + FL::effectList;

    int64_t p = result.listStart;
    // A negative count skips the loop: hasList stays true, with no effects and listEnd equal to
    // listStart.
    for (int j = 0; j < result.count; ++j)
    {
        // Three parameters give 8 + 2 x 3 = 14 bytes.
        const int length =
            FL::Effect::fixedSize + FL::Effect::parameterSize * record.read (p, FL::Effect::parameterCount);
        result.effects.push_back ({ (int) p, record.read (p, FL::Effect::presetId), length });
        p += length;
    }
    // A count byte is at most 127 and a length at most 131078: p stays far inside an int.
    result.listEnd = (int) p;
    return result;
}
