#include "MainCompIncludes.h"
#include "../library/LibraryFileNotice.h"

ScreenStage MainComp::stage() const
{
    return { { 16, 64, getWidth() - 32, getHeight() - 64 }, getLocalBounds(), selectorBottom() };
}

void MainComp::openScreen (int screenCode, const ScreenArgs& args) { switchScreen (screenCode, true, args); }

void MainComp::closeScreen (int screenCode, const ScreenArgs& args) { switchScreen (screenCode, false, args); }

void MainComp::startUpBanksNeeded()
{
    auto& engine = audioProcessor.getEngine();
    if (!engine.installStartUpBanks())
        return;
    engine.sendIdentityRequest();
    updateChannelControls();
}

void MainComp::switchScreen (int screenCode, bool show, const ScreenArgs& args)
{
    auto close = [this, &args] (int code)
    {
        auto* screen = host.find (code);
        host.setOpen (code, false);
        if (screen != nullptr)
            screen->closeScreen();
        afterClosing (code, args);
    };

    // The program editor is one screen to its callers: the kind of the channel's program picks
    // the editor that opens, and closing closes whichever is open, the organ editor first.
    if (screenCode == ScreenCode::programEditor || screenCode == ScreenCode::organProgramEditor)
    {
        if (!show)
        {
            for (const int code : { ScreenCode::organProgramEditor, ScreenCode::programEditor })
                if (isOpen (code) && host.find (code) != nullptr)
                    close (code);
            return;
        }
        screenCode = ProgramEditorBase::isOrganProgram (audioProcessor.getEngine(), args.channel)
                         ? ScreenCode::organProgramEditor
                         : ScreenCode::programEditor;
    }

    if (show)
    {
        if (screenCode != ScreenCode::about)
            startUpBanksNeeded();
        beforeOpening (screenCode, args);
        auto& screen = host.make (screenCode, args);
        host.setOpen (screenCode, true);
        screen.openScreen (args, stage());
        afterOpening (screenCode, args);
        return;
    }
    close (screenCode);
}

// What opening a screen does to the others, before it opens.
void MainComp::beforeOpening (int screenCode, const ScreenArgs& args)
{
    switch (screenCode)
    {
        case ScreenCode::fxChains:
            // Opened from a program editor (mode 1), the editors only step aside: their open marks
            // stay, and they come back on close.
            if (args.mode == 1)
            {
                if (isOpen (ScreenCode::programEditor) && screen<ProgramEdit>() != nullptr)
                    closeOneEditor (*screen<ProgramEdit>(), false);
                if (isOpen (ScreenCode::organProgramEditor) && screen<ProgramVuxEdit>() != nullptr)
                    closeOneEditor (*screen<ProgramVuxEdit>(), false);
            }
            break;
        case ScreenCode::fxEditPopup:
            // Over the FX chain selector it was opened from, which steps aside and no longer
            // counts as open: the popup's CLOSE closes it for good.
            if (auto* selector = host.find<FxcSelClass> (ScreenCode::fxChains);
                selector != nullptr && isOpen (ScreenCode::fxChains))
            {
                host.setOpen (ScreenCode::fxChains, false);
                selector->stepAside();
            }
            break;
        case ScreenCode::midiSetup:
            // A new panel each time, with the ports as they are now.
            host.take (ScreenCode::midiSetup);
            break;
        case ScreenCode::zoneCopy:
            // The setup editor steps aside as it does on close, but stays marked open: it comes
            // back when the panel closes.
            if (auto* editor = screen<SetupEdit>())
                editor->closeScreen();
            break;
        case ScreenCode::layerCopy:
            // The program editor steps aside on the page the panel was opened from, and comes
            // back there when it closes.
            if (auto* editor = screen<ProgramEdit>())
                editor->stepAsideForPanel();
            break;
        case ScreenCode::mixer:
        case ScreenCode::controllers: closeProgramEditorsForPanel(); break;
        case ScreenCode::programSelector:
            // In Program mode the mixer shows as a band above the selector.
            if (audioProcessor.cachedPlayingMode == 1)
            {
                host.setOpen (ScreenCode::mixer, true);
                screen<ChMixerComp>()->showAsBand (stage());
            }
            break;
        case ScreenCode::setupSelector: closeScreen (ScreenCode::mixer); break;
        case ScreenCode::programEditor:
        case ScreenCode::organProgramEditor:
            // The selector gives way, and the program window with it.
            if (screen<iPrgSelClass>() != nullptr)
                closeScreen (ScreenCode::programSelector);
            break;
        default: break;
    }
}

// ... and once it is open.
void MainComp::afterOpening (int screenCode, const ScreenArgs& args)
{
    switch (screenCode)
    {
        case ScreenCode::fxEditPopup: getSession().screens.record (ScreenCode::fxEditPopup); break;
        case ScreenCode::midiSetup: audioProcessor.getEngine().sendIdentityRequest(); break;
        case ScreenCode::mixer: refreshMixerPrograms(); break;
        case ScreenCode::programSelector:
            // The program window follows the selector it stands for.
            if (isOpen (ScreenCode::programWindow))
                openScreen (ScreenCode::programWindow, args);
            keepKeyStripInFront();
            break;
        case ScreenCode::programWindow: keepKeyStripInFront(); break;
        default: break;
    }
}

// What closing a screen does to the others, once it is closed.
void MainComp::afterClosing (int screenCode, const ScreenArgs& args)
{
    const int previous = getSession().screens.previous;
    auto& engine = audioProcessor.getEngine();
    switch (screenCode)
    {
        case ScreenCode::songs:
        case ScreenCode::algorithms:
        case ScreenCode::keyMaps:
        case ScreenCode::intonationTables:
        case ScreenCode::shiftPatterns:
        case ScreenCode::velocityPatterns:
            // Once the browser was laid out again both screen codes are its own: bringing back
            // the "previous" screen would show the browser that is being hidden.
            if (previous != screenCode)
                layoutBrowsers (previous);
            break;
        case ScreenCode::fxChains:
        {
            const bool built = screen<FxcSelClass>() != nullptr;
            // Its own CLOSE may be the caller.
            if (built)
                retireScreen (ScreenCode::fxChains);
            // Closed back to the program editors it was opened from (mode 1), or to the previous
            // screen.
            if (args.mode == 1)
            {
                if (isOpen (ScreenCode::programEditor) && screen<ProgramEdit>() != nullptr)
                    screen<ProgramEdit>()->open (args.channel, contentArea());
                if (isOpen (ScreenCode::organProgramEditor) && screen<ProgramVuxEdit>() != nullptr)
                    screen<ProgramVuxEdit>()->open (args.channel, contentArea());
            }
            else if (built)
            {
                layoutBrowsers (previous);
            }
            break;
        }
        case ScreenCode::fxEditPopup:
            if (screen<FxEditClass>() != nullptr)
                layoutBrowsers (previous);
            break;
        case ScreenCode::midiSetup:
            if (screen<MIDI_Setup>() == nullptr)
                break;
            // Another instance's choice of the same port, replaced by this one's, is told.
            if (const auto replaced = audioProcessor.getEngine().loadOrSavePorts (1);
                replaced && replaced->kind == FileProblem::Kind::editsReplaced)
                LibraryFileNotice::show (*replaced);
            // The window may be calling from its own button: it goes when that call has returned.
            retireScreen (ScreenCode::midiSetup);
            break;
        case ScreenCode::receiveWindow:
            // CLOSE's report may still be on its way out of the window.
            retireScreen (ScreenCode::receiveWindow);
            break;
        case ScreenCode::writeDialog:
            if (auto* dialog = screen<WriteSnd>())
            {
                const int writtenType = dialog->getObjectType();
                retireScreen (ScreenCode::writeDialog);
                showWrittenObject (writtenType, args.number);
            }
            break;
        case ScreenCode::zoneCopy:
            closeCopyPanels();
            if (auto* editor = screen<SetupEdit>())
            {
                const auto area = contentArea();
                host.setOpen (ScreenCode::setupEditor, true);
                editor->loadSetup (0, area[0], area[1], area[2], area[3]);
            }
            break;
        case ScreenCode::layerCopy:
            closeCopyPanels();
            if (auto* editor = screen<ProgramEdit>())
            {
                host.setOpen (ScreenCode::programEditor,
                              !ProgramEditorBase::isOrganProgram (audioProcessor.getEngine(), args.channel));
                editor->open (args.channel, contentArea());
            }
            break;
        case ScreenCode::about:
            if (host.find<AboutPanel> (ScreenCode::about) != nullptr)
            {
                // Its own click or report is usually the caller.
                retireScreen (ScreenCode::about);
                placeSidePanels();
            }
            break;
        case ScreenCode::library:
            // Its pages save as they go: at once, as the content's close request is answered
            // on a later message than the one that made it.
            host.take (ScreenCode::library);
            break;
        case ScreenCode::mixer: refreshMixerPrograms(); break;
        case ScreenCode::controllers: closeProgramEditorsForPanel(); break;
        case ScreenCode::programSelector:
            if (isOpen (ScreenCode::programWindow))
                closeScreen (ScreenCode::programWindow);
            keepKeyStripInFront();
            break;
        case ScreenCode::programWindow:
            if (screen<PrgSelClass>() == nullptr)
                break;
            if (audioProcessor.cachedPlayingMode == 1)
                openScreen (ScreenCode::mixer);
            keepKeyStripInFront();
            break;
        case ScreenCode::setupEditor:
            // mode 1: hidden on the way to another screen, the playing mode left alone. Else the
            // setup selector comes back and the instrument goes back to Multi mode.
            if (args.mode != 0)
                break;
            layoutBrowsers (ScreenCode::setupSelector);
            muteInputAndSendMode (2);
            break;
        case ScreenCode::programEditor:
        case ScreenCode::organProgramEditor:
        {
            // Back to the selector of the engine's current channel, which need not be the
            // channel the editor showed.
            const int c = juce::jlimit (0, 15, engine.currentChannel.load() - 1);
            const int row = c * 16 + 11;
            const int program = audioProcessor.parameterValue (row, 1) >= 1 ? audioProcessor.parameterValue (row) : 1;
            closeAllScreens();
            openScreen (ScreenCode::programSelector, { 0, c, program });
            break;
        }
        default: break;
    }
}

void MainComp::showWrittenObject (int writtenType, int number)
{
    if (writtenType == SelectorTypeCode::programs)
    {
        if (screen<ProgramVuxEdit>() != nullptr)
            closeScreen (ScreenCode::programEditor);
        if (screen<ProgramEdit>() != nullptr)
            closeScreen (ScreenCode::programEditor);
        if (screen<iPrgSelClass>() != nullptr)
            screen<iPrgSelClass>()->showUserBankObject (number);
    }
    else if (writtenType == SelectorTypeCode::setups)
    {
        if (screen<SetupEdit>() != nullptr)
            closeScreen (ScreenCode::setupEditor);
        muteInputAndSendMode (2);
        if (screen<StpSelClass>() != nullptr)
            screen<StpSelClass>()->showUserBankObject (number);
    }
}

void MainComp::closeCopyPanels()
{
    // A panel's own report may be the caller: each goes once that call is over.
    host.setOpen (ScreenCode::zoneCopy, false);
    host.setOpen (ScreenCode::layerCopy, false);
    if (screen<Stp_Copy>() != nullptr)
        retireScreen (ScreenCode::zoneCopy);
    if (screen<Prg_Copy>() != nullptr)
        retireScreen (ScreenCode::layerCopy);
}

void MainComp::keepKeyStripInFront()
{
    if (getSession().keyStripShown)
        bringToFront (*keyStrip);
}

void MainComp::closeOneEditor (ProgramEditorBase& editor, bool clearOpen)
{
    editor.stepAside();
    if (clearOpen)
        host.setOpen (editor.getScreenCode(), false);
}

void MainComp::closeProgramEditorsForPanel()
{
    if (isOpen (ScreenCode::organProgramEditor) && screen<ProgramVuxEdit>() != nullptr)
        closeOneEditor (*screen<ProgramVuxEdit>(), true);
    if (isOpen (ScreenCode::programEditor) && screen<ProgramEdit>() != nullptr)
        closeOneEditor (*screen<ProgramEdit>(), true);
}

// The editor was chosen by the program the channel held when it opened; the instrument (its
// own dial, its report of the channel programs) may bring a program of the other kind later.
void MainComp::followProgramKind (int channel)
{
    auto& engine = audioProcessor.getEngine();
    const bool organ = ProgramEditorBase::isOrganProgram (engine, channel);
    auto follow = [&] (int code)
    {
        auto* editor = host.find<ProgramEditorBase> (code);
        if (!isOpen (code) || editor == nullptr || !editor->showsChannel (channel) || editor->organ == organ)
            return false;
        closeOneEditor (*editor, true);
        openScreen (ScreenCode::programEditor, { 0, channel });
        return true;
    };
    if (!follow (ScreenCode::organProgramEditor))
        follow (ScreenCode::programEditor);
}
