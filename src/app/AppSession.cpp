#include "AppSession.h"

#include "DraxonAudioProcessor.h"
#include "FileProblemNotice.h"
#include "MainWindow.h"

namespace
{
    // The pictures decoded ahead, on the start-up picture threads: the first screen is the start-up
    // panel, whose picture covers everything else; every other picture is decoded where it is
    // first drawn.
    std::vector<SkinPrefetch::Source> firstScreenPictures() { return { ZERVA_SKIN_SOURCE (about_picture_png) }; }
} // namespace

AppSession::StartUpWork AppSession::StartUpWork::start()
{
    // The desktop first: making it opens the display and starts a child process (JUCE asks for
    // the desktop's theme), which copies the whole process. Copied while other threads allocate,
    // the child can find an allocator's lock held for ever; copied while they fill memory, it
    // takes many times longer.
    juce::Desktop::getInstance();
    StartUpWork work;
    work.banks = std::make_unique<StartUpBankReads>();
    work.pictures = std::make_unique<SkinPrefetch> (firstScreenPictures());
    return work;
}

AppSession::AppSession (std::ostream& errorOutput, const std::function<void (MainWindow&)>& windowMade,
                        const std::function<void (AppSession&)>& canSave, StartUpWork startUpWork)
{
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    processor = std::make_unique<DraxonAudioProcessor> (std::move (startUpWork.banks));
    // The session writes the files itself, where it can tell the user what could not be written.
    processor->savesFilesWhenDestroyed = false;
    // Made before the window, so that the session can save from then on; its message boxes go
    // over whatever window there is when one is shown.
    notice = std::make_unique<FileProblemNotice> (
        [this] (const juce::String& title, const juce::String& message, std::function<void()> dismissed)
        { FileProblemNotice::messageBoxOver (mainWindow.get()) (title, message, std::move (dismissed)); },
        errorOutput);
    if (canSave)
        canSave (*this);
    mainWindow = std::make_unique<MainWindow> (*processor);
    if (windowMade)
        windowMade (*mainWindow);
    notice->tellUnread (processor->getEngine().getFileProblems().unread());
    // The picture threads end here, after the picture under way at most: whatever they have
    // not reached is decoded where it is first drawn.
    startUpWork.pictures = nullptr;
}

AppSession::~AppSession() { shutDown(); }

bool AppSession::saveFiles (bool windowShown, std::function<void()> afterwards)
{
    if (processor == nullptr)
    {
        if (afterwards)
            afterwards();
        return true;
    }
    const auto problems = processor->getEngine().saveFilesAtShutdown();
    notice->tellUnwritten (
        problems, windowShown && mainWindow != nullptr, afterwards != nullptr ? std::move (afterwards) : [] {});
    return problems.isEmpty();
}

bool AppSession::shutDown()
{
    if (processor == nullptr)
        return true;
    mainWindow = nullptr;
    const bool saved = saveFiles (false);
    // Messages that the window and its screens posted on their way out must find the
    // processor gone only after they have run.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    processor = nullptr;
    notice = nullptr;
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return saved;
}
