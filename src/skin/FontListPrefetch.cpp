/*
 * Hands the font list read to ThreadsAhead and waits for its future on destruction.
 */
#include "FontListPrefetch.h"

#include "../model/ThreadsAhead.h"
#include "ZervaLookAndFeel.h"

FontListPrefetch::FontListPrefetch()
    : reader (ThreadsAhead::start ([] { ZervaLookAndFeel::prepareFontList(); }))
{
}

FontListPrefetch::~FontListPrefetch() { reader.wait(); }
