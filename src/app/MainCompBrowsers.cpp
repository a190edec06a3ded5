/*
 * Shows and hides the list browsers, the effect chain selector and the effect edit popup within
 * the main component. The plain list selectors pass their screen code, object store, type code and
 * parking point to one shared routine, which fills a grid and shows the browser or moves it off
 * the visible area. Effect chains use a selector class of their own, which can also stand in for a
 * program editor that steps aside meanwhile. The open flags are kept in the host, while the
 * session remembers the previous screen that a closing one gives way to.
 */
#include "MainCompIncludes.h"

// With show false only screenCode and parking matter; the other arguments are used by an opening
// alone.
void MainComp::openBrowser (int screenCode, bool show, int channel, int objectId, juce::Point<int> parking,
                            ObjStore* store, int typeCode, bool withButtons)
{
    const auto area = contentArea();
    // Fetched before show is looked at, because hiding needs the browser as well, to park it.
    auto& browser = host.make<ObjectBrowser> (screenCode);
    host.setOpen (screenCode, show);
    if (!show)
    {
        browser.park (parking);
        // Once the browser was laid out again both screen codes are its own: bringing back
        // the "previous" screen would show the browser that is being hidden.
        if (const int previous = getSession().screens.previous; previous != browser.screenCode)
            layoutBrowsers (previous);
        return;
    }

    browser.typeCode = typeCode;
    // Configuration, bounds, listener, channel and type are all set again below, as each opening
    // replaces the grid.
    auto& grid = browser.replaceGrid (store);
    // The id-25 and "ALL" buttons are made by the first opening only: every later opening
    // would otherwise pile another pair on the browser.
    if (withButtons && browser.allButton == nullptr)
    {
        browser.idButton = &browser.appendCategoryButton ({}, 25);
        browser.allButton = &browser.appendCategoryButton ("ALL", 200);
        browser.allButton->addButtonListener (&browser);
    }
    if (withButtons)
    {
        ObjectBrowser::setHome (*browser.categoryButtons.getFirst(), { 426, 28, 54, 34 });
        browser.categoryButtons.getFirst()->setVisible (true);
        ObjectBrowser::setHome (*browser.allButton, { 370, 136, 54, 34 });
        browser.allButton->setVisible (true);
    }

    grid.applyStandardConfiguration (typeCode, channel);
    grid.setVisible (true);
    grid.homeRectangle = { 0, 0, 274, 476 };
    grid.setBounds (grid.homeRectangle);

    // The browser builds its display hidden; every opening shows it, so that a typed number
    // is seen also in the browsers that get no filter buttons.
    browser.display.setObjectInfo (0, 0, 0, "Nam", "", "", "");
    browser.display.setBounds (0, 0, browser.display.width, browser.display.height);
    browser.display.repaint();
    browser.display.setVisible (true);

    // The browser listens before the list is loaded and the object selected, so a change message
    // from either step reaches it.
    grid.addChangeListener (&browser);
    grid.channel = channel;
    grid.typeCode = typeCode;
    // These two must match the arguments of loadObjectList below: they are the browser's note of
    // which list its grid holds.
    browser.listMode = 4;
    browser.listArg = 0;
    grid.loadObjectList (4, 0);
    grid.selectObject (objectId, false);
    browser.shown = true;
    // The height is what remains below the top edge at 126: a component 800 high gives 674, so the
    // browser ends at the bottom edge.
    browser.showAt (16, 126, area[2], getHeight() - 126);
}

void MainComp::openSongSelector (bool show, int channel, int objectId)
{
    auto& q = audioProcessor.getEngine().qor;
    openBrowser (ScreenCode::songs, show, channel, objectId, { -3300, -3000 }, &q.songs.store, SelectorTypeCode::songs,
                 true);
}

// The one list here opened without category buttons, so this call never creates them.
void MainComp::openAlgorithmSelector (bool show, int channel, int objectId)
{
    auto& q = audioProcessor.getEngine().qor;
    openBrowser (ScreenCode::algorithms, show, channel, objectId, { -3100, -3000 }, &q.algorithms.store,
                 SelectorTypeCode::algorithms, false);
}

void MainComp::openKeymapSelector (bool show, int channel, int objectId)
{
    auto& q = audioProcessor.getEngine().qor;
    openBrowser (ScreenCode::keyMaps, show, channel, objectId, { -3300, -3000 }, &q.keyMaps.store,
                 SelectorTypeCode::keyMaps, true);
}

void MainComp::openIntonationSelector (bool show, int channel, int objectId)
{
    auto& q = audioProcessor.getEngine().qor;
    openBrowser (ScreenCode::intonationTables, show, channel, objectId, { -3400, -3000 }, &q.intonationTables.store,
                 SelectorTypeCode::intonationTables, true);
}

void MainComp::openShiftPatternSelector (bool show, int channel, int objectId)
{
    auto& q = audioProcessor.getEngine().qor;
    openBrowser (ScreenCode::shiftPatterns, show, channel, objectId, { -3900, -3000 }, &q.shiftPatterns.store,
                 SelectorTypeCode::shiftPatterns, true);
}

void MainComp::openVelocityPatternSelector (bool show, int channel, int objectId)
{
    auto& q = audioProcessor.getEngine().qor;
    openBrowser (ScreenCode::velocityPatterns, show, channel, objectId, { -3500, -3000 }, &q.velocityPatterns.store,
                 SelectorTypeCode::velocityPatterns, true);
}

// The slot doubles as the grid's type code, and channel and slot are handed to the selector again
// when it is shown.
void MainComp::openFxChainSelector (bool show, int slot, int channel, int chainId)
{
    auto& engine = audioProcessor.getEngine();
    const auto area = contentArea();
    host.setOpen (ScreenCode::fxChains, show);
    if (!show)
    {
        if (getFxChainSelector() == nullptr)
            return;
        // Retiring may leave the selector alive until the current call is over, so it is marked
        // hidden and moved out of sight at once.
        getFxChainSelector()->shown = false;
        getFxChainSelector()->setBounds (-3200, -3000, 50, 50);
        // Its own CLOSE may be the caller.
        retireScreen (ScreenCode::fxChains);
        layoutBrowsers (getSession().screens.previous);
        return;
    }

    auto& selector = host.make<FxcSelClass> (ScreenCode::fxChains);
    auto& grid = selector.replaceGrid (&engine.qor.fxChainBank->store);
    grid.applyStandardConfiguration (slot, channel);
    grid.homeRectangle = { 0, 0, 274, 544 };
    grid.setBounds (grid.homeRectangle);
    grid.addChangeListener (&selector);
    grid.channel = channel;
    grid.typeCode = slot;
    grid.loadObjectList (4, 0);
    grid.selectObject (chainId, false);
    selector.slotTypeCode = slot;
    // From 64 down with a height of getHeight() - 84, a component 800 high gets 716, which leaves
    // 20 free at the bottom.
    selector.showAt (channel, slot, 16, 64, area[2], getHeight() - 84, chainId);
}

// Closing does not go through openFxChainSelector, because that would lay out the previous screen,
// whereas here the editor that stepped aside must return.
void MainComp::openFxSelectorFromEditor (bool show, int slot, int channel, int chainId)
{
    ProgramEditorBase* editors[] = { getProgramEditor(), getOrganEditor() };
    // Same order as editors, so one index fits both. On closing, these flags alone tell which
    // editor to bring back.
    const bool editorOpen[] = { isOpen (ScreenCode::programEditor), isOpen (ScreenCode::organProgramEditor) };
    if (show)
    {
        // The editors only step aside: their open flags stay, and they come back on close.
        for (int i = 0; i < 2; ++i)
            if (editorOpen[i] && editors[i] != nullptr)
                closeOneEditor (*editors[i], false);
        openFxChainSelector (true, slot, channel, chainId);
        return;
    }

    if (getFxChainSelector() != nullptr)
    {
        getFxChainSelector()->shown = false;
        getFxChainSelector()->setBounds (-3200, -3000, 50, 50);
        retireScreen (ScreenCode::fxChains);
    }
    host.setOpen (ScreenCode::fxChains, false);
    for (int i = 0; i < 2; ++i)
        if (editorOpen[i] && editors[i] != nullptr)
            editors[i]->open (channel, contentArea());
}

void MainComp::openFxEditPopup (bool show, int slot, int channel, int chainNumber)
{
    const auto area = contentArea();
    if (show)
    {
        host.make (ScreenCode::fxEditPopup);
        getFxEditPopup()->slot = slot;
        getFxEditPopup()->channel = channel;
        getFxEditPopup()->chainNumber = chainNumber;
        bringToFront (*getFxEditPopup());
        getFxEditPopup()->shown = true;
        // Recorded in the session's screen history, which closing code reads as screens.previous.
        getSession().screens.record (ScreenCode::fxEditPopup);
        getFxEditPopup()->setVisible (true);
        getFxEditPopup()->setBounds (area[0], area[1], area[2], area[3]);
    }
    else if (isOpen (ScreenCode::fxEditPopup) && getFxEditPopup() != nullptr)
    {
        // The popup is only hidden and parked here, not retired, so its pointer can stay non-null
        // while the screen is closed.
        getFxEditPopup()->shown = false;
        getFxEditPopup()->setVisible (false);
        getFxEditPopup()->setBounds (-3200, -3000, 50, 50);
        layoutBrowsers (getSession().screens.previous);
    }
    // Set last, since the closing branch above tests the old flag; clearing it earlier would keep
    // that branch from ever running.
    host.setOpen (ScreenCode::fxEditPopup, show);
}
