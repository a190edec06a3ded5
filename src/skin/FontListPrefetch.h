#pragma once

#include <future>

#include <juce_core/juce_core.h>

// Reads the system's font list (ZervaLookAndFeel::prepareFontList) on a thread of its own, so
// that the first text drawn finds it read. Start it while the message thread waits (for the
// window system to show a new window, say): started while the message thread works, the two
// slow each other down. Waits for the thread when it goes.
class FontListPrefetch final
{
public:
    FontListPrefetch();
    ~FontListPrefetch();

private:
    std::future<void> reader;

    JUCE_DECLARE_NON_COPYABLE (FontListPrefetch)
};
