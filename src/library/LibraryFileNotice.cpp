/*
 * Sends a file problem to one of three outputs: the active capture if there is one, the error
 * output when no primary display exists, and otherwise a message box. The last two share
 * titleFor's title and the problem's own description. A plain static pointer holds the active
 * capture, so captures and calls to show belong on one thread.
 */
#include "LibraryFileNotice.h"

#include <iostream>

#include "../widgets/NoticeBox.h"

namespace LibraryFileNotice
{
    namespace
    {
        ScopedCapture* capture = nullptr;
    } // namespace

    juce::String titleFor (const FileProblem& problem)
    {
        // A kind outside these cases gets the empty title below.
        switch (problem.kind)
        {
            case FileProblem::Kind::notRead: return "A file could not be read";
            case FileProblem::Kind::partlyRead: return "A file could be read only in part";
            case FileProblem::Kind::notLoaded: return "The file could not be loaded";
            case FileProblem::Kind::notWritten: return "The file could not be saved";
            case FileProblem::Kind::folderNotWritable: return "The folder cannot be written";
            case FileProblem::Kind::editsReplaced: return "Changes of another instance were replaced";
            case FileProblem::Kind::notSavedAtLastEnd: return "Changes could not be saved at the last end";
            case FileProblem::Kind::setAside: return "A file was set aside";
        }
        return {};
    }

    void show (const FileProblem& problem)
    {
        if (capture != nullptr)
        {
            capture->told.add (problem);
            return;
        }
        if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        {
            std::cerr << "Zerva Controller: " << titleFor (problem) << ".\n" << problem.describe() << "\n";
            return;
        }
        // Once the command that found the problem has returned: a page being built is then in its
        // window, and the box comes up in front of it.
        juce::MessageManager::callAsync (
            [problem] { NoticeBox::showAsync (titleFor (problem), problem.describe(), nullptr, {}); });
    }

    ScopedCapture::ScopedCapture()
        : previous (capture)
    {
        // Captures nest: with A and then B alive, B receives the problems, and A does again once B
        // ends. They must end in reverse order, or the pointer would be left on a finished one.
        capture = this;
    }

    ScopedCapture::~ScopedCapture() { capture = previous; }
} // namespace LibraryFileNotice
