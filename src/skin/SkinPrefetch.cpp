#include "SkinPrefetch.h"

#include "ZervaLookAndFeel.h"

SkinPrefetch::SkinPrefetch (std::vector<Source> toDecode)
    : sources (std::move (toDecode))
{
    decoded.reserve (sources.size());
    // The cache starts its purge timer when it takes its first image and stops it when it holds
    // none, with an unguarded check of whether it runs. Starting it here, on the calling thread,
    // and keeping an image in the cache until the other thread has ended leaves that thread
    // nothing to start or stop.
    keepCacheTimerRunning = juce::Image (juce::Image::ARGB, 1, 1, false);
    juce::ImageCache::addImageToCache (keepCacheTimerRunning, (juce::int64) (juce::pointer_sized_int) this);
    worker = std::thread (
        [this]
        {
            // Before the pictures: the list is short to read, and the first screen's text needs it
            // as surely as its pictures.
            ZervaLookAndFeel::prepareFontList();
            for (const auto& source : sources)
            {
                if (stopping.load())
                    break;
                decoded.push_back (skinImage (source.data, source.size));
            }
        });
}

SkinPrefetch::~SkinPrefetch()
{
    stopping = true;
    finish();
}

void SkinPrefetch::finish()
{
    if (worker.joinable())
        worker.join();
    decoded.clear();
    keepCacheTimerRunning = {};
}
