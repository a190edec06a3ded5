#include "MainCompIncludes.h"

int MainComp::screenForObjectType (int type) noexcept
{
    switch (type)
    {
        case SelectorTypeCode::fxInsert:
        case SelectorTypeCode::fxAux1:
        case SelectorTypeCode::fxAux2: return ScreenCode::fxChains;
        case SelectorTypeCode::programs: return ScreenCode::programSelector;
        case SelectorTypeCode::intonationTables: return ScreenCode::intonationTables;
        case SelectorTypeCode::songs: return ScreenCode::songs;
        case SelectorTypeCode::setups: return ScreenCode::setupSelector;
        case SelectorTypeCode::keyMaps: return ScreenCode::keyMaps;
        case SelectorTypeCode::shiftPatterns: return ScreenCode::shiftPatterns;
        case SelectorTypeCode::velocityPatterns: return ScreenCode::velocityPatterns;
        case SelectorTypeCode::algorithms: return ScreenCode::algorithms;
        default: return ScreenCode::none;
    }
}

void MainComp::showKeyStrip (bool show)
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
}

void MainComp::closeAllScreens()
{
    if (isOpen (ScreenCode::controllers))
        closeScreen (ScreenCode::controllers);
    if (isOpen (ScreenCode::mixer))
        closeScreen (ScreenCode::mixer);
    // Leaving the setup editor puts the instrument back into Multi mode, whichever screen
    // comes next; the setup selector its closing shows is closed again below.
    if (isOpen (ScreenCode::setupEditor))
        closeScreen (ScreenCode::setupEditor);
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
            closeScreen (ScreenCode::programSelector);
        host.setOpen (ScreenCode::programSelector, false);
    }
    if (isOpen (ScreenCode::setupSelector) && getSetupSelector() != nullptr && getSetupSelector()->shown)
        closeScreen (ScreenCode::setupSelector);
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
            getControllersPanel()->showAgain();
            return;
        case ScreenCode::mixer:
            host.setOpen (ScreenCode::mixer, true);
            getMixer()->showAgain();
            return;
        case ScreenCode::setupEditor:
            if (getSetupEditor() == nullptr)
                return;
            host.setOpen (ScreenCode::setupEditor, true);
            getSetupEditor()->showAgain();
            return;
        case ScreenCode::programEditor:
        case ScreenCode::organProgramEditor:
            if (auto* editor = host.find (screenCode))
            {
                host.setOpen (screenCode, true);
                editor->layoutScreen (stage());
            }
            return;
        case ScreenCode::programSelector:
            if (getProgramSelector() == nullptr)
                return;
            host.setOpen (ScreenCode::programSelector, true);
            getProgramSelector()->showAgain();
            return;
        case ScreenCode::setupSelector:
            if (getSetupSelector() == nullptr)
                return;
            host.setOpen (ScreenCode::setupSelector, true);
            getSetupSelector()->showAgain();
            getSession().screens.record (ScreenCode::setupSelector);
            return;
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
