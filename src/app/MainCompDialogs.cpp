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
            auto* user = programSelector->bankButtons[iPrgSelClass::userBank];
            programSelector->stsbutClicked (user, 0);
            programSelector->grid.selectObject (number, true);
            programSelector->stsbutClicked (user, 0);
        }
    }
    else if (writtenType == SelectorTypeCode::setups)
    {
        if (setupEditor != nullptr)
            openSetupEditor (false, 0);
        muteInputAndSendMode (2);
        if (setupSelector != nullptr)
        {
            auto* user = setupSelector->bankButtons[StpSelClass::userBank];
            setupSelector->stsbutClicked (user, StpSelClass::userBank);
            setupSelector->grid.selectObject (number, true);
            setupSelector->stsbutClicked (user, StpSelClass::userBank);
        }
    }
}

void MainComp::openVptViewer (bool show, int channel)
{
    auto& engine = audioProcessor.getEngine();
    if (show)
    {
        if (vptViewer == nullptr || vptViewer->channel != channel)
        {
            if (vptViewer != nullptr)
                deleteRetiredLater (std::move (vptViewer));
            vptViewer = std::make_unique<VinfoPclass> (&engine, channel);
            addChildComponent (*vptViewer);
            vptViewer->addChangeListener (this);
        }
        open.vptViewer = true;
        const auto area = contentArea();
        bringToFront (*vptViewer);
        vptViewer->setBounds (area[0], area[1], area[2], area[3]);
        vptViewer->setVisible (true);
        return;
    }
    open.vptViewer = false;
    if (vptViewer != nullptr)
        parkScreen (*vptViewer, { -3700, -3000 });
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
    if (zoneCopy == nullptr)
    {
        if (!show)
            return;
        zoneCopy = std::make_unique<Stp_Copy> (&audioProcessor.getEngine());
        addChildComponent (*zoneCopy);
        zoneCopy->addChangeListener (this);
    }
    open.zoneCopy = show;
    zoneCopy->shown = show;
    if (!show)
    {
        parkScreen (*zoneCopy, { -3000, -3000 });
        return;
    }
    // The setup editor steps aside; it comes back through its own opening.
    if (open.setupEditor && setupEditor != nullptr)
    {
        setupEditor->arpPage = nullptr;
        setupEditor->isOpen = false;
        parkScreen (*setupEditor, { -4150, -3000 });
        open.setupEditor = false;
    }
    const auto area = contentArea();
    zoneCopy->destination = zone;
    bringToFront (*zoneCopy);
    zoneCopy->setBounds (area[0], area[1], area[2], area[3]);
    zoneCopy->setVisible (true);
}

void MainComp::openLayerCopy (bool show, int channel, int layer, int)
{
    if (layerCopy == nullptr)
    {
        if (!show)
            return;
        layerCopy = std::make_unique<Prg_Copy> (&audioProcessor.getEngine());
        addChildComponent (*layerCopy);
        layerCopy->addChangeListener (this);
    }
    open.layerCopy = show;
    layerCopy->shown = show;
    if (!show)
    {
        parkScreen (*layerCopy, { -3000, -3000 });
        return;
    }
    closeProgramEditorsForPanel();
    const auto area = contentArea();
    layerCopy->channel = channel;
    layerCopy->destination = layer;
    bringToFront (*layerCopy);
    layerCopy->setBounds (area[0], area[1], area[2], area[3]);
    layerCopy->setVisible (true);
}

void MainComp::openLibraryManager (bool)
{
    // The library manager window arrives with the arrangement library; the settings button's
    // command reaches this opener already.
}
