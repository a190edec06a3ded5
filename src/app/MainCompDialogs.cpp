#include "MainCompIncludes.h"

void MainComp::openMidiSetup (bool show)
{
    if (!show)
    {
        closeMidiSetupWindow();
        return;
    }
    auto& engine = audioProcessor.getEngine();
    open.midiSetup = true;
    midiSetup = std::make_unique<MIDI_Setup>();
    addChildComponent (*midiSetup);
    midiSetup->addListener (this);
    if (auto* ports = engine.getPortHolder())
    {
        midiSetup->setPortNames (ports->currentDeviceNames (true), ports->currentDeviceNames (false));
        midiSetup->selectedInput = ports->inputIndex + 1;
        midiSetup->selectedOutput = ports->outputIndex + 1;
        midiSetup->inputLamp = ports->inputOpen;
        midiSetup->outputLamp = ports->outputOpen;
    }
    bringToFront (*midiSetup);
    midiSetup->setBounds (0, 64, getWidth(), getHeight());
    midiSetup->setVisible (true);
    engine.sendIdentityRequest();
}

void MainComp::openReceiveWindow (bool show, int mode)
{
    if (!show)
    {
        if (!open.receiveWindow)
            return;
        open.receiveWindow = false;
        // CLOSE's change message may still be on its way out of the window.
        deleteRetiredLater (std::move (receiveWindow));
        return;
    }
    if (open.receiveWindow)
        return;
    receiveWindow = std::make_unique<RecTrn> (audioProcessor.getEngine(), mode);
    addChildComponent (*receiveWindow);
    receiveWindow->addChangeListener (this);
    bringToFront (*receiveWindow);
    receiveWindow->setBounds (0, 64, getWidth(), getHeight());
    receiveWindow->setVisible (true);
    open.receiveWindow = true;
}

void MainComp::openWriteDialog (bool show, int objectType, int channel, int number, int mode)
{
    auto& engine = audioProcessor.getEngine();
    const auto area = contentArea();
    open.writeDialog = show;
    if (show)
    {
        if (writeDialog == nullptr)
        {
            writeDialog = std::make_unique<WriteSnd> (engine, objectType, channel, number);
            addChildComponent (*writeDialog);
            writeDialog->addChangeListener (this);
        }
        writeDialog->show (mode, area[2]);
        bringToFront (*writeDialog);
        return;
    }

    if (writeDialog == nullptr)
        return;
    const int writtenType = writeDialog->getObjectType();
    deleteRetiredLater (std::move (writeDialog));

    if (writtenType == SelectorTypeCode::programs)
    {
        if (organEditor != nullptr)
            openProgramEditor (false, 0);
        if (programEditor != nullptr)
            openProgramEditor (false, 0);
        if (programSelector != nullptr)
        {
            auto* user = programSelector->bankButton (iPrgSelClass::userBank);
            // The bank press reloads the list, so it comes before the selection it would clear.
            programSelector->stsbutClicked (user, 0);
            programSelector->grid.selectObject (number, true);
        }
    }
    else if (writtenType == SelectorTypeCode::setups)
    {
        if (setupEditor != nullptr)
            openSetupEditor (false, 0);
        muteInputAndSendMode (2);
        if (setupSelector != nullptr)
        {
            auto* user = setupSelector->bankButton (StpSelClass::userBank);
            setupSelector->stsbutClicked (user, StpSelClass::userBank);
            setupSelector->grid.selectObject (number, true);
        }
    }
}

void MainComp::openValueEntry (MarvolenCont* control)
{
    if (control == nullptr)
        return;
    if (valueEntry == nullptr)
    {
        valueEntry = std::make_unique<i_Control> (&audioProcessor.getEngine());
        addChildComponent (*valueEntry);
        valueEntry->addChangeListener (this);
    }
    open.valueEntry = true;
    valueEntry->setBounds (getLocalBounds());
    bringToFront (*valueEntry);
    valueEntry->openFor (control);
}

void MainComp::openZoneCopy (bool show, int zone)
{
    auto& engine = audioProcessor.getEngine();
    const auto area = contentArea();
    open.zoneCopy = show;
    if (!show)
    {
        closeCopyPanels();
        if (setupEditor != nullptr)
        {
            open.setupEditor = true;
            setupEditor->loadSetup (0, area[0], area[1], area[2], area[3]);
        }
        return;
    }

    if (zoneCopy == nullptr)
    {
        zoneCopy = std::make_unique<Stp_Copy> (&engine, zone);
        addAndMakeVisible (*zoneCopy);
        zoneCopy->addChangeListener (this);
    }
    if (setupEditor != nullptr)
    {
        setupEditor->dropArpPage();
        setupEditor->homeRectangle = setupEditor->getBounds();
        setupEditor->isOpen = false;
        setupEditor->setVisible (false);
        setupEditor->setBounds (-4150, -3000, 50, 50);
    }
    zoneCopy->showOver (area[0], area[2]);
}

void MainComp::openLayerCopy (bool show, int channel, int layer, int)
{
    auto& engine = audioProcessor.getEngine();
    const auto area = contentArea();
    open.layerCopy = show;
    if (!show)
    {
        closeCopyPanels();
        if (programEditor != nullptr)
        {
            open.programEditor = !ProgramEditorBase::isOrganProgram (engine, channel);
            programEditor->open (channel, area);
        }
        return;
    }

    if (layerCopy == nullptr)
    {
        layerCopy = std::make_unique<Prg_Copy> (&engine, channel, layer);
        addAndMakeVisible (*layerCopy);
        layerCopy->addChangeListener (this);
    }
    if (programEditor != nullptr)
    {
        programEditor->arpPage = nullptr;
        if (auto* close = programEditor->commandButtons[0])
            close->setVisible (true);
        programEditor->homeRectangle = programEditor->getBounds();
        programEditor->isOpen = false;
        programEditor->setVisible (false);
        programEditor->setBounds (-4000, -3000, 50, 50);
    }
    layerCopy->showOver (area[0], area[2]);
}

void MainComp::closeCopyPanels()
{
    // A panel's own change message may be the caller: each goes once that call is over.
    open.zoneCopy = open.layerCopy = false;
    if (zoneCopy != nullptr)
    {
        zoneCopy->removeChangeListener (this);
        deleteRetiredLater (std::move (zoneCopy));
    }
    if (layerCopy != nullptr)
    {
        layerCopy->removeChangeListener (this);
        deleteRetiredLater (std::move (layerCopy));
    }
}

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
    content->addChangeListener (this);
    // Over the editor: in the application that is the main window's inside, without the
    // border around it, so the library's pages get the size they are drawn for.
    auto* top = getTopLevelComponent();
    window->open (std::move (content),
                  mainWindow != nullptr || top == nullptr ? getScreenBounds() : top->getScreenBounds());
    libraryWindow = std::move (window);
}

WindowSession& MainComp::getSession() noexcept { return audioProcessor.getWindowSession(); }

Lib_Manager_Win* MainComp::getLibraryWindow() noexcept { return dynamic_cast<Lib_Manager_Win*> (libraryWindow.get()); }

void MainComp::routeLibraryWindow()
{
    // The window goes only after the button or tool that asked has returned: this runs on the
    // change message, later on the message thread.
    if (auto* window = getLibraryWindow(); window != nullptr && window->getContent() != nullptr &&
                                           window->getContent()->eventCode == Lib_Manager_Comp::closeRequest)
        libraryWindow = nullptr;
}
