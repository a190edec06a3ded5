#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "SkinImage.h"

// Decodes skin images on two threads of its own into the shared image cache, while start-up does
// other work (making the window), so that the first screen finds them decoded. An image that is
// asked for before its turn comes is simply decoded where it is asked for, as without this.
// One thread reads the system's font list first (ZervaLookAndFeel::prepareFontList), which the
// first text drawn needs as much as the pictures.
class SkinPrefetch final
{
public:
    struct Source
    {
        const char* data;
        int size;
    };

    // Decodes in the order given: put the images needed last first, since those needed early
    // are asked for before the thread can reach them.
    explicit SkinPrefetch (std::vector<Source> sources);

    // Waits only for the pictures under way: the rest are decoded where first asked for, so that
    // whoever ends the prefetch (start-up, once the editor is built) waits for one picture a
    // thread at most.
    ~SkinPrefetch();

    // Waits for the threads to decode every picture. The decoded images stay referenced until
    // then, so that the cache cannot drop them as unused before the screens take them.
    void finish();

private:
    std::vector<Source> sources;
    std::vector<juce::Image> decoded;
    juce::Image keepCacheTimerRunning;
    std::atomic<size_t> next{ 0 };
    std::atomic<bool> stopping{ false };
    std::thread workers[2];

    JUCE_DECLARE_NON_COPYABLE (SkinPrefetch)
};

#define ZERVA_SKIN_SOURCE(name)                                                                                        \
    SkinPrefetch::Source { SkinImages::name, SkinImages::name##Size }
