#include "MainCompIncludes.h"

void MainComp::showScreen (int screenCode, bool show, int type, int channel, int extra)
{
    auto& engine = audioProcessor.getEngine();
    if (screenCode == ScreenCode::midiSetup)
        return openMidiSetup (show);

    if (screenCode == ScreenCode::keyboardStrip)
    {
        getSession().keyStripShown = show;
        if (show)
        {
            // Its place follows the editor's height, which may have changed while it was hidden.
            keyStrip->setBounds (keyStripRestBounds());
            layoutScreens();
            updateChannelLabel();
        }
        else
        {
            keyStrip->setBounds (keyStripRestBounds());
            layoutScreens();
            keyStrip->setVisible (false);
        }
        repaint();
        return;
    }

    if (screenCode == ScreenCode::about)
    {
        open.about = show;
        if (show)
        {
            aboutPanel = std::make_unique<AboutPanel> (&engine, extra);
            addChildComponent (*aboutPanel);
            aboutPanel->setBounds (getLocalBounds());
            aboutPanel->setAlwaysOnTop (true);
            aboutPanel->addChangeListener (this);
            aboutPanel->showModal();
        }
        else if (aboutPanel != nullptr)
        {
            aboutPanel->disarm();
            aboutPanel->setVisible (false);
            aboutPanel->exitModalState (0);
            aboutPanel->removeChangeListener (this);
            // Its own click or change message is usually the caller.
            deleteRetiredLater (std::move (aboutPanel));
            placeSidePanels();
        }
        return;
    }

    closeAllScreens();
    switch (screenCode)
    {
        case ScreenCode::none:
        case ScreenCode::programEditor: return;
        case ScreenCode::controllers: return openControllersPanel (show);
        case ScreenCode::mixer: return openMixer (show);
        case ScreenCode::setupEditor: return openSetupEditor (show, extra);
        default: break;
    }

    switch (type)
    {
        case SelectorTypeCode::fxInsert:
        case SelectorTypeCode::fxAux1:
        case SelectorTypeCode::fxAux2: return openFxChainSelector (show, type, channel, extra);
        case SelectorTypeCode::programs: return openProgramSelector (show, channel, extra);
        case SelectorTypeCode::intonationTables: return openIntonationSelector (show, channel, extra);
        case SelectorTypeCode::songs: return openSongSelector (show, channel, extra);
        case SelectorTypeCode::setups: return openSetupSelector (show, channel, extra);
        case SelectorTypeCode::keyMaps: return openKeymapSelector (show, channel, extra);
        case SelectorTypeCode::shiftPatterns: return openShiftPatternSelector (show, channel, extra);
        case SelectorTypeCode::velocityPatterns: return openVelocityPatternSelector (show, channel, extra);
        case SelectorTypeCode::algorithms: return openAlgorithmSelector (show, channel, extra);
        default: return;
    }
}

void MainComp::closeAllScreens()
{
    if (open.controllersPanel)
        openControllersPanel (false);
    if (open.mixer)
        openMixer (false);
    // Leaving the setup editor puts the instrument back into Multi mode, whichever screen
    // comes next; the setup selector its hide path shows is closed again below.
    if (open.setupEditor)
        openSetupEditor (false, 0);
    if (open.programEditor || open.organEditor)
        closeProgramEditorsForPanel();
    closeCopyPanels();
    if (open.vptViewer)
    {
        open.vptViewer = false;
        deleteRetiredLater (std::move (vptViewer));
    }
    if (open.fxEditPopup && fxEditPopup != nullptr && fxEditPopup->shown)
        openFxEditPopup (false, 0, 0, 0);
    if (open.algorithmSelector && algorithmSelector != nullptr && algorithmSelector->shown)
        openAlgorithmSelector (false, 0, 0);
    if (open.fxChainSelector && fxChainSelector != nullptr && fxChainSelector->shown)
        openFxChainSelector (false, 0, 0, 0);
    if (open.keymapSelector && keymapSelector != nullptr && keymapSelector->shown)
        openKeymapSelector (false, 0, 0);
    if (open.intonationSelector && intonationSelector != nullptr && intonationSelector->shown)
        openIntonationSelector (false, 0, 0);
    if (open.shiftPatternSelector && shiftPatternSelector != nullptr && shiftPatternSelector->shown)
        openShiftPatternSelector (false, 0, 0);
    if (open.velocityPatternSelector && velocityPatternSelector != nullptr && velocityPatternSelector->shown)
        openVelocityPatternSelector (false, 0, 0);
    if (open.programSelector)
    {
        if (programSelector != nullptr && programSelector->shown)
            openProgramSelector (false, 0, 0);
        open.programSelector = false;
    }
    if (open.setupSelector && setupSelector != nullptr && setupSelector->shown)
        openSetupSelector (false, 0, 0);
    if (open.songSelector && songSelector != nullptr && songSelector->shown)
        openSongSelector (false, 0, 0);

    getSession().keyStripShown = false;
    keyStrip->setBounds (keyStripRestBounds());
    layoutScreens();
    keyStrip->setVisible (false);
    repaint();
}

void MainComp::layoutBrowsers (int screenCode)
{
    auto showKept = [] (auto& screen)
    {
        screen.setBounds (screen.homeRectangle);
        screen.setVisible (true);
    };
    auto showBrowser = [] (ObjectBrowser& browser)
    {
        const auto r = browser.homeRectangle;
        browser.setBounds (r);
        browser.showAt (r.getX(), r.getY(), r.getWidth(), r.getHeight());
        browser.setVisible (browser.shown);
    };

    switch (screenCode)
    {
        case ScreenCode::controllers:
            if (controllersPanel == nullptr)
                return;
            open.controllersPanel = true;
            showKept (*controllersPanel);
            getSession().screens.record (ScreenCode::controllers);
            return;
        case ScreenCode::mixer:
            open.mixer = true;
            showKept (*mixer);
            mixer->shown = true;
            getSession().screens.record (ScreenCode::mixer);
            return;
        case ScreenCode::setupEditor:
            if (setupEditor == nullptr)
                return;
            open.setupEditor = true;
            setupEditor->setBounds (setupEditor->homeRectangle);
            setupEditor->loadSetup (0, setupEditor->homeRectangle.getX(), setupEditor->homeRectangle.getY(),
                                    setupEditor->homeRectangle.getWidth(), setupEditor->homeRectangle.getHeight());
            return;
        case ScreenCode::programEditor:
            if (programEditor == nullptr)
                return;
            open.programEditor = true;
            programEditor->open (programEditor->channel, contentArea());
            return;
        case ScreenCode::organProgramEditor:
            if (organEditor == nullptr)
                return;
            open.organEditor = true;
            organEditor->open (organEditor->channel, contentArea());
            return;
        case ScreenCode::programSelector:
        case ScreenCode::setupSelector:
        {
            juce::Component* selector = screenCode == ScreenCode::programSelector
                                            ? static_cast<juce::Component*> (programSelector.get())
                                            : static_cast<juce::Component*> (setupSelector.get());
            if (selector == nullptr)
                return;
            if (screenCode == ScreenCode::programSelector)
            {
                open.programSelector = true;
                programSelector->setBounds (programSelector->homeRectangle);
                programSelector->shown = true;
            }
            else
            {
                open.setupSelector = true;
                setupSelector->setBounds (setupSelector->homeRectangle);
                setupSelector->shown = true;
            }
            bringToFront (*selector);
            selector->setVisible (true);
            getSession().screens.record (screenCode);
            return;
        }
        default: break;
    }

    struct KeptBrowser
    {
        int code;
        ObjectBrowser* browser;
        bool* flag;
    };
    const KeptBrowser browsers[] = {
        { ScreenCode::algorithms, algorithmSelector.get(), &open.algorithmSelector },
        { ScreenCode::keyMaps, keymapSelector.get(), &open.keymapSelector },
        { ScreenCode::intonationTables, intonationSelector.get(), &open.intonationSelector },
        { ScreenCode::shiftPatterns, shiftPatternSelector.get(), &open.shiftPatternSelector },
        { ScreenCode::velocityPatterns, velocityPatternSelector.get(), &open.velocityPatternSelector },
        { ScreenCode::songs, songSelector.get(), &open.songSelector },
    };
    for (const auto& kept : browsers)
        if (kept.code == screenCode && kept.browser != nullptr)
        {
            *kept.flag = true;
            if (kept.code == ScreenCode::songs)
                kept.browser->shown = true;
            showBrowser (*kept.browser);
        }
}

void MainComp::openProgramSelector (bool show, int channel, int program)
{
    auto& engine = audioProcessor.getEngine();
    const auto area = contentArea();
    if (show && audioProcessor.cachedPlayingMode == 1)
    {
        // In Program mode the mixer shows as a band above the selector.
        open.mixer = true;
        mixer->layoutStrips (area[0], area[1], area[2], 62);
        mixer->shown = true;
        mixer->setVisible (true);
        getSession().screens.record (ScreenCode::mixer);
    }
    if (programSelector == nullptr)
    {
        programSelector = std::make_unique<iPrgSelClass> (&engine);
        addChildComponent (*programSelector);
        programSelector->addListener (this);
    }
    open.programSelector = show;
    auto& selector = *programSelector;
    if (show)
    {
        auto& grid = selector.grid;
        grid.channel = channel;
        grid.typeCode = SelectorTypeCode::programs;
        selector.lastListing = { 4, 0 };
        grid.loadObjectList (4, 0);
        const int index = grid.ids.indexOf (program);
        if (index >= 0)
        {
            grid.selectedRow = index;
            grid.selectedId = program;
            grid.firstRow = juce::jmax (0, juce::jmin (index, grid.rowCount - grid.visibleRows()));
            grid.repaint();
            grid.postEvent (SelectorEventKind::select);
        }
        selector.channel = channel;
        selector.shown = true;
        bringToFront (selector);
        getSession().screens.record (ScreenCode::programSelector);
        selector.layoutChildren();
        // It ends above the footer's row, as the layout places it, so ON-LINE stays readable.
        selector.setBounds (area[0], area[1] + 62, area[2], selectorBottom() - area[1] - 62);
        selector.setVisible (true);
        selector.repaint();
    }
    else
    {
        selector.shown = false;
        parkScreen (selector, { -3600, -3000 });
    }
    if (open.programWindow)
        openPrgSelWindow (show, channel, program);
    if (getSession().keyStripShown)
        bringToFront (*keyStrip);
}

void MainComp::openPrgSelWindow (bool show, int channel, int program)
{
    auto& engine = audioProcessor.getEngine();
    if (programWindow == nullptr)
    {
        if (!show)
            return;
        programWindow = std::make_unique<PrgSelClass> (&engine);
        addChildComponent (*programWindow, -1);
        programWindow->addListener (this);
        programWindow->attachListPanel (std::make_unique<ProgPanel> (&engine, getSession().screens));
    }
    open.programWindow = show;
    auto& window = *programWindow;
    if (show)
    {
        const auto area = contentArea();
        window.channel = channel;
        window.windowShown = true;
        bringToFront (window);
        window.setVisible (true);
        getSession().screens.record (ScreenCode::programSelector);
        window.windowWidth = area[2];
        window.setBounds (area[0], area[1] + 62, area[2], area[3] - 62);
        window.loadProgram (channel, program);
        if (window.listPanelShown)
        {
            window.getListPanel()->showAt (channel, window.getWidth(), window.getHeight());
            // The window's number display takes the typed number: it stays above the list.
            window.programDisplay.setAlwaysOnTop (false);
            window.programDisplay.setAlwaysOnTop (true);
        }
    }
    else
    {
        window.windowShown = false;
        window.setVisible (false);
        window.setBounds (-3600, -3000, 50, 50);
        if (audioProcessor.cachedPlayingMode == 1)
            openMixer (true);
    }
    if (getSession().keyStripShown)
        bringToFront (*keyStrip);
}
