#pragma once

#include <juce_core/juce_core.h>

#include "FileProblems.h"

// A file of the program's own that is not what its format says it should be (cut short,
// overwritten, another program's file) is never written over: it is moved aside under a name
// of its own, so that the player still has its bytes, and the program starts afresh in its place.

// The name a file is set aside under: "name unreadable.ext" for the first attempt (1), then
// "name unreadable 2.ext" and so on, in the same folder.
juce::File setAsideName (const juce::File& file, int attempt);

// Moves the file to the first of those names that is free, with a rename that never replaces
// another file (an earlier set-aside file stays as it is). Returns where it went; on failure,
// a file that does not exist and why in plain words.
struct SetAside
{
    juce::File movedTo;
    juce::String error;

    bool done() const noexcept { return error.isEmpty(); }
};
SetAside setFileAside (const juce::File& file);

// Sets aside a file that failed its format's check for reason, and records it for the player.
// When it cannot be moved it stays where it is, untouched, and is kept from being written for
// the session. Returns whether the file's name is free for a fresh file.
bool setAsideAndRecord (FileProblems& problems, const juce::File& file, const juce::String& reason);
