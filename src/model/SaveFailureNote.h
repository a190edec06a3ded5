#pragma once

#include <juce_core/juce_core.h>

#include "FileProblems.h"

// What an ending without a window to tell it in (a plug-in taken down by its host) could not save,
// kept for the next start on the same home so that the player learns of it there. The note goes
// into the program's folder, or, where that takes no file (the very reason a save fails in a
// read-only home), into the system's temporary folder under a name made from the program
// folder's path.
namespace SaveFailureNote
{
    // Leaves the descriptions of the problems for the next start; false when no place took them.
    bool leave (const juce::Array<FileProblem>& problems);

    // What an earlier ending left, removed as it is taken; empty when there is none.
    juce::String take();

    // The places the note is looked for, in order.
    juce::Array<juce::File> places();
} // namespace SaveFailureNote
