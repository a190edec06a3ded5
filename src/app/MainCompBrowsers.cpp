#include "MainCompIncludes.h"

template <typename Browser> Browser& MainComp::browserFor (std::unique_ptr<Browser>& holder)
{
    if (holder == nullptr)
    {
        holder = std::make_unique<Browser> (&audioProcessor.getEngine(), getSession().screens);
        addAndMakeVisible (*holder);
        holder->addChangeListener (this);
    }
    return *holder;
}

void MainComp::openBrowser (ObjectBrowser& browser, bool& openFlag, bool show, int channel, int objectId,
                            juce::Point<int> parking, ObjStore* store, int typeCode, bool withButtons)
{
    const auto area = contentArea();
    openFlag = show;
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

    grid.addChangeListener (&browser);
    grid.channel = channel;
    grid.typeCode = typeCode;
    browser.listMode = 4;
    browser.listArg = 0;
    grid.loadObjectList (4, 0);
    grid.selectObject (objectId, false);
    browser.shown = true;
    browser.showAt (16, 126, area[2], getHeight() - 126);
}

void MainComp::openSongSelector (bool show, int channel, int objectId)
{
    auto& q = audioProcessor.getEngine().qor;
    openBrowser (browserFor (songSelector), open.songSelector, show, channel, objectId, { -3300, -3000 },
                 &q.songs.store, SelectorTypeCode::songs, true);
}

void MainComp::openAlgorithmSelector (bool show, int channel, int objectId)
{
    auto& q = audioProcessor.getEngine().qor;
    openBrowser (browserFor (algorithmSelector), open.algorithmSelector, show, channel, objectId, { -3100, -3000 },
                 &q.algorithms.store, SelectorTypeCode::algorithms, false);
}

void MainComp::openKeymapSelector (bool show, int channel, int objectId)
{
    auto& q = audioProcessor.getEngine().qor;
    openBrowser (browserFor (keymapSelector), open.keymapSelector, show, channel, objectId, { -3300, -3000 },
                 &q.keyMaps.store, SelectorTypeCode::keyMaps, true);
}

void MainComp::openIntonationSelector (bool show, int channel, int objectId)
{
    auto& q = audioProcessor.getEngine().qor;
    openBrowser (browserFor (intonationSelector), open.intonationSelector, show, channel, objectId, { -3400, -3000 },
                 &q.intonationTables.store, SelectorTypeCode::intonationTables, true);
}

void MainComp::openShiftPatternSelector (bool show, int channel, int objectId)
{
    auto& q = audioProcessor.getEngine().qor;
    openBrowser (browserFor (shiftPatternSelector), open.shiftPatternSelector, show, channel, objectId,
                 { -3900, -3000 }, &q.shiftPatterns.store, SelectorTypeCode::shiftPatterns, true);
}

void MainComp::openVelocityPatternSelector (bool show, int channel, int objectId)
{
    auto& q = audioProcessor.getEngine().qor;
    openBrowser (browserFor (velocityPatternSelector), open.velocityPatternSelector, show, channel, objectId,
                 { -3500, -3000 }, &q.velocityPatterns.store, SelectorTypeCode::velocityPatterns, true);
}

void MainComp::openFxChainSelector (bool show, int slot, int channel, int chainId)
{
    auto& engine = audioProcessor.getEngine();
    const auto area = contentArea();
    open.fxChainSelector = show;
    if (!show)
    {
        if (fxChainSelector == nullptr)
            return;
        fxChainSelector->shown = false;
        fxChainSelector->setBounds (-3200, -3000, 50, 50);
        // Its own CLOSE may be the caller.
        deleteRetiredLater (std::move (fxChainSelector));
        layoutBrowsers (getSession().screens.previous);
        return;
    }

    if (fxChainSelector == nullptr)
    {
        fxChainSelector = std::make_unique<FxcSelClass> (&engine, getSession().screens);
        addAndMakeVisible (*fxChainSelector);
        fxChainSelector->addChangeListener (this);
    }
    auto& selector = *fxChainSelector;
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
    selector.showAt (channel, slot, 16, 64, area[2], getHeight() - 84, chainId);
}

void MainComp::openFxSelectorFromEditor (bool show, int slot, int channel, int chainId)
{
    ProgramEditorBase* editors[] = { programEditor.get(), organEditor.get() };
    const bool editorOpen[] = { open.programEditor, open.organEditor };
    if (show)
    {
        // The editors only step aside: their open flags stay, and they come back on close.
        for (int i = 0; i < 2; ++i)
            if (editorOpen[i] && editors[i] != nullptr)
            {
                bool unused = true;
                closeOneEditor (*editors[i], unused, false);
            }
        openFxChainSelector (true, slot, channel, chainId);
        return;
    }

    if (fxChainSelector != nullptr)
    {
        fxChainSelector->shown = false;
        fxChainSelector->setBounds (-3200, -3000, 50, 50);
        deleteRetiredLater (std::move (fxChainSelector));
    }
    open.fxChainSelector = false;
    for (int i = 0; i < 2; ++i)
        if (editorOpen[i] && editors[i] != nullptr)
            editors[i]->open (channel, contentArea());
}

void MainComp::openFxEditPopup (bool show, int slot, int channel, int chainNumber)
{
    auto& engine = audioProcessor.getEngine();
    const auto area = contentArea();
    if (show)
    {
        if (fxEditPopup == nullptr)
        {
            fxEditPopup = std::make_unique<FxEditClass> (&engine);
            addAndMakeVisible (*fxEditPopup);
            fxEditPopup->addChangeListener (this);
        }
        fxEditPopup->slot = slot;
        fxEditPopup->channel = channel;
        fxEditPopup->chainNumber = chainNumber;
        bringToFront (*fxEditPopup);
        fxEditPopup->shown = true;
        getSession().screens.record (ScreenCode::fxEditPopup);
        fxEditPopup->setVisible (true);
        fxEditPopup->setBounds (area[0], area[1], area[2], area[3]);
    }
    else if (open.fxEditPopup && fxEditPopup != nullptr)
    {
        fxEditPopup->shown = false;
        fxEditPopup->setVisible (false);
        fxEditPopup->setBounds (-3200, -3000, 50, 50);
        layoutBrowsers (getSession().screens.previous);
    }
    open.fxEditPopup = show;
}
