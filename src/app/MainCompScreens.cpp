#include "MainCompIncludes.h"

void MainComp::showScreen (int screenCode, bool show, int type, int channel, int extra)
{
    if (screenCode == ScreenCode::midiSetup)
        return show ? openScreen (ScreenCode::midiSetup) : closeScreen (ScreenCode::midiSetup);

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
        host.setOpen (ScreenCode::about, show);
        if (show)
        {
            auto& panel = host.make<AboutPanel> (ScreenCode::about, { 0, 0, extra, 0 });
            panel.setBounds (getLocalBounds());
            panel.setAlwaysOnTop (true);
            panel.showModal();
        }
        else if (getAboutPanel() != nullptr)
        {
            getAboutPanel()->disarm();
            getAboutPanel()->setVisible (false);
            getAboutPanel()->exitModalState (0);
            getAboutPanel()->removeChangeListener (this);
            // Its own click or change message is usually the caller.
            retireScreen (ScreenCode::about);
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

    const auto toggle = [&] (int code) { show ? openScreen (code, { type, channel, extra }) : closeScreen (code); };
    switch (type)
    {
        case SelectorTypeCode::fxInsert:
        case SelectorTypeCode::fxAux1:
        case SelectorTypeCode::fxAux2: return toggle (ScreenCode::fxChains);
        case SelectorTypeCode::programs: return openProgramSelector (show, channel, extra);
        case SelectorTypeCode::intonationTables: return toggle (ScreenCode::intonationTables);
        case SelectorTypeCode::songs: return toggle (ScreenCode::songs);
        case SelectorTypeCode::setups: return openSetupSelector (show, channel, extra);
        case SelectorTypeCode::keyMaps: return toggle (ScreenCode::keyMaps);
        case SelectorTypeCode::shiftPatterns: return toggle (ScreenCode::shiftPatterns);
        case SelectorTypeCode::velocityPatterns: return toggle (ScreenCode::velocityPatterns);
        case SelectorTypeCode::algorithms: return toggle (ScreenCode::algorithms);
        default: return;
    }
}

void MainComp::closeAllScreens()
{
    if (isOpen (ScreenCode::controllers))
        openControllersPanel (false);
    if (isOpen (ScreenCode::mixer))
        openMixer (false);
    // Leaving the setup editor puts the instrument back into Multi mode, whichever screen
    // comes next; the setup selector its hide path shows is closed again below.
    if (isOpen (ScreenCode::setupEditor))
        openSetupEditor (false, 0);
    if (isOpen (ScreenCode::programEditor) || isOpen (ScreenCode::organProgramEditor))
        closeProgramEditorsForPanel();
    closeCopyPanels();
    if (isOpen (ScreenCode::vptViewer))
    {
        host.setOpen (ScreenCode::vptViewer, false);
        retireScreen (ScreenCode::vptViewer);
    }
    if (isOpen (ScreenCode::fxEditPopup) && getFxEditPopup() != nullptr && getFxEditPopup()->shown)
        closeScreen (ScreenCode::fxEditPopup);
    if (isOpen (ScreenCode::algorithms) && getAlgorithmSelector() != nullptr && getAlgorithmSelector()->shown)
        closeScreen (ScreenCode::algorithms);
    if (isOpen (ScreenCode::fxChains) && getFxChainSelector() != nullptr && getFxChainSelector()->shown)
        closeScreen (ScreenCode::fxChains);
    if (isOpen (ScreenCode::keyMaps) && getKeymapSelector() != nullptr && getKeymapSelector()->shown)
        closeScreen (ScreenCode::keyMaps);
    if (isOpen (ScreenCode::intonationTables) && getIntonationSelector() != nullptr && getIntonationSelector()->shown)
        closeScreen (ScreenCode::intonationTables);
    if (isOpen (ScreenCode::shiftPatterns) && getShiftPatternSelector() != nullptr && getShiftPatternSelector()->shown)
        closeScreen (ScreenCode::shiftPatterns);
    if (isOpen (ScreenCode::velocityPatterns) && getVelocityPatternSelector() != nullptr &&
        getVelocityPatternSelector()->shown)
        closeScreen (ScreenCode::velocityPatterns);
    if (isOpen (ScreenCode::programSelector))
    {
        if (getProgramSelector() != nullptr && getProgramSelector()->shown)
            openProgramSelector (false, 0, 0);
        host.setOpen (ScreenCode::programSelector, false);
    }
    if (isOpen (ScreenCode::setupSelector) && getSetupSelector() != nullptr && getSetupSelector()->shown)
        openSetupSelector (false, 0, 0);
    if (isOpen (ScreenCode::songs) && getSongSelector() != nullptr && getSongSelector()->shown)
        closeScreen (ScreenCode::songs);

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
            if (getControllersPanel() == nullptr)
                return;
            host.setOpen (ScreenCode::controllers, true);
            showKept (*getControllersPanel());
            getSession().screens.record (ScreenCode::controllers);
            return;
        case ScreenCode::mixer:
            host.setOpen (ScreenCode::mixer, true);
            showKept (*getMixer());
            getMixer()->shown = true;
            getSession().screens.record (ScreenCode::mixer);
            return;
        case ScreenCode::setupEditor:
            if (getSetupEditor() == nullptr)
                return;
            host.setOpen (ScreenCode::setupEditor, true);
            getSetupEditor()->setBounds (getSetupEditor()->homeRectangle);
            getSetupEditor()->loadSetup (
                0, getSetupEditor()->homeRectangle.getX(), getSetupEditor()->homeRectangle.getY(),
                getSetupEditor()->homeRectangle.getWidth(), getSetupEditor()->homeRectangle.getHeight());
            return;
        case ScreenCode::programEditor:
            if (getProgramEditor() == nullptr)
                return;
            host.setOpen (ScreenCode::programEditor, true);
            getProgramEditor()->open (getProgramEditor()->channel, contentArea());
            return;
        case ScreenCode::organProgramEditor:
            if (getOrganEditor() == nullptr)
                return;
            host.setOpen (ScreenCode::organProgramEditor, true);
            getOrganEditor()->open (getOrganEditor()->channel, contentArea());
            return;
        case ScreenCode::programSelector:
        case ScreenCode::setupSelector:
        {
            juce::Component* selector = screenCode == ScreenCode::programSelector
                                            ? static_cast<juce::Component*> (getProgramSelector())
                                            : static_cast<juce::Component*> (getSetupSelector());
            if (selector == nullptr)
                return;
            if (screenCode == ScreenCode::programSelector)
            {
                host.setOpen (ScreenCode::programSelector, true);
                getProgramSelector()->setBounds (getProgramSelector()->homeRectangle);
                getProgramSelector()->shown = true;
            }
            else
            {
                host.setOpen (ScreenCode::setupSelector, true);
                getSetupSelector()->setBounds (getSetupSelector()->homeRectangle);
                getSetupSelector()->shown = true;
            }
            bringToFront (*selector);
            selector->setVisible (true);
            getSession().screens.record (screenCode);
            return;
        }
        default: break;
    }

    const int keptBrowsers[] = { ScreenCode::algorithms,    ScreenCode::keyMaps,          ScreenCode::intonationTables,
                                 ScreenCode::shiftPatterns, ScreenCode::velocityPatterns, ScreenCode::songs };
    for (const int code : keptBrowsers)
        if (auto* browser = host.find<ObjectBrowser> (code); code == screenCode && browser != nullptr)
        {
            host.setOpen (code, true);
            if (code == ScreenCode::songs)
                browser->shown = true;
            showBrowser (*browser);
        }
}

void MainComp::openProgramSelector (bool show, int channel, int program)
{
    const auto area = contentArea();
    if (show && audioProcessor.cachedPlayingMode == 1)
    {
        // In Program mode the mixer shows as a band above the selector.
        host.setOpen (ScreenCode::mixer, true);
        getMixer()->layoutStrips (area[0], area[1], area[2], 62);
        getMixer()->shown = true;
        getMixer()->setVisible (true);
        getSession().screens.record (ScreenCode::mixer);
    }
    auto& selector = host.make<iPrgSelClass> (ScreenCode::programSelector);
    host.setOpen (ScreenCode::programSelector, show);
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
    if (isOpen (ScreenCode::programWindow))
        openPrgSelWindow (show, channel, program);
    if (getSession().keyStripShown)
        bringToFront (*keyStrip);
}

void MainComp::openPrgSelWindow (bool show, int channel, int program)
{
    if (getProgramWindow() == nullptr && !show)
        return;
    auto& window = host.make<PrgSelClass> (ScreenCode::programWindow);
    host.setOpen (ScreenCode::programWindow, show);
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
