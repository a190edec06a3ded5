#pragma once

#include <functional>
#include <ostream>

#include <juce_gui_basics/juce_gui_basics.h>

#include "../model/FileProblems.h"

// Tells the user which of the program's files could not be read at start or written at quit:
// in a message box over the main window and, since the window may already be gone when the
// program ends, on the error output as well.
class FileProblemNotice final
{
public:
    // Shows a message and calls dismissed once the user has read it.
    using ShowMessage =
        std::function<void (const juce::String& title, const juce::String& message, std::function<void()> dismissed)>;

    // A message box over the given window (which must outlive the notice's messages).
    static ShowMessage messageBoxOver (juce::Component* window);

    FileProblemNotice (ShowMessage show, std::ostream& errorOutput);

    // The files left unread at start, and any file or folder found then that cannot be
    // written; nothing happens when there are none.
    void tellUnread (const juce::Array<FileProblem>& problems);

    // The files a save could not write. With a window to show it in, the message box comes up
    // and afterwards runs once it is dismissed (at once when there was nothing to tell); without
    // one, the text goes to the error output only. Returns whether a message box was shown.
    bool tellUnwritten (const juce::Array<FileProblem>& problems, bool windowShown, std::function<void()> afterwards);

    static constexpr const char* unreadTitle = "Some files could not be read";
    static constexpr const char* unwrittenTitle = "Some files could not be saved";
    static constexpr const char* startTitle = "Some files cannot be read or saved";
    static constexpr const char* editsReplacedTitle = "Changes of another instance were replaced";

private:
    void log (const juce::String& title, const juce::Array<FileProblem>& problems);

    ShowMessage show;
    std::ostream& errorOutput;
};
