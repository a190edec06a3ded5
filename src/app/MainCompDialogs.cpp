/*
 * Opens and closes the panels that lie over the editors and selectors, along with the separate
 * library window. The host makes the panels, which are then filled, placed and brought to the
 * front; those whose own message may have asked for the close are retired instead of being
 * destroyed on the spot. Closing the write dialog points the selector at the written object, and
 * the two copy panels park their editor while they show and reopen it afterwards. The library
 * window is owned by this component and goes when its content asks for it by a change message.
 */
#include "MainCompIncludes.h"

void MainComp::openMidiSetup (bool show)
{
    if (!show)
    {
        closeMidiSetupWindow();
        return;
    }
    auto& engine = audioProcessor.getEngine();
    host.setOpen (ScreenCode::midiSetup, true);
    // A new panel each time, with the ports as they are now.
    host.take (ScreenCode::midiSetup);
    host.make (ScreenCode::midiSetup);
    // Without a port holder the panel still opens, just with no names, selection or lamp states
    // filled in.
    if (auto* ports = engine.getPortHolder())
    {
        getMidiSetup()->setPortNames (ports->currentDeviceNames (true), ports->currentDeviceNames (false));
        // The panel counts its choices from 1: port index 0 is selected as 1, and an index of -1
        // would become 0.
        getMidiSetup()->selectedInput = ports->inputIndex + 1;
        getMidiSetup()->selectedOutput = ports->outputIndex + 1;
        getMidiSetup()->inputLamp = ports->inputOpen;
        getMidiSetup()->outputLamp = ports->outputOpen;
    }
    bringToFront (*getMidiSetup());
    getMidiSetup()->setBounds (0, 64, getWidth(), getHeight());
    getMidiSetup()->setVisible (true);
    engine.sendIdentityRequest();
}

// The open flag guards both directions, so a repeated call does nothing, and a second opening with
// another mode leaves the window that is showing as it is. While the flag is set,
// handleAppBarCommand ignores every command.
void MainComp::openReceiveWindow (bool show, int mode)
{
    if (!show)
    {
        if (!isOpen (ScreenCode::receiveWindow))
            return;
        // Cleared at once, so application bar commands work again even if the retired window still
        // lives for a moment.
        host.setOpen (ScreenCode::receiveWindow, false);
        // CLOSE's change message may still be on its way out of the window.
        retireScreen (ScreenCode::receiveWindow);
        return;
    }
    if (isOpen (ScreenCode::receiveWindow))
        return;
    host.make (ScreenCode::receiveWindow, { 0, 0, 0, mode });
    bringToFront (*getReceiveWindow());
    getReceiveWindow()->setBounds (0, 64, getWidth(), getHeight());
    getReceiveWindow()->setVisible (true);
    host.setOpen (ScreenCode::receiveWindow, true);
}

// On closing, only number is taken from the caller, as the object to select; the type comes from
// the dialog itself.
void MainComp::openWriteDialog (bool show, int objectType, int channel, int number, int mode)
{
    const auto area = contentArea();
    host.setOpen (ScreenCode::writeDialog, show);
    if (show)
    {
        host.make (ScreenCode::writeDialog, { objectType, channel, number, mode });
        getWriteDialog()->show (mode, area[2]);
        bringToFront (*getWriteDialog());
        return;
    }

    if (getWriteDialog() == nullptr)
        return;
    // Must be read before the dialog is retired, since the steps below depend on it.
    const int writtenType = getWriteDialog()->getObjectType();
    retireScreen (ScreenCode::writeDialog);

    if (writtenType == SelectorTypeCode::programs)
    {
        if (getOrganEditor() != nullptr)
            closeScreen (ScreenCode::programEditor);
        if (getProgramEditor() != nullptr)
            closeScreen (ScreenCode::programEditor);
        if (getProgramSelector() != nullptr)
        {
            // The user bank's button is pressed in code, so the grid lists that bank when the
            // written number is selected.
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
        // Multi mode is sent again after a setup was written, with the input muted as in setMode.
        muteInputAndSendMode (2);
        if (getSetupSelector() != nullptr)
        {
            auto* user = getSetupSelector()->bankButton (StpSelClass::userBank);
            getSetupSelector()->stsbutClicked (user, StpSelClass::userBank);
            getSetupSelector()->grid.selectObject (number, true);
        }
    }
}

// Serves any number control its caller hands over. A null control opens nothing, and the control
// has to outlive the entry made for it.
void MainComp::openValueEntry (MarvolenCont* control)
{
    if (control == nullptr)
        return;
    host.make (ScreenCode::valueEntry);
    host.setOpen (ScreenCode::valueEntry, true);
    getValueEntry()->setBounds (getLocalBounds());
    bringToFront (*getValueEntry());
    getValueEntry()->openFor (control);
}

// While the panel shows, the setup editor is kept but parked. Closing sets the editor's flag again
// and reloads it into the content area.
void MainComp::openZoneCopy (bool show, int zone)
{
    const auto area = contentArea();
    host.setOpen (ScreenCode::zoneCopy, show);
    if (!show)
    {
        closeCopyPanels();
        if (getSetupEditor() != nullptr)
        {
            host.setOpen (ScreenCode::setupEditor, true);
            getSetupEditor()->loadSetup (0, area[0], area[1], area[2], area[3]);
        }
        return;
    }

    host.make (ScreenCode::zoneCopy, { 0, 0, zone, 0 });
    if (getSetupEditor() != nullptr)
    {
        getSetupEditor()->dropArpPage();
        // The bounds are saved before the editor is parked; taken after the move they would hold
        // the parking place instead.
        getSetupEditor()->homeRectangle = getSetupEditor()->getBounds();
        getSetupEditor()->isOpen = false;
        getSetupEditor()->setVisible (false);
        getSetupEditor()->setBounds (-4150, -3000, 50, 50);
    }
    getZoneCopy()->showOver (area[0], area[2]);
}

void MainComp::openLayerCopy (bool show, int channel, int layer, int)
{
    auto& engine = audioProcessor.getEngine();
    const auto area = contentArea();
    host.setOpen (ScreenCode::layerCopy, show);
    if (!show)
    {
        closeCopyPanels();
        if (getProgramEditor() != nullptr)
        {
            // The flag is set only if the channel's program is not an organ program, although the
            // editor object is opened in either case.
            host.setOpen (ScreenCode::programEditor, !ProgramEditorBase::isOrganProgram (engine, channel));
            getProgramEditor()->open (channel, area);
        }
        return;
    }

    host.make (ScreenCode::layerCopy, { 0, channel, layer, 0 });
    if (getProgramEditor() != nullptr)
    {
        getProgramEditor()->arpPage = nullptr;
        // Made visible before parking, so the editor does not come back without this button.
        if (auto* close = getProgramEditor()->commandButtons[0])
            close->setVisible (true);
        getProgramEditor()->homeRectangle = getProgramEditor()->getBounds();
        getProgramEditor()->isOpen = false;
        getProgramEditor()->setVisible (false);
        getProgramEditor()->setBounds (-4000, -3000, 50, 50);
    }
    getLayerCopy()->showOver (area[0], area[2]);
}

// Clears both flags and retires whichever panel exists, so either copy function can call it
// without knowing which one was showing.
void MainComp::closeCopyPanels()
{
    // A panel's own change message may be the caller: each goes once that call is over.
    host.setOpen (ScreenCode::zoneCopy, false);
    host.setOpen (ScreenCode::layerCopy, false);
    if (getZoneCopy() != nullptr)
    {
        // Detached first: a retired panel can live a little longer, and its messages must no
        // longer arrive here.
        getZoneCopy()->removeChangeListener (this);
        retireScreen (ScreenCode::zoneCopy);
    }
    if (getLayerCopy() != nullptr)
    {
        getLayerCopy()->removeChangeListener (this);
        retireScreen (ScreenCode::layerCopy);
    }
}

// At most one library window exists: a second request brings the existing one to the front. The
// argument has no effect.
void MainComp::openLibraryManager (bool)
{
    if (auto* shown = dynamic_cast<Lib_Manager_Win*> (libraryWindow.get()))
    {
        shown->toFront (true);
        shown->setVisible (false);
        shown->setVisible (true);
        return;
    }
    auto window = std::make_unique<Lib_Manager_Win>();
    auto content = std::make_unique<Lib_Manager_Comp> (audioProcessor, audioProcessor.getEngine());
    // Registered before the content is moved into the window, after which this pointer is empty.
    content->addChangeListener (this);
    // Over the editor: in the application that is the main window's inside, without the
    // border around it, so the library's pages get the size they are drawn for.
    auto* top = getTopLevelComponent();
    window->open (std::move (content),
                  mainWindow != nullptr || top == nullptr ? getScreenBounds() : top->getScreenBounds());
    libraryWindow = std::move (window);
}

// The session belongs to the processor, so the screen history outlasts this component when a host
// closes and reopens the editor.
WindowSession& MainComp::getSession() noexcept { return audioProcessor.getWindowSession(); }

// Gives null both when no window exists and when the stored window is of another type, so callers
// need just one test.
Lib_Manager_Win* MainComp::getLibraryWindow() noexcept { return dynamic_cast<Lib_Manager_Win*> (libraryWindow.get()); }

// Reacts to the close request alone. Clearing the pointer destroys the window, so pointers from
// getLibraryWindow must not be kept across this call.
void MainComp::routeLibraryWindow()
{
    // The window goes only after the button or tool that asked has returned: this runs on the
    // change message, later on the message thread.
    if (auto* window = getLibraryWindow(); window != nullptr && window->getContent() != nullptr &&
                                           window->getContent()->eventCode == Lib_Manager_Comp::closeRequest)
        libraryWindow = nullptr;
}
