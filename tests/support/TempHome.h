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

// Runs the message loop until condition holds or the time is up; returns whether it held.
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 5000);
