#pragma once

#include <memory>
#include <vector>

#include <juce_events/juce_events.h>

#include "PumpMessages.h"
#include "widgets/Screen.h"

// Runs the message loop until a marker posted now has run: every report made before the call
// has arrived by then (a report's message was posted before the marker). True unless the
// deadline passed.
inline bool deliverPendingReports()
{
    auto done = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([done] { *done = true; });
    const auto end = juce::Time::getMillisecondCounterHiRes() + 5000;
    while (!*done && juce::Time::getMillisecondCounterHiRes() < end)
        pumpMessagesFor (1);
    return *done;
}

// A screen's report as the screen would make it: the listener hears it on a later message.
inline void reportLater (ScreenListener& listener, const ScreenEvent& event)
{
    juce::MessageManager::callAsync ([&listener, event] { listener.screenEvent (event); });
}

// Hears one screen's reports as the main editor does, for a test. The screen must outlive it.
class ScreenReports final : public ScreenListener
{
public:
    explicit ScreenReports (Screen& s)
        : screen (s)
    {
        screen.setScreenListener (this);
    }
    ~ScreenReports() override { screen.setScreenListener (nullptr); }

    void screenEvent (const ScreenEvent& event) override { heard.push_back (event); }

    // Lets the reports made so far arrive (they come on later messages, posted before the
    // marker this posts) and hands their words over, oldest first.
    juce::Array<ControlEvent::Word> take()
    {
        deliverPendingReports();
        juce::Array<ControlEvent::Word> words;
        for (const auto& event : heard)
            words.add (event.word);
        lastControl = heard.empty() ? nullptr : heard.back().control;
        heard.clear();
        return words;
    }

    std::vector<ScreenEvent> heard;
    // The control of the last report taken.
    MarvolenCont* lastControl = nullptr;

private:
    Screen& screen;
};
