#pragma once

#include <functional>
#include <future>
#include <memory>
#include <ostream>

#include <juce_gui_basics/juce_gui_basics.h>

#include "../skin/ZervaLookAndFeel.h"

class DraxonAudioProcessor;
class MainWindow;
class FileProblemNotice;
class StrandedInputWake;
class StartUpBankReads;

// One run of the program, from the look and feel to the last save: the processor, the main
// window with its main editor, and the notice of files that could not be read or written. The
// application and the whole-window tests both start and end through it, so that the tests
// see the same order of start-up and shutdown as the user does.
class AppSession final
{
public:
    // The display (see the constructor), the look and feel, then the main window at its place
    // showing the start-up picture, and the reading of the banks begins on other threads. The
    // processor (which takes the banks read) and the main editor are built once that picture
    // has first been painted (or after a short wait, for a window nobody paints),
    // behind it; the notice of files left unread follows the editor's first paint. windowMade
    // runs on the new window before anything is told over it (the start-up benchmark hooks the
    // first paint there). canSave runs as soon as the display is open, before anything else is
    // made: an end that bypasses the message loop (the display lost) can save from then on
    // (before the processor is made, there is nothing to write).
    explicit AppSession (std::ostream& errorOutput, const std::function<void (MainWindow&)>& windowMade = nullptr,
                         const std::function<void (AppSession&)>& canSave = nullptr);
    // Ends as shutDown does when nobody ended the session before.
    ~AppSession();

    // Valid once the editor is built (isRunning).
    DraxonAudioProcessor& getProcessor() const noexcept { return *processor; }
    // Null once the window has gone.
    MainWindow* getWindow() const noexcept { return mainWindow.get(); }
    // The start is over: the editor is built and has been painted, and the files it could not
    // read have been told.
    bool isRunning() const noexcept { return processor != nullptr && editorShown && startUpFinished; }
    // The processor is made: the banks the start reads have been taken, and a close writes the
    // files as after the start.
    bool hasReadItsFiles() const noexcept { return processor != nullptr; }

    // Writes the settings and the changed banks and tells what could not be written: in a
    // message box over the window when windowShown and the window is there (afterwards runs
    // once the user has read it), on the error output in any case; afterwards runs at once
    // when there was nothing to show. True when everything was saved. Before the editor is
    // built there is nothing to write.
    bool saveFiles (bool windowShown, std::function<void()> afterwards = nullptr);

    // The user's close (the window system's close request, the application's quit): the window
    // leaves the screen at once and the files are written once; when something could not be
    // written the window comes back with a box that says so, and quit runs once the user has
    // read it, at once otherwise. Closed before its processor is made, the session has read
    // nothing: it builds nothing more, writes nothing and quits. Asked again while the box
    // waits, it quits at once.
    void close (std::function<void()> quit);

    // The window with its main editor goes first (closing the ports as it goes); then the
    // settings and banks are written, unless a close wrote them all already (what it could not
    // write is tried once more); then the processor, the notice and the look and feel. Returns
    // whether the last save wrote all.
    // Ended before its processor was made, the session builds nothing more and writes nothing.
    bool shutDown();

private:
    class PaintFallback;

    // Takes the window off the screen at once, hidden rather than taken apart.
    void hideWindowNow();

    // Paints the start-up picture at once when the window is already on the screen.
    void paintStartUpPictureOnceShown();
    // Builds the processor, handles the input that came meanwhile, then builds the editor, once:
    // after the start-up picture's first paint, or when the fallback's wait is over.
    void buildEditor();
    void showEditor();
    // Once the editor has first been painted (or after the same short wait): the files that
    // could not be read are told, once.
    void finishStartUp();

    // Declared first so that it outlives every window that draws with it.
    ZervaLookAndFeel lookAndFeel;
    // Input that an X call took into the X library's queue still reaches the window at once.
    std::unique_ptr<StrandedInputWake> inputWake;
    // The banks' reads, from before the window's making until the processor takes them over; ended
    // before the processor was made, the session waits for them here and uses none.
    std::unique_ptr<StartUpBankReads> banksBeingRead;
    std::unique_ptr<DraxonAudioProcessor> processor;
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<FileProblemNotice> notice;
    std::unique_ptr<PaintFallback> paintFallback;
    bool ended = false, closing = false, editorShown = false, startUpFinished = false;
    // Everything was written since the editor was built: the end writes it no second time.
    bool filesWritten = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AppSession)
    JUCE_DECLARE_NON_COPYABLE (AppSession)
};
