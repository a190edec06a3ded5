#include "SkinPrefetch.h"

#include "ZervaLookAndFeel.h"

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
        for (auto i = next++; i < sources.size() && !stopping.load(); i = next++)
            decoded[i] = skinImage (sources[i].data, sources[i].size);
    };
    // The first reads the font list before its pictures: the list is short to read, and the
    // first screen's text needs it as surely as its pictures.
    workers[0] = std::thread (
        [decodeInTurn]
        {
            ZervaLookAndFeel::prepareFontList();
            decodeInTurn();
        });
    workers[1] = std::thread (decodeInTurn);
}

SkinPrefetch::~SkinPrefetch()
{
    stopping = true;
    finish();
}

void SkinPrefetch::finish()
{
    for (auto& worker : workers)
        if (worker.joinable())
            worker.join();
    decoded.clear();
    keepCacheTimerRunning = {};
}
