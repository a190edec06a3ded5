#pragma once

#include <juce_core/juce_core.h>

// Points HOME at a fresh temporary folder for the lifetime of the object, so that the
// program folder "Draxon Zerva" and every file in it belong to the test alone.
class TempHome final
{
public:
    TempHome();
    ~TempHome();

    juce::File home() const { return folder; }

    // The program folder inside this home (not created).
    juce::File programFolder() const;

private:
    juce::File folder;
    juce::String previousHome;
    juce::String previousXdgConfig;
    bool hadXdgConfig = false;
};

// Runs the message loop until condition holds; returns whether it held. A wait whose time runs
// out fails the test that waited, at the place of the call, so that no test goes on from a
// state it only waited for. (The place defaults to the caller's.)
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 5000, const char* file = __builtin_FILE(),
                int line = __builtin_LINE());

// Whether condition comes to hold within the time, with no failure when it does not: for a check
// that something does not happen, or a wait that may rightly end without it.
bool holdsWithin (const std::function<bool()>& condition, int timeoutMs);

// Lets timers, change messages and posted calls run for a while.
void pumpFor (int milliseconds);
