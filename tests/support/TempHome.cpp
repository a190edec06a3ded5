/*
 * Swaps the process's HOME for a fresh folder while a TempHome lives, and pumps the message loop
 * for tests that wait. The constructor saves the environment before changing it; the destructor
 * restores it and deletes the folder. The environment is shared by the whole process, so nested
 * objects must end in reverse order.
 */
#include "TempHome.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include <juce_events/juce_events.h>

#include "model/FileLocations.h"
#include "support/PumpMessages.h"

TempHome::TempHome()
{
    // Tests run in parallel processes: a name of this process's own, never a shared one.
    folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                 .getChildFile ("zerva-home-" + juce::Uuid().toString());
    folder.createDirectory();

    previousHome = juce::String (std::getenv ("HOME"));
    if (const char* xdg = std::getenv ("XDG_CONFIG_HOME"))
    {
        hadXdgConfig = true;
        previousXdgConfig = xdg;
    }

    setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    // Left set, this variable would take the place of the .config folder under the new HOME.
    unsetenv ("XDG_CONFIG_HOME");
}

TempHome::~TempHome()
{
    setenv ("HOME", previousHome.toRawUTF8(), 1);
    if (hadXdgConfig)
        setenv ("XDG_CONFIG_HOME", previousXdgConfig.toRawUTF8(), 1);
    folder.deleteRecursively();
}

juce::File TempHome::programFolder() const { return ::programFolder(); }

bool holdsWithin (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    // The condition is tested before the clock, so it gets at least one try even with a timeout of
    // 0.
    while (!condition())
    {
        if (juce::Time::getMillisecondCounter() > deadline)
            return false;
        pumpMessagesFor (5);
    }
    return true;
}

bool pumpUntil (const std::function<bool()>& condition, int timeoutMs, const char* file, int line)
{
    if (holdsWithin (condition, timeoutMs))
        return true;
    ADD_FAILURE_AT (file, line) << "the condition waited for here did not hold within " << timeoutMs << " ms";
    return false;
}

void pumpFor (int milliseconds) { pumpMessagesFor (milliseconds); }
