#include "AppSession.h"

#include "CloseRequestAtoms.h"
#include "DisplayOutput.h"
#include "DraxonAudioProcessor.h"
#include "FileProblemNotice.h"
#include "MainComp.h"
#include "MainWindow.h"
#include "StrandedInputWake.h"

#include <algorithm>
#include <utility>

#include "../model/BankLoading.h"
#include "../model/MessagePump.h"

namespace
{
    // How long a step of the start waits for the paint it follows (the start-up picture's, the
    // editor's) before it is taken all the same: a window the window system does not show
    // (started minimised) is never painted.
    constexpr int paintFallbackMs = 400;
} // namespace

class AppSession::PaintFallback final : private juce::Timer
{
public:
    PaintFallback (AppSession& s, void (AppSession::*step)())
        : session (s)
        , stepAfterPaint (step)
    {
        startTimer (paintFallbackMs);
    }

private:
    void timerCallback() override
    {
        stopTimer();
        (session.*stepAfterPaint)();
    }

    AppSession& session;
    void (AppSession::*stepAfterPaint)();
};

AppSession::AppSession (std::ostream& errorOutput, const std::function<void (MainWindow&)>& windowMade,
                        const std::function<void (AppSession&)>& canSave)
{
    // Before the display opens, or the window cannot be closed on a server without a window
    // manager.
    makeCloseRequestAtomsKnown();
    // The desktop first, before the session starts any thread: making it opens the display and
    // starts a child process (JUCE asks for the desktop's theme), which copies the whole
    // process. Copied while other threads allocate, the child can find an allocator's lock held
    // for ever.
    juce::Desktop::getInstance();
    if (canSave)
        canSave (*this);
    inputWake = std::make_unique<StrandedInputWake>();
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    // The banks are read from here on, on threads of their own, while the window is made and
    // shows the start-up picture; the processor, made once that picture is painted, waits for
    // whatever is still being read, and the editor's screens then find every bank in place.
    banksBeingRead = std::make_unique<StartUpBankReads>();
    // Its message boxes go over whatever window there is when one is shown.
    notice = std::make_unique<FileProblemNotice> (
        [this] (const juce::String& title, const juce::String& message, std::function<void()> dismissed)
        { FileProblemNotice::messageBoxOver (mainWindow.get()) (title, message, std::move (dismissed)); },
        errorOutput);
    // The window is the session's own: it and with it the cover's message go before the
    // session does.
    mainWindow = std::make_unique<MainWindow> ([this] { buildEditor(); });
    if (windowMade)
        windowMade (*mainWindow);
    paintStartUpPictureOnceShown();
    paintFallback = std::make_unique<PaintFallback> (*this, &AppSession::buildEditor);
}

AppSession::~AppSession() { shutDown(); }

void AppSession::paintStartUpPictureOnceShown()
{
    // The display server shows the window as soon as it is made, unless a window manager takes
    // its time over it; JUCE would paint it only from its next frame tick, and the whole start
    // waits for that paint. The events the window's making read (its exposure, its
    // place) are handled first, so that the paint leaves nothing to paint again.
    inputWake->handleWaitingInput();
    if (closing || !windowIsViewable (*mainWindow))
        return; // painted when the window system shows it, as any window
    paintWindowNow (*mainWindow);
    sendQueuedOutputToDisplay();
}

void AppSession::buildEditor()
{
    if (processor != nullptr || ended || closing || mainWindow == nullptr)
        return;
    // The banks go on being read while the editor is made and painted behind its start-up
    // panel; the editor waits for them once, where it first needs them.
    processor = std::make_unique<DraxonAudioProcessor> (std::move (banksBeingRead),
                                                        DraxonAudioProcessor::BanksIn::whenTheEditorNeedsThem);
    // The session writes the files itself, where it can tell the user what could not be written.
    processor->savesFilesWhenDestroyed = false;
    paintFallback = nullptr;
    // The input that came while the processor was made is handled before the editor is built:
    // a click on the start-up picture is then known to the editor, which opens with the screen
    // that click opens instead of painting the start-up panel first; a close ends the start.
    if (inputWake != nullptr)
        inputWake->handleWaitingInput();
    showEditor();
}

void AppSession::showEditor()
{
    if (editorShown || processor == nullptr || ended || closing || mainWindow == nullptr)
        return;
    editorShown = true;
    mainWindow->showEditor (
        *processor, [this] { finishStartUp(); }, [this] { inputWake->handleWaitingInput(); });
    paintFallback = std::make_unique<PaintFallback> (*this, &AppSession::finishStartUp);
}

void AppSession::finishStartUp()
{
    if (startUpFinished || !editorShown || ended || closing)
        return;
    startUpFinished = true;
    paintFallback = nullptr;
    // The banks are in before the start's files are told, so that theirs are among them.
    if (auto* editor = mainWindow != nullptr ? mainWindow->getMainComp() : nullptr)
        editor->startUpBanksNeeded();
    processor->getEngine().installStartUpBanks();
    // One box tells every file of the start that could not be read.
    notice->tellUnread (processor->getEngine().getFileProblems().atStart());
}

bool AppSession::saveFiles (bool windowShown, std::function<void()> afterwards)
{
    if (processor == nullptr)
    {
        if (afterwards)
            afterwards();
        return true;
    }
    const auto problems = processor->getEngine().saveFilesAtShutdown();
    filesWritten = std::none_of (problems.begin(), problems.end(),
                                 [] (const FileProblem& p) { return p.kind == FileProblem::Kind::notWritten; });
    const bool boxOverWindow = windowShown && mainWindow != nullptr;
    // A close takes the window off the screen before it writes: it comes back for the box.
    if (boxOverWindow && !problems.isEmpty() && !mainWindow->isVisible())
        mainWindow->setVisible (true);
    notice->tellUnwritten (
        problems, boxOverWindow, afterwards != nullptr ? std::move (afterwards) : [] {});
    return problems.isEmpty();
}

void AppSession::close (std::function<void()> quit)
{
    const bool askedBefore = closing;
    closing = true;
    paintFallback = nullptr;
    if (askedBefore || processor == nullptr || mainWindow == nullptr)
    {
        quit();
        return;
    }
    // Not from inside the request: the window system may be calling through the window's peer,
    // which goes as the window leaves the screen.
    juce::MessageManager::callAsync (
        [session = juce::WeakReference<AppSession> (this), quit = std::move (quit)]
        {
            if (session == nullptr)
                return;
            if (session->ended || session->mainWindow == nullptr)
            {
                quit();
                return;
            }
            // Off the screen at once, before the files are written, which a large bank makes
            // take a while.
            session->hideWindowNow();
            session->saveFiles (true, quit);
        });
}

bool AppSession::shutDown()
{
    ended = true;
    paintFallback = nullptr;
    // Off the screen first: a window taken apart while it shows repaints and hands its focus on
    // as each part goes, which costs the end many times what the window system takes to hide it.
    if (mainWindow != nullptr)
        mainWindow->removeFromDesktop();
    mainWindow = nullptr;
    bool saved = true;
    // Ended before its editor was built, the session has read nothing and writes nothing; a
    // close that wrote everything leaves nothing to write.
    if (processor != nullptr)
    {
        if (!filesWritten)
            saved = saveFiles (false);
        // Messages that the window and its screens posted on their way out must find the
        // processor gone only after they have run. After the program's loop has ended none of
        // them runs any more; a session ended with the loop still running (the whole-window
        // tests) runs those that wait now, without waiting for any time.
        runWaitingMessages();
        processor = nullptr;
    }
    notice = nullptr;
    inputWake = nullptr;
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return saved;
}

void AppSession::hideWindowNow()
{
    // Hidden, not taken apart: the files are written next, and the box that tells what could
    // not be written brings the window back. Sent on at once, rather than with the next round
    // trip.
    if (mainWindow != nullptr && mainWindow->isVisible())
    {
        mainWindow->setVisible (false);
        sendQueuedOutputToDisplay();
    }
}
