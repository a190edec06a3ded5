#include "MainCompIncludes.h"
#include "../library/LibraryFileNotice.h"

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

    if (show)
    {
        beforeOpening (screenCode, args);
        auto& screen = host.make (screenCode, args);
        host.setOpen (screenCode, true);
        screen.openScreen (args, stage());
        afterOpening (screenCode, args);
        return;
    }
    auto* screen = host.find (screenCode);
    host.setOpen (screenCode, false);
    if (screen != nullptr)
        screen->closeScreen();
    afterClosing (screenCode, args);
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
                if (isOpen (ScreenCode::programEditor) && getProgramEditor() != nullptr)
                    closeOneEditor (*getProgramEditor(), false);
                if (isOpen (ScreenCode::organProgramEditor) && getOrganEditor() != nullptr)
                    closeOneEditor (*getOrganEditor(), false);
            }
            break;
        case ScreenCode::midiSetup:
            // A new panel each time, with the ports as they are now.
            host.take (ScreenCode::midiSetup);
            break;
        case ScreenCode::zoneCopy:
            if (auto* editor = getSetupEditor())
            {
                editor->dropArpPage();
                editor->homeRectangle = editor->getBounds();
                editor->isOpen = false;
                editor->setVisible (false);
                editor->setBounds (-4150, -3000, 50, 50);
            }
            break;
        case ScreenCode::layerCopy:
            if (auto* editor = getProgramEditor())
            {
                editor->arpPage = nullptr;
                if (auto* close = editor->commandButtons[0])
                    close->setVisible (true);
                editor->homeRectangle = editor->getBounds();
                editor->isOpen = false;
                editor->setVisible (false);
                editor->setBounds (-4000, -3000, 50, 50);
            }
            break;
        default: break;
    }
}

// ... and once it is open.
void MainComp::afterOpening (int screenCode, const ScreenArgs& args)
{
    juce::ignoreUnused (args);
    switch (screenCode)
    {
        case ScreenCode::fxEditPopup: getSession().screens.record (ScreenCode::fxEditPopup); break;
        case ScreenCode::midiSetup: audioProcessor.getEngine().sendIdentityRequest(); break;
        default: break;
    }
}

// What closing a screen does to the others, once it is closed.
void MainComp::afterClosing (int screenCode, const ScreenArgs& args)
{
    const int previous = getSession().screens.previous;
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
            const bool built = getFxChainSelector() != nullptr;
            // Its own CLOSE may be the caller.
            if (built)
                retireScreen (ScreenCode::fxChains);
            // Closed back to the program editors it was opened from (mode 1), or to the previous
            // screen.
            if (args.mode == 1)
            {
                if (isOpen (ScreenCode::programEditor) && getProgramEditor() != nullptr)
                    getProgramEditor()->open (args.channel, contentArea());
                if (isOpen (ScreenCode::organProgramEditor) && getOrganEditor() != nullptr)
                    getOrganEditor()->open (args.channel, contentArea());
            }
            else if (built)
            {
                layoutBrowsers (previous);
            }
            break;
        }
        case ScreenCode::fxEditPopup:
            if (getFxEditPopup() != nullptr)
                layoutBrowsers (previous);
            break;
        case ScreenCode::midiSetup:
            if (getMidiSetup() == nullptr)
                break;
            // Another instance's choice of the same port, replaced by this one's, is told.
            if (const auto replaced = audioProcessor.getEngine().loadOrSavePorts (1);
                replaced && replaced->kind == FileProblem::Kind::editsReplaced)
                LibraryFileNotice::show (*replaced);
            getMidiSetup()->removeListener (this);
            // The window may be calling from its own button: it goes when that call has returned.
            retireScreen (ScreenCode::midiSetup);
            break;
        case ScreenCode::receiveWindow:
            // CLOSE's change message may still be on its way out of the window.
            retireScreen (ScreenCode::receiveWindow);
            break;
        case ScreenCode::writeDialog:
            if (auto* dialog = getWriteDialog())
            {
                const int writtenType = dialog->getObjectType();
                retireScreen (ScreenCode::writeDialog);
                showWrittenObject (writtenType, args.number);
            }
            break;
        case ScreenCode::zoneCopy:
            closeCopyPanels();
            if (auto* editor = getSetupEditor())
            {
                const auto area = contentArea();
                host.setOpen (ScreenCode::setupEditor, true);
                editor->loadSetup (0, area[0], area[1], area[2], area[3]);
            }
            break;
        case ScreenCode::layerCopy:
            closeCopyPanels();
            if (auto* editor = getProgramEditor())
            {
                host.setOpen (ScreenCode::programEditor,
                              !ProgramEditorBase::isOrganProgram (audioProcessor.getEngine(), args.channel));
                editor->open (args.channel, contentArea());
            }
            break;
        default: break;
    }
}

void MainComp::showWrittenObject (int writtenType, int number)
{
    if (writtenType == SelectorTypeCode::programs)
    {
        if (getOrganEditor() != nullptr)
            closeScreen (ScreenCode::programEditor);
        if (getProgramEditor() != nullptr)
            closeScreen (ScreenCode::programEditor);
        if (getProgramSelector() != nullptr)
        {
            auto* user = getProgramSelector()->bankButton (iPrgSelClass::userBank);
            // The bank press reloads the list, so it comes before the selection it would clear.
            getProgramSelector()->stsbutClicked (user, 0);
            getProgramSelector()->grid.selectObject (number, true);
        }
    }
    else if (writtenType == SelectorTypeCode::setups)
    {
        if (getSetupEditor() != nullptr)
            closeScreen (ScreenCode::setupEditor);
        muteInputAndSendMode (2);
        if (getSetupSelector() != nullptr)
        {
            auto* user = getSetupSelector()->bankButton (StpSelClass::userBank);
            getSetupSelector()->stsbutClicked (user, StpSelClass::userBank);
            getSetupSelector()->grid.selectObject (number, true);
        }
    }
}

void MainComp::closeCopyPanels()
{
    // A panel's own change message may be the caller: each goes once that call is over.
    host.setOpen (ScreenCode::zoneCopy, false);
    host.setOpen (ScreenCode::layerCopy, false);
    if (getZoneCopy() != nullptr)
    {
        getZoneCopy()->removeChangeListener (this);
        retireScreen (ScreenCode::zoneCopy);
    }
    if (getLayerCopy() != nullptr)
    {
        getLayerCopy()->removeChangeListener (this);
        retireScreen (ScreenCode::layerCopy);
    }
}

bool MainComp::switchThroughOpener (int screenCode, bool show, const ScreenArgs& a)
{
    auto done = [] { return true; };
    switch (screenCode)
    {
        case ScreenCode::programSelector: return openProgramSelector (show, a.channel, a.number), done();
        case ScreenCode::programWindow: return openPrgSelWindow (show, a.channel, a.number), done();
        case ScreenCode::mixer: return openMixer (show), done();
        case ScreenCode::controllers: return openControllersPanel (show), done();
        case ScreenCode::setupSelector: return openSetupSelector (show, a.channel, a.number), done();
        // mode 1: hidden on the way to another screen, the playing mode left alone.
        case ScreenCode::setupEditor: return openSetupEditor (show, a.number, a.mode == 0), done();
        case ScreenCode::programEditor: return openProgramEditor (show, a.channel), done();
        case ScreenCode::vptViewer: return openVptViewer (show, a.channel), done();
        default: return false;
    }
}
