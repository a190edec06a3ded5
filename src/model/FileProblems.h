#pragma once

#include <juce_core/juce_core.h>

// A file of the program that could not be read or written, told to the user in plain words.
struct FileProblem
{
    enum class Kind
    {
        notRead,   // it exists but could not be used: left as it was, defaults used instead
        notWritten // a save failed: the previous version is kept
    };

    Kind kind;
    juce::File file;
    juce::String reason;

    // One paragraph naming the file, what went wrong and what became of it.
    juce::String describe() const;
};

// Every file problem of a session. A file that could not be read is also kept from being
// written for the rest of the session, so that defaults never replace the user's data.
class FileProblems final
{
public:
    // Records a file left unread (once per file) and keeps it from being written.
    void fileNotRead (const juce::File& file, const juce::String& reason);
    void fileNotWritten (const juce::File& file, const juce::String& reason);

    // False for a file that was left unread.
    bool mayWrite (const juce::File& file) const;

    juce::Array<FileProblem> all() const;
    juce::Array<FileProblem> unread() const;

    // All problems' descriptions, one paragraph each.
    static juce::String describe (const juce::Array<FileProblem>& problems);

private:
    mutable juce::CriticalSection lock;
    juce::Array<FileProblem> problems;
    juce::Array<juce::File> untouchable;
};
