#include "MessagePump.h"

#include <juce_events/juce_events.h>

namespace juce
{
    // JUCE's own one-step dispatch, declared as its plug-in wrappers declare it: it is what
    // the message loop runs, and stays available when nested loops are not.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

void runWaitingMessages()
{
    auto* messages = juce::MessageManager::getInstance();
    jassert (messages->isThisTheMessageThread());
    constexpr int mostMessages = 10000;
    for (int delivered = 0; delivered < mostMessages && !messages->hasStopMessageBeenSent(); ++delivered)
        if (!juce::dispatchNextMessageOnSystemQueue (true))
            return;
}
