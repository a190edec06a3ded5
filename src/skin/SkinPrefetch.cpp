#include "SkinPrefetch.h"

SkinPrefetch::SkinPrefetch (std::vector<Source> toDecode)
    : sources (std::move (toDecode))
{
    decoded.resize (sources.size());
    // The cache starts its purge timer when it takes its first image and stops it when it holds
    // none, with an unguarded check of whether it runs. Starting it here, on the calling thread,
    // and keeping an image in the cache until the other thread has ended leaves that thread
    // nothing to start or stop.
    keepCacheTimerRunning = juce::Image (juce::Image::ARGB, 1, 1, false);
    juce::ImageCache::addImageToCache (keepCacheTimerRunning, (juce::int64) (juce::pointer_sized_int) this);
    // Two threads take the pictures in turn, so that the large ones do not hold up the rest.
    const auto decodeInTurn = [this]
    {
        for (auto i = next++; i < sources.size(); i = next++)
            decoded[i] = skinImage (sources[i].data, sources[i].size);
    };
    for (auto& worker : workers)
        worker = std::thread (decodeInTurn);
}

SkinPrefetch::~SkinPrefetch() { finish(); }

void SkinPrefetch::finish()
{
    for (auto& worker : workers)
        if (worker.joinable())
            worker.join();
    decoded.clear();
    keepCacheTimerRunning = {};
}
