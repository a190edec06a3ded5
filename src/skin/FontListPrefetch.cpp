#include "FontListPrefetch.h"

#include "../model/ThreadsAhead.h"
#include "ZervaLookAndFeel.h"

FontListPrefetch::FontListPrefetch (std::shared_future<void> after)
    : reader (ThreadsAhead::start (
          [after = std::move (after)]
          {
              if (after.valid())
                  after.wait();
              ZervaLookAndFeel::prepareFontList();
          }))
{
}

FontListPrefetch::~FontListPrefetch() { reader.wait(); }
