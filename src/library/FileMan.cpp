#include "FileMan.h"

juce::String FileMan::extensionFor (int fileType)
{
    switch (fileType)
    {
        case arrangementFile:
        case arrangementFileToSave: return ".zervaarr";
        default: return {};
    }
}

juce::File FileMan::startFolder() { return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory); }

bool FileMan::browse (int mode, int fileType, const juce::String& proposedName)
{
    const auto extension = extensionFor (fileType);
    juce::File chosen;
    if (chooser != nullptr)
    {
        chosen = chooser (mode, fileType, proposedName);
    }
    else
    {
#if JUCE_MODAL_LOOPS_PERMITTED
        const auto start =
            proposedName.isNotEmpty() ? startFolder().getChildFile (proposedName + extension) : startFolder();
        juce::FileChooser dialog (mode == saveMode ? "Save" : "Open", start, "*" + extension);
        const bool ok = mode == saveMode ? dialog.browseForFileToSave (true) : dialog.browseForFileToOpen();
        if (ok)
            chosen = dialog.getResult();
#endif
    }
    if (chosen == juce::File())
        return false;
    // A name typed without the extension gets it, so the file is found again by its type.
    if (mode == saveMode && extension.isNotEmpty() && !chosen.hasFileExtension (extension))
        chosen = chosen.withFileExtension (extension);
    chosenPath = chosen.getFullPathName();
    return true;
}
