#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../model/FileProblems.h"

// Tells the player at once, in a message box, about a file a command could not read or save:
// the file, why, and what became of it. The box comes up over every other window, the library
// manager's own included; without a display the text goes to the error output.
namespace LibraryFileNotice
{
    juce::String titleFor (const FileProblem& problem);
    void show (const FileProblem& problem);

    // Keeps what would be shown instead of showing it, for its lifetime (headless tests).
    class ScopedCapture final
    {
    public:
        ScopedCapture();
        ~ScopedCapture();

        juce::Array<FileProblem> told;

    private:
        ScopedCapture* previous;
        JUCE_DECLARE_NON_COPYABLE (ScopedCapture)
    };
} // namespace LibraryFileNotice
