/*
 * Maps library object types to their screens, shows and hides the keyboard strip, closes open
 * screens in one sweep and brings a built screen back. Open marks live in host, while the strip's
 * flag and the record of previous screens live in the session. Closing runs through closeScreen,
 * whose afterClosing step may call layoutBrowsers to restore the previous screen, so the order of
 * the closing steps matters.
 */
#include "MainCompIncludes.h"

// The three FX slots share one chain selector, so fxAux2 gives fxChains just as fxInsert does; a
// type without a screen gives none.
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
        // Besides writing the channel text, this call brings the strip to the front and makes it
        // visible.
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

// Closing a program editor also ends up here, through afterClosing; its open mark is cleared by
// then, so the sweep doesn't close it a second time.
void MainComp::closeAllScreens()
{
    // Closing the controllers also puts away the program editors and clears their marks, so the
    // editor test below may already fail.
    if (isOpen (ScreenCode::controllers))
        closeScreen (ScreenCode::controllers);
    if (isOpen (ScreenCode::mixer))
        closeScreen (ScreenCode::mixer);
    // Leaving the setup editor puts the instrument back into Multi mode, whichever screen
    // comes next; the setup selector its closing shows is closed again below.
    if (isOpen (ScreenCode::setupEditor))
        closeScreen (ScreenCode::setupEditor);
    // Not closeScreen: its afterClosing step would start this sweep again and then open the
    // program selector.
    if (isOpen (ScreenCode::programEditor) || isOpen (ScreenCode::organProgramEditor))
        closeProgramEditorsForPanel();
    // Called directly because closing a copy panel through closeScreen would bring back the editor
    // it was opened from.
    closeCopyPanels();
    if (isOpen (ScreenCode::vptViewer))
    {
        host.setOpen (ScreenCode::vptViewer, false);
        retireScreen (ScreenCode::vptViewer);
    }
    // The browsers, the FX screens and the selectors close when open; one marked open but
    // not built yet only loses its mark.
    for (const int code : { ScreenCode::fxEditPopup, ScreenCode::algorithms, ScreenCode::fxChains, ScreenCode::keyMaps,
                            ScreenCode::intonationTables, ScreenCode::shiftPatterns, ScreenCode::velocityPatterns,
                            ScreenCode::programSelector, ScreenCode::setupSelector, ScreenCode::songs })
    {
        // Asked afresh on each turn, since closing one screen can mark the previous one open
        // again.
        if (!isOpen (code))
            continue;
        if (host.find (code) != nullptr)
            closeScreen (code);
        else if (code == ScreenCode::programSelector)
            host.setOpen (code, false);
    }

    getSession().keyStripShown = false;
    keyStrip->setBounds (keyStripRestBounds());
    layoutScreens();
    keyStrip->setVisible (false);
    repaint();
}

// Shows a screen again without the side effects of openScreen: beforeOpening and afterOpening
// don't run, and a browser or editor that isn't built is left alone.
void MainComp::layoutBrowsers (int screenCode)
{
    auto showBrowser = [] (ObjectBrowser& browser)
    {
        const auto r = browser.homeRectangle;
        browser.setBounds (r);
        browser.showAt (r.getX(), r.getY(), r.getWidth(), r.getHeight());
    };

    switch (screenCode)
    {
        case ScreenCode::controllers:
            if (screen<kontrols>() == nullptr)
                return;
            host.setOpen (ScreenCode::controllers, true);
            screen<kontrols>()->showAgain();
            return;
        case ScreenCode::mixer:
            host.setOpen (ScreenCode::mixer, true);
            screen<ChMixerComp>()->showAgain();
            return;
        case ScreenCode::setupEditor:
            if (screen<SetupEdit>() == nullptr)
                return;
            host.setOpen (ScreenCode::setupEditor, true);
            screen<SetupEdit>()->showAgain();
            return;
        case ScreenCode::programEditor:
        case ScreenCode::organProgramEditor:
            // The code is taken as given; unlike switchScreen, nothing here checks whether the
            // channel's program is an organ one.
            if (auto* editor = host.find (screenCode))
            {
                host.setOpen (screenCode, true);
                editor->layoutScreen (stage());
            }
            return;
        case ScreenCode::programSelector:
            if (screen<iPrgSelClass>() == nullptr)
                return;
            host.setOpen (ScreenCode::programSelector, true);
            screen<iPrgSelClass>()->showAgain();
            return;
        case ScreenCode::setupSelector:
            if (screen<StpSelClass>() == nullptr)
                return;
            host.setOpen (ScreenCode::setupSelector, true);
            screen<StpSelClass>()->showAgain();
            getSession().screens.record (ScreenCode::setupSelector);
            return;
        default: break;
    }

    const int keptBrowsers[] = { ScreenCode::algorithms,    ScreenCode::keyMaps,          ScreenCode::intonationTables,
                                 ScreenCode::shiftPatterns, ScreenCode::velocityPatterns, ScreenCode::songs };
    // A code outside this list shows nothing: with fxChains as the previous screen, closing the FX
    // popup brings no selector back.
    for (const int code : keptBrowsers)
        if (auto* browser = host.find<ObjectBrowser> (code); code == screenCode && browser != nullptr)
        {
            host.setOpen (code, true);
            showBrowser (*browser);
        }
}
