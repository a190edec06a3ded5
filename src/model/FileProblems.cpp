/*
 * Collects what went wrong with files and words it for the player. The report methods append to
 * one list under a lock, and the list is handed out as copies, so a caller can go through it while
 * further problems are added. fileNotRead also enters the file among the untouchable ones, which
 * mayWrite consults; the other reports leave writing allowed.
 */
#include "FileProblems.h"

juce::String FileProblem::describe() const
{
    const auto name = "\"" + file.getFullPathName() + "\"";
    if (kind == Kind::notRead)
        return "The file " + name + " could not be read: " + reason +
               ". It is left as it was; until the next start the program works with its own "
               "defaults in its place and does not write over it.";
    if (kind == Kind::setAside)
        return "The file " + name + " could not be used: " + reason + ". It was moved aside, unchanged, to \"" +
               setAsideAs.getFullPathName() +
               "\"; the program works with its own defaults instead and saves a fresh file in its place.";
    if (kind == Kind::partlyRead)
        return "The file " + name + " could be read only in part: " + reason +
               ". The rest of it is used. The file is left as it was unless you change that bank in this "
               "session; even then, the bytes that could not be read are kept in it.";
    if (kind == Kind::notLoaded)
        return "The file " + name + " could not be loaded: " + reason + ". Nothing was taken from it.";
    // Here reason is the subject of the second clause, so it has to name the objects concerned
    // rather than give a cause.
    if (kind == Kind::editsReplaced)
        return "The file " + name + " was also saved by another instance of the program: " + reason +
               " held that instance's changes, now replaced by this session's. Its changes to other objects are kept.";
    // This kind is recorded without a file, so the text leaves the name out and reason carries all
    // the detail.
    if (kind == Kind::notSavedAtLastEnd)
        return "When the program or its plug-in last ended, not every change could be saved:\n\n" + reason;
    if (kind == Kind::folderNotWritable)
        return "The folder " + name + " cannot be written: " + reason +
               ". Changes made in this session cannot be saved there.";
    // What is left is a failed write; a kind without a branch of its own above would get this
    // wording too.
    return "The file " + name + " could not be written: " + reason +
           (previousKept ? ". The previous version of the file is kept." : ".");
}

FileProblem FileProblem::notWrittenTo (const juce::File& file, const juce::String& reason)
{
    // Whether a previous version is kept is judged by the file being there at the moment of the
    // report, so this must be called before anything else creates or removes it.
    return { Kind::notWritten, file, reason, file.existsAsFile() };
}

void FileProblems::fileNotRead (const juce::File& file, const juce::String& reason)
{
    const juce::ScopedLock sl (lock);
    // A file is reported as unread once: a second report is dropped and the first reason stands.
    // The check and both additions share one lock, so two threads cannot both get past it.
    if (untouchable.contains (file))
        return;
    untouchable.add (file);
    problems.add ({ FileProblem::Kind::notRead, file, reason });
}

void FileProblems::fileNotWritten (const juce::File& file, const juce::String& reason)
{
    const juce::ScopedLock sl (lock);
    problems.add (FileProblem::notWrittenTo (file, reason));
}

void FileProblems::fileSetAside (const juce::File& file, const juce::File& movedTo, const juce::String& reason)
{
    const juce::ScopedLock sl (lock);
    FileProblem problem{ FileProblem::Kind::setAside, file, reason };
    problem.setAsideAs = movedTo;
    problems.add (problem);
}

void FileProblems::filePartlyRead (const juce::File& file, const juce::String& whatWasLost)
{
    const juce::ScopedLock sl (lock);
    // One such entry per file: a later report for the same file is dropped, even when it names
    // other losses, so the first has to be complete.
    for (const auto& p : problems)
        if (p.kind == FileProblem::Kind::partlyRead && p.file == file)
            return;
    problems.add ({ FileProblem::Kind::partlyRead, file, whatWasLost });
}

void FileProblems::folderNotWritable (const juce::File& folder, const juce::String& reason)
{
    const juce::ScopedLock sl (lock);
    problems.add ({ FileProblem::Kind::folderNotWritable, folder, reason });
}

void FileProblems::notSavedAtLastEnd (const juce::String& whatItSaid)
{
    const juce::ScopedLock sl (lock);
    problems.add ({ FileProblem::Kind::notSavedAtLastEnd, {}, whatItSaid });
}

juce::Array<FileProblem> FileProblems::atStart() const
{
    const juce::ScopedLock sl (lock);
    return problems;
}

bool FileProblems::mayWrite (const juce::File& file) const
{
    const juce::ScopedLock sl (lock);
    return !untouchable.contains (file);
}

juce::Array<FileProblem> FileProblems::all() const
{
    const juce::ScopedLock sl (lock);
    return problems;
}

juce::Array<FileProblem> FileProblems::unread() const
{
    const juce::ScopedLock sl (lock);
    juce::Array<FileProblem> result;
    // Files read only in part, or moved aside, are left out; these are the files that mayWrite
    // refuses.
    for (const auto& p : problems)
        if (p.kind == FileProblem::Kind::notRead)
            result.add (p);
    return result;
}

juce::String FileProblems::describe (const juce::Array<FileProblem>& list)
{
    juce::StringArray paragraphs;
    for (const auto& p : list)
        paragraphs.add (p.describe());
    // A blank line separates the problems; an empty list gives an empty text.
    return paragraphs.joinIntoString ("\n\n");
}
