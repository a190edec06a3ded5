/*
 * Reports file problems through a supplied message function and an error stream. Both tell methods
 * choose a title from the kinds of problem and log the text before showing it, so the stream has
 * it even when no box appears. tellUnwritten also sees that a follow-up action is run or handed
 * on.
 */
#include "FileProblemNotice.h"

#include <algorithm>

#include "../widgets/NoticeBox.h"

FileProblemNotice::ShowMessage FileProblemNotice::messageBoxOver (juce::Component* window)
{
    // The window may be deleted before the returned function is called; the box then gets null
    // rather than a dangling pointer.
    juce::Component::SafePointer<juce::Component> safeWindow (window);
    return [safeWindow] (const juce::String& title, const juce::String& message, std::function<void()> dismissed)
    { NoticeBox::showAsync (title, message, safeWindow.getComponent(), std::move (dismissed)); };
}

FileProblemNotice::FileProblemNotice (ShowMessage showMessage, std::ostream& output)
    : show (std::move (showMessage))
    , errorOutput (output)
{
}

void FileProblemNotice::log (const juce::String& title, const juce::Array<FileProblem>& problems)
{
    errorOutput << "Zerva Controller: " << title << ".\n" << FileProblems::describe (problems) << "\n";
    errorOutput.flush();
}

void FileProblemNotice::tellUnread (const juce::Array<FileProblem>& told)
{
    if (told.isEmpty())
        return;
    // A folder that takes no file comes first: it is why the files in it could not be written,
    // whichever of them the start happened to try first.
    auto problems = told;
    // Stable, so the rest keep their order: notRead, folderNotWritable, setAside becomes
    // folderNotWritable, notRead, setAside.
    std::stable_partition (problems.begin(), problems.end(),
                           [] (const FileProblem& p) { return p.kind == FileProblem::Kind::folderNotWritable; });
    // One problem of another kind, such as folderNotWritable beside a notRead, is enough for
    // startTitle.
    const auto onlyUnread = std::all_of (problems.begin(), problems.end(),
                                         [] (const FileProblem& p)
                                         {
                                             return p.kind == FileProblem::Kind::notRead ||
                                                    p.kind == FileProblem::Kind::setAside ||
                                                    p.kind == FileProblem::Kind::partlyRead;
                                         });
    const auto* title = onlyUnread ? unreadTitle : startTitle;
    log (title, problems);
    show (title, FileProblems::describe (problems), {});
}

bool FileProblemNotice::tellUnwritten (const juce::Array<FileProblem>& problems, bool windowShown,
                                       std::function<void()> afterwards)
{
    const auto anyUnwritten =
        std::any_of (problems.begin(), problems.end(),
                     [] (const FileProblem& p) { return p.kind == FileProblem::Kind::notWritten; });
    const auto* title = anyUnwritten ? unwrittenTitle : editsReplacedTitle;
    if (!problems.isEmpty())
        log (title, problems);

    // With no box to dismiss, nothing else would run afterwards, so it runs here before the
    // return. It may be empty.
    if (problems.isEmpty() || !windowShown)
    {
        if (afterwards)
            afterwards();
        return false;
    }

    // True tells the caller that afterwards now belongs to the message function.
    show (title, FileProblems::describe (problems), std::move (afterwards));
    return true;
}
