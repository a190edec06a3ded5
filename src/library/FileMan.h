#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// What a file dialog asks of the user: the kind of dialog, its title, the patterns it offers and
// where it starts (a file there for a save: the proposed name).
struct FileDialogRequest
{
    bool save = false;
    juce::String title;
    juce::String patterns; // joined with ";"
    juce::File start;
};

// The user's side of the file dialogs, so that tests can answer them without a display. Both
// return at once and answer through `done` when the user has answered (at once or later).
class FileDialog
{
public:
    virtual ~FileDialog() = default;
    // The chosen file, or a default File for a cancel.
    virtual void chooseFile (const FileDialogRequest& request, std::function<void (const juce::File&)> done) = 0;
    // Whether an existing file may be replaced (asked for a name the dialog itself never showed):
    // the system's question box unless a dialog answers it itself.
    virtual void confirmReplace (const juce::File& existing, std::function<void (bool replace)> done);
};

// The program's file dialogs for its own file types, and the text search its preset readers use
// to find their chunks. Its owner keeps it while its dialog shows (the system's chooser lives
// in it); it keeps the file chosen last. Dialogs go to the system's chooser unless a FileDialog
// was installed (tests do).
class FileMan final
{
public:
    static constexpr int openMode = 98, saveMode = 99;
    // Single arrangement files: 8 when opening, 108 when saving.
    static constexpr int arrangementFile = 8, arrangementFileToSave = 108;
    static constexpr int libraryFile = 9, libraryFileToSave = 109;
    static constexpr int bankFile = 10, bankFileToSave = 110;
    static constexpr int presetFile = 11, presetFileToSave = 111;

    FileMan();
    ~FileMan();

    // Shows the dialog for the mode (open or save) and file type and returns at once; `done`
    // gets true once a file was chosen, which is then kept in chosenFile and chosenPath, and
    // false for a cancel. A save whose chosen name has no extension (or one of a single
    // character) gets the type's extension, and when a file of that new name exists, the user
    // is asked before it may be replaced. Nothing is called once this FileMan is gone.
    void browse (int mode, int fileType, const juce::String& proposedName, std::function<void (bool chosen)> done);

    // The file extension of a file type, with its dot; empty for types without a row.
    static juce::String extensionFor (int fileType);
    // The dialog title of a file type; empty for types without a row.
    static juce::String titleFor (int fileType);
    // Where the chooser starts: the user's application-data folder.
    static juce::File startFolder();

    // The offset of the text's bytes (each character's low 8 bits) in the data, trying offsets
    // 0 to limit - 1 where the whole text fits inside the data; -1 when not found, and always
    // for a text of fewer than two characters.
    static int findText (const juce::String& text, const juce::MemoryBlock& data, int limit);

    // Answers a browse as the user would: the chosen file, or a default File for a cancel.
    using Chooser = std::function<juce::File (int mode, int fileType, const juce::String& proposedName)>;
    Chooser chooser;

    juce::String title;
    juce::StringArray patterns;
    juce::File chosenFile;
    juce::String chosenPath;

    // Puts a dialog in place of the system's for as long as it lives (tests).
    class ScopedDialog final
    {
    public:
        explicit ScopedDialog (FileDialog& dialog);
        ~ScopedDialog();

    private:
        FileDialog* previous;
        JUCE_DECLARE_NON_COPYABLE (ScopedDialog)
    };

private:
    FileDialog& dialog();
    void askForFile (int mode, int fileType, const juce::String& proposedName,
                     std::function<void (const juce::File&)> done);
    void keep (const juce::File& chosen);

    std::unique_ptr<FileDialog> systemDialog;

    JUCE_DECLARE_WEAK_REFERENCEABLE (FileMan)
    JUCE_DECLARE_NON_COPYABLE (FileMan)
};
