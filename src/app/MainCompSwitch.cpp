#include "MainCompIncludes.h"

ScreenStage MainComp::stage() const
{
    return { { 16, 64, getWidth() - 32, getHeight() - 64 }, getLocalBounds(), selectorBottom() };
}

void MainComp::openScreen (int screenCode, const ScreenArgs& args) { switchScreen (screenCode, true, args); }

void MainComp::closeScreen (int screenCode, const ScreenArgs& args) { switchScreen (screenCode, false, args); }

void MainComp::switchScreen (int screenCode, bool show, const ScreenArgs& args)
{
    if (switchThroughOpener (screenCode, show, args))
        return;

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
    juce::ignoreUnused (args);
    switch (screenCode)
    {
        case ScreenCode::mixer:
        case ScreenCode::controllers: closeProgramEditorsForPanel(); break;
        case ScreenCode::programSelector:
            // In Program mode the mixer shows as a band above the selector.
            if (audioProcessor.cachedPlayingMode == 1)
            {
                host.setOpen (ScreenCode::mixer, true);
                getMixer()->showAsBand (stage());
            }
            break;
        case ScreenCode::setupSelector: closeScreen (ScreenCode::mixer); break;
        case ScreenCode::programEditor:
        case ScreenCode::organProgramEditor:
            // The selector gives way, and the program window with it.
            if (getProgramSelector() != nullptr)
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
    auto& engine = audioProcessor.getEngine();
    switch (screenCode)
    {
        case ScreenCode::mixer: refreshMixerPrograms(); break;
        case ScreenCode::controllers: closeProgramEditorsForPanel(); break;
        case ScreenCode::programSelector:
            if (isOpen (ScreenCode::programWindow))
                closeScreen (ScreenCode::programWindow);
            keepKeyStripInFront();
            break;
        case ScreenCode::programWindow:
            if (getProgramWindow() == nullptr)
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
    if (isOpen (ScreenCode::organProgramEditor) && getOrganEditor() != nullptr)
        closeOneEditor (*getOrganEditor(), true);
    if (isOpen (ScreenCode::programEditor) && getProgramEditor() != nullptr)
        closeOneEditor (*getProgramEditor(), true);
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
        if (!isOpen (code) || editor == nullptr || !editor->isOpen || editor->channel != channel ||
            editor->organ == organ)
            return false;
        closeOneEditor (*editor, true);
        openScreen (ScreenCode::programEditor, { 0, channel });
        return true;
    };
    if (!follow (ScreenCode::organProgramEditor))
        follow (ScreenCode::programEditor);
}

bool MainComp::switchThroughOpener (int screenCode, bool show, const ScreenArgs& a)
{
    auto done = [] { return true; };
    switch (screenCode)
    {
        case ScreenCode::songs: return openSongSelector (show, a.channel, a.number), done();
        case ScreenCode::algorithms: return openAlgorithmSelector (show, a.channel, a.number), done();
        case ScreenCode::keyMaps: return openKeymapSelector (show, a.channel, a.number), done();
        case ScreenCode::intonationTables: return openIntonationSelector (show, a.channel, a.number), done();
        case ScreenCode::shiftPatterns: return openShiftPatternSelector (show, a.channel, a.number), done();
        case ScreenCode::velocityPatterns: return openVelocityPatternSelector (show, a.channel, a.number), done();
        // mode 1: opened from a program editor, which steps aside meanwhile.
        case ScreenCode::fxChains:
            a.mode == 1 ? openFxSelectorFromEditor (show, a.type, a.channel, a.number)
                        : openFxChainSelector (show, a.type, a.channel, a.number);
            return true;
        case ScreenCode::fxEditPopup: return openFxEditPopup (show, a.type, a.channel, a.number), done();
        case ScreenCode::midiSetup: return openMidiSetup (show), done();
        case ScreenCode::receiveWindow: return openReceiveWindow (show, a.mode), done();
        case ScreenCode::writeDialog: return openWriteDialog (show, a.type, a.channel, a.number, a.mode), done();
        case ScreenCode::valueEntry:
            if (show)
                openValueEntry (a.control);
            return true;
        case ScreenCode::zoneCopy: return openZoneCopy (show, a.number), done();
        case ScreenCode::layerCopy: return openLayerCopy (show, a.channel, a.number, a.mode), done();
        default: return false;
    }
}
