#include "FontListPrefetch.h"

#include "ZervaLookAndFeel.h"

FontListPrefetch::FontListPrefetch()
    : reader ([] { ZervaLookAndFeel::prepareFontList(); })
{
}

FontListPrefetch::~FontListPrefetch() { reader.join(); }
