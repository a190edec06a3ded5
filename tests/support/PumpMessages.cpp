#include "PumpMessages.h"

#include <juce_events/juce_events.h>

namespace juce
{
    // JUCE's own one-step dispatch, declared as its plug-in wrappers declare it: it is what
    // the message loop runs, and stays available when nested loops are not.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

void pumpMessagesFor (int milliseconds)
{
    auto* messages = juce::MessageManager::getInstance();
    jassert (messages->isThisTheMessageThread());
    // On the steady counter: a wait timed by the wall clock lasts as long as any step the
    // system's clock takes back while it runs.
    const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;
    while (!messages->hasStopMessageBeenSent())
    {
        if (!juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
        if (juce::Time::getMillisecondCounterHiRes() >= end)
            break;
    }
}
