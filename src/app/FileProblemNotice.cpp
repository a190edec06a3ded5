#include "FileProblemNotice.h"

FileProblemNotice::ShowMessage FileProblemNotice::messageBoxOver (juce::Component* window)
{
    juce::Component::SafePointer<juce::Component> safeWindow (window);
    return [safeWindow] (const juce::String& title, const juce::String& message, std::function<void()> dismissed)
    {
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, message, "OK",
                                                safeWindow.getComponent(),
                                                juce::ModalCallbackFunction::create (
                                                    [dismissed] (int)
                                                    {
                                                        if (dismissed)
                                                            dismissed();
                                                    }));
    };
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

void FileProblemNotice::tellUnread (const juce::Array<FileProblem>& problems)
{
    if (problems.isEmpty())
        return;
    log (unreadTitle, problems);
    show (unreadTitle, FileProblems::describe (problems), {});
}

bool FileProblemNotice::tellUnwritten (const juce::Array<FileProblem>& problems, bool windowShown,
                                       std::function<void()> afterwards)
{
    if (!problems.isEmpty())
        log (unwrittenTitle, problems);

    if (problems.isEmpty() || !windowShown)
    {
        if (afterwards)
            afterwards();
        return false;
    }

    show (unwrittenTitle, FileProblems::describe (problems), std::move (afterwards));
    return true;
}
