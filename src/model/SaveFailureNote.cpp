/*
 * Carries a text note from one run of the program to the next: leave stores it in the first place
 * that accepts it, and take gathers and deletes what it can read. Both walk places(), so a note is
 * found only while its paths stay the same between runs.
 */
#include "SaveFailureNote.h"

#include "FileLocations.h"
#include "SafeFiles.h"
#include "TextFromBytes.h"

namespace SaveFailureNote
{
    juce::Array<juce::File> places()
    {
        // The hash keeps homes in different folders from taking each other's notes out of the
        // shared temporary folder.
        const auto folderKey = juce::String::toHexString (programFolder().getFullPathName().hashCode64());
        return { programFolderFile ("unsaved at last end.txt"),
                 juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getChildFile ("Draxon Zerva unsaved " + folderKey + ".txt") };
    }

    bool leave (const juce::Array<FileProblem>& problems)
    {
        // Nothing to tell counts as success, and a note already waiting stays as it is.
        if (problems.isEmpty())
            return true;
        const auto text = FileProblems::describe (problems).toStdString();
        for (const auto& place : places())
            if (replaceFileContent (place, text.data(), text.size()))
                return true;
        return false;
    }

    juce::String take()
    {
        juce::StringArray notes;
        // Does not stop at the first note: separate endings may have left one in each place.
        for (const auto& place : places())
        {
            // A note over 65536 bytes, or one that cannot be read, is skipped and stays on disk.
            const auto content = readWholeFile (place, smallFileLimit);
            if (content.status != FileReadStatus::ok)
                continue;
            notes.add (textFromBytes (content.bytes.getData(), content.bytes.getSize()).trim());
            place.deleteFile();
        }
        // A blank note would otherwise add a stray separator to the joined text.
        notes.removeEmptyStrings();
        return notes.joinIntoString ("\n\n");
    }
} // namespace SaveFailureNote
