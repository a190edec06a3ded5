#pragma once

#include <juce_core/juce_core.h>

// A file of the program that could not be read or written, told to the user in plain words.
struct FileProblem
{
    enum class Kind
    {
        notRead,           // it exists but could not be used: left as it was, defaults used instead
        notWritten,        // a save failed: the previous version, if there was one, is kept
        notLoaded,         // a file the user chose could not be loaded: nothing was taken from it
        folderNotWritable, // the program's folder takes no file: nothing can be saved there
        editsReplaced,     // saved over another instance's changes to the same objects (listed in reason)
        notSavedAtLastEnd, // an earlier ending with no window to tell it in failed to save (reason: what it said)
        setAside,          // not a file of its kind: moved aside unchanged (to setAsideAs), defaults used instead
        partlyRead         // a bank whose other objects are used: reason says which could not be read
    };

    Kind kind;
    juce::File file;
    juce::String reason;
    // For a failed save: whether a previous version stands there (a first save has none).
    bool previousKept = true;
    // For a file set aside: where it is now.
    juce::File setAsideAs = {};

    // A failed save of the file; whether a previous version is kept is read from the disk.
    static FileProblem notWrittenTo (const juce::File& file, const juce::String& reason);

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
    // Records a bank file of which only some objects could be read (once per file); those read
    // are used, and the file may be written once the bank is changed.
    void filePartlyRead (const juce::File& file, const juce::String& whatWasLost);
    void folderNotWritable (const juce::File& folder, const juce::String& reason);
    // What an earlier ending left untold (SaveFailureNote), told with this start's problems.
    void notSavedAtLastEnd (const juce::String& whatItSaid);
    // Records a file that failed its format's check and was moved, unchanged, to movedTo: the
    // name is free again, and the session may write a fresh file under it.
    void fileSetAside (const juce::File& file, const juce::File& movedTo, const juce::String& reason);

    // False for a file that was left unread.
    bool mayWrite (const juce::File& file) const;

    juce::Array<FileProblem> all() const;
    juce::Array<FileProblem> unread() const;
    // What the user is told once the program has started: the files left unread, the files
    // that could not be written while starting and a folder that takes no file.
    juce::Array<FileProblem> atStart() const;

    // All problems' descriptions, one paragraph each.
    static juce::String describe (const juce::Array<FileProblem>& problems);

private:
    mutable juce::CriticalSection lock;
    juce::Array<FileProblem> problems;
    juce::Array<juce::File> untouchable;
};
