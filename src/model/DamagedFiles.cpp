/*
 * Moves a damaged file out of the way and reports the outcome. setAsideAndRecord lets setFileAside
 * try the names from setAsideName in turn, then enters either the new place or the failure in
 * FileProblems.
 */
#include "DamagedFiles.h"

#include <cerrno>
#include <cstring>

#include "FileSystemCalls.h"

namespace
{
    // Beyond this many set-aside copies something keeps damaging the file: the next one stays.
    constexpr int mostSetAsideCopies = 999;
} // namespace

juce::File setAsideName (const juce::File& file, int attempt)
{
    auto name = file.getFileNameWithoutExtension() + " unreadable";
    if (attempt > 1)
        name << " " << attempt;
    return file.getSiblingFile (name + file.getFileExtension());
}

SetAside setFileAside (const juce::File& file)
{
    auto& calls = FileSystemCalls::current();
    for (int attempt = 1; attempt <= mostSetAsideCopies; ++attempt)
    {
        const auto target = setAsideName (file, attempt);
        if (calls.renameNoReplace (file.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0)
            return { target, {} };
        // Only a taken name leads to the next attempt; another error ends the search at once. The
        // system's text is lowercased because setAsideAndRecord puts it in the middle of a
        // sentence.
        if (errno != EEXIST)
            return { {}, juce::String (std::strerror (errno)).toLowerCase() };
    }
    return { {}, "every name it could be moved to is taken" };
}

bool setAsideAndRecord (FileProblems& problems, const juce::File& file, const juce::String& reason)
{
    const auto moved = setFileAside (file);
    if (moved.done())
    {
        problems.fileSetAside (file, moved.movedTo, reason);
        return true;
    }
    // fileNotRead also makes mayWrite refuse this file, which setting it aside does not.
    problems.fileNotRead (file, reason + ", and it could not be moved aside (" + moved.error + ")");
    return false;
}
