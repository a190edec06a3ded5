#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The program's file dialogs: one synchronous chooser in the user's application-data folder,
// which keeps the path chosen last. A test puts the user's answer in `chooser` instead.
class FileMan final
{
public:
    static constexpr int openMode = 98, saveMode = 99;
    // Single arrangement files: 8 when opening, 108 when saving.
    static constexpr int arrangementFile = 8, arrangementFileToSave = 108;

    FileMan() = default;

    // Runs the chooser; true when a file was chosen, which is then kept in chosenPath.
    bool browse (int mode, int fileType, const juce::String& proposedName);

    // The file extension of a file type, with its dot; empty for types this dialog does not know.
    static juce::String extensionFor (int fileType);
    // Where the chooser starts.
    static juce::File startFolder();

    // Answers a browse as the user would: the chosen file, or a default File for a cancel.
    using Chooser = std::function<juce::File (int mode, int fileType, const juce::String& proposedName)>;
    Chooser chooser;

    juce::String chosenPath;

    JUCE_DECLARE_NON_COPYABLE (FileMan)
};
