#include "MainCompIncludes.h"

#include "DisplayOutput.h"

#include "../widgets/WheelCnt.h"

namespace
{
    // The editors' and viewers' kinds.
    constexpr int closeKind = 13, infoKind = 16, valueEntryKind = 19, writeKind = 20, tableWriteKind = 21;
    constexpr int copyKind = 22, copyFromKind = 23, stripFieldKind = 12, writeFinishedKind = 26;
    // The parameter items of the three FX chain fields of a program editor.
    constexpr int insertField = 84, aux1Field = 96, aux2Field = 108;

    // Takes a component's event list over, so that a handler that closes the component does
    // not leave the walk reading a list that went with it.
    juce::Array<ControlEvent::Word> takeEvents (juce::Array<ControlEvent::Word>& list)
    {
        juce::Array<ControlEvent::Word> taken;
        taken.swapWith (list);
        return taken;
    }
} // namespace

void MainComp::stsbutClicked (StsBut*, int)
{
    // The editor holds no message popup of its own.
}

void MainComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const bool stripShown = getSession().keyStripShown;

    if (stripShown && source == keyStrip.get())
        return routeKeyStripRelease();
    if (stripShown && source == keyStrip->modulationWheel)
        return routeWheel (true, (int) keyStrip->modulationWheel->value);
    if (stripShown && source == keyStrip->pitchWheel)
        return routeWheel (false, (int) keyStrip->pitchWheel->value);
    if (source == appBar.get())
        return handleAppBarCommand (appBar->code);
    if (source == footer.get())
        return stripShown ? void() : routeFooterSlide();
    if (source == getMixer())
        return routeMixerEvents();
    if (isOpen (ScreenCode::controllers) && source == getControllersPanel())
        return getControllersPanel()->events.clearQuick();
    if (getAboutPanel() != nullptr && source == getAboutPanel())
        return routeAboutPanel();
    if (auto* window = getLibraryWindow(); window != nullptr && source == window->getContent())
        return routeLibraryWindow();

    if (getKeymapSelector() != nullptr && source == getKeymapSelector())
        return routeKeymapBrowserEvents();

    // Browsers whose words the editor does not act on yet: their lists are only emptied.
    ObjectBrowser* const quietBrowsers[] = { getAlgorithmSelector(), getIntonationSelector(), getShiftPatternSelector(),
                                             getVelocityPatternSelector(), getSongSelector() };
    for (auto* browser : quietBrowsers)
        if (browser != nullptr && source == browser)
            return browser->events.clearQuick();

    if (isOpen (ScreenCode::fxChains) && source == getFxChainSelector())
        return routeFxChainSelectorEvents();
    if (isOpen (ScreenCode::fxEditPopup) && source == getFxEditPopup())
        return routeFxEditPopupEvents();
    if (isOpen (ScreenCode::receiveWindow) && getReceiveWindow() != nullptr && source == getReceiveWindow())
    {
        if (getReceiveWindow()->code == RecTrn::closeCode)
            closeScreen (ScreenCode::receiveWindow);
        return;
    }
    if (isOpen (ScreenCode::setupEditor) && source == getSetupEditor())
        return routeEditorEvents (nullptr, true);
    if (isOpen (ScreenCode::programEditor) && source == getProgramEditor())
        return routeEditorEvents (getProgramEditor(), false);
    if (isOpen (ScreenCode::organProgramEditor) && source == getOrganEditor())
        return routeEditorEvents (getOrganEditor(), false);
    if (isOpen (ScreenCode::zoneCopy) && source == getZoneCopy())
        return closeScreen (ScreenCode::zoneCopy);
    if (isOpen (ScreenCode::layerCopy) && source == getLayerCopy())
        return closeScreen (ScreenCode::layerCopy, { 0, getLayerCopy()->channel });
    if (isOpen (ScreenCode::writeDialog) && source == getWriteDialog())
        return routeWriteDialogEvents();
    if (isOpen (ScreenCode::vptViewer) && source == getVptViewer())
        return routeVptViewerEvents();
}

void MainComp::routeKeyStripRelease()
{
    if (keyStrip->code != KeyBrd::slideReleased)
        return;
    if (keyStrip->getY() > stripKeepLimit)
    {
        getSession().keyStripShown = false;
        keyStrip->setBounds (keyStripRestBounds());
        keyStrip->setVisible (false);
        repaint();
    }
    else
    {
        keyStrip->setBounds (keyStripRestBounds());
    }
}

void MainComp::routeFooterSlide()
{
    const int top = footer->getY();
    const int width = juce::jmax (getWidth(), 1024) - 32;
    switch (footer->code)
    {
        case WindowToolCode::slidePress:
            keyStrip->setBounds (16, top, width, 460);
            layoutScreens();
            updateChannelLabel();
            break;
        case WindowToolCode::slideDrag:
            keyStrip->setBounds (16, top + footer->dragY - 20, width, 460);
            // The press may have been merged into this message: the strip must be up now.
            if (!keyStrip->isVisible())
                updateChannelLabel();
            break;
        case WindowToolCode::slideRelease:
            if (footer->dragY <= -footerSlideShowDistance)
            {
                getSession().keyStripShown = true;
                keyStrip->setBounds (keyStripRestBounds());
                // Shown even when the press and drags were merged away before they arrived.
                updateChannelLabel();
            }
            else
            {
                getSession().keyStripShown = false;
                keyStrip->setBounds (keyStripRestBounds());
                keyStrip->setVisible (false);
            }
            repaint();
            break;
        default: break;
    }
}

void MainComp::routeWheel (bool modulation, int value)
{
    auto& engine = audioProcessor.getEngine();
    const int channel = engine.currentChannel.load();
    if (modulation)
        engine.sendModWheel (channel, value);
    else
        engine.sendPitchBend (channel, value * 128);

    if (auto* panel = getControllersPanel(); panel != nullptr && isOpen (ScreenCode::controllers))
        panel->showWheel (channel - 1, modulation, value);
}

void MainComp::routeAboutPanel()
{
    const bool startUp = getAboutPanel()->startUpPanel;
    closeScreen (ScreenCode::about);
    // The first click of the start: the player waits on the screen it opens.
    if (startUp)
    {
        setMode (1);
        paintWindowNow (*this);
    }
}

void MainComp::routeMixerEvents()
{
    auto& engine = audioProcessor.getEngine();
    for (const auto event : takeEvents (getMixer()->events))
    {
        const int c = ControlEvent::channel (event);
        const int g = ControlEvent::group (event);
        engine.currentChannel = c + 1;
        if (ControlEvent::kind (event) != stripFieldKind || g == 0 || g == 3 || g == 6)
            continue;
        if (g == ChMixerComp::programPosition)
        {
            int p = audioProcessor.parameterValue (ControlMap::stripRow (c, StripPosition::program), 1);
            p = p < 1 ? 1 : p;
            if (audioProcessor.cachedPlayingMode == 1)
                if (auto* ports = engine.getPortHolder())
                {
                    const uint8_t body[] = { 0x40, (uint8_t) c };
                    ports->sendSysexMessage (juce::MemoryBlock (body, sizeof (body)));
                }
            closeAllScreens();
            openScreen (ScreenCode::programSelector, { 0, c, p });
        }
        else
        {
            // The strip's other fields open the screen of their object type, channel c's.
            const int code = screenForObjectType (g);
            closeAllScreens();
            if (code != ScreenCode::none)
                openScreen (code,
                            { code == ScreenCode::programSelector || code == ScreenCode::setupSelector ? 0 : g, c, 1 });
        }
    }
}

void MainComp::routeFxChainSelectorEvents()
{
    for (const auto event : takeEvents (getFxChainSelector()->events))
    {
        const int kind = ControlEvent::kind (event);
        const int g = ControlEvent::group (event);
        const int c = ControlEvent::channel (event);
        const int v = ControlEvent::value (event);
        if (kind == closeKind)
        {
            closeScreen (ScreenCode::fxChains);
        }
        else if (kind == SelectorEventKind::edit && getFxChainSelector() != nullptr)
        {
            openScreen (ScreenCode::fxEditPopup, { g, c, v });
        }
        else if (kind == SelectorEventKind::commit || kind == SelectorEventKind::select)
        {
            if (g == 0 || g == 3 || g == 6)
                applyChainChoice (event);
            if (isOpen (ScreenCode::fxChains) && getFxChainSelector() != nullptr)
                getFxChainSelector()->setTitle (c, g, v);
            if (isOpen (ScreenCode::programEditor) && getProgramEditor() != nullptr)
                getProgramEditor()->fxPage.refresh (c);
            if (isOpen (ScreenCode::organProgramEditor) && getOrganEditor() != nullptr)
                getOrganEditor()->fxPage.refresh (c);
        }
    }
}

void MainComp::routeKeymapBrowserEvents()
{
    // While the browser is closed its words wait for the next opening.
    if (!isOpen (ScreenCode::keyMaps))
        return;
    // No key map is sent anywhere from here; the display shows the one chosen last.
    for (const auto event : takeEvents (getKeymapSelector()->events))
    {
        const int kind = ControlEvent::kind (event);
        if (kind == SelectorEventKind::commit || kind == SelectorEventKind::select)
            getKeymapSelector()->showObject (ControlEvent::value (event));
    }
}

void MainComp::applyChainChoice (ControlEvent::Word event)
{
    const int c = ControlEvent::channel (event);
    const int g = ControlEvent::group (event);
    const int v = ControlEvent::value (event);
    if (ControlEvent::kind (event) == SelectorEventKind::commit)
        getMixer()->applyStripEvent (event, true);
    else if (ChMixerComp::hasControlAt (g))
        getMixer()->showRowValue (ControlMap::stripRow (c, g), v);

    // The chain number goes big-endian into the program's bytes of its slot.
    const size_t at = g == 0 ? 109 : (g == 3 ? 121 : 133);
    if (auto* buffer = audioProcessor.getEngine().qor.editBuffers[c])
        buffer->editProgramData (
            [&] (juce::MemoryBlock& data)
            {
                if (data.getSize() < at + 2)
                    return;
                data[at] = (char) ((v >> 8) & 0xFF);
                data[at + 1] = (char) (v & 0xFF);
            });
}

void MainComp::routeFxEditPopupEvents()
{
    // The popup's CLOSE leaves the screens it was opened over too: the FX chain selector of
    // its slot.
    for (const auto event : takeEvents (getFxEditPopup()->events))
        if (ControlEvent::kind (event) == closeKind)
        {
            const int code = screenForObjectType (ControlEvent::group (event));
            closeAllScreens();
            if (code != ScreenCode::none)
                closeScreen (code);
        }
}

void MainComp::routeEditorEvents (ProgramEditorBase* editor, bool fromSetupEditor)
{
    auto& list = fromSetupEditor ? getSetupEditor()->events : editor->events;
    for (const auto event : takeEvents (list))
    {
        const int kind = ControlEvent::kind (event);
        const int g = ControlEvent::group (event);
        const int c = ControlEvent::channel (event);
        const int v = ControlEvent::value (event);
        if (kind == closeKind)
        {
            closeScreen (fromSetupEditor ? ScreenCode::setupEditor : ScreenCode::programEditor);
        }
        else if (kind == infoKind && !fromSetupEditor)
        {
            openScreen (ScreenCode::vptViewer, { 0, c });
        }
        else if (kind == valueEntryKind)
        {
            auto* control = fromSetupEditor ? getSetupEditor()->heldControl : editor->heldControl;
            const int item = control != nullptr ? control->binding.address.subIndex : -1;
            const int slot = item == insertField ? 0 : (item == aux1Field ? 3 : (item == aux2Field ? 6 : -1));
            if (fromSetupEditor || slot < 0)
            {
                if (control != nullptr)
                    openScreen (ScreenCode::valueEntry, { 0, 0, 0, 0, control });
            }
            else
            {
                // From the program editor the selector opens over it (mode 1); from the organ
                // editor as from the caption bar.
                const int mode = editor == getProgramEditor() ? 1 : 0;
                openScreen (ScreenCode::fxChains, { slot, control->binding.address.channel, control->value, mode });
            }
        }
        else if (kind == writeKind || kind == tableWriteKind)
        {
            openScreen (ScreenCode::writeDialog,
                        { g, fromSetupEditor ? 0 : c, fromSetupEditor ? (int) (int16_t) v : v, kind });
        }
        else if (kind == copyKind)
        {
            fromSetupEditor ? openScreen (ScreenCode::zoneCopy, { 0, 0, c })
                            : openScreen (ScreenCode::layerCopy, { 0, c, ControlEvent::item (event), 0 });
        }
        else if (kind == copyFromKind && !fromSetupEditor)
        {
            openScreen (ScreenCode::layerCopy, { 0, c, ControlEvent::item (event), 1 });
        }
    }
}

void MainComp::routeWriteDialogEvents()
{
    for (const auto event : takeEvents (getWriteDialog()->events))
    {
        const int kind = ControlEvent::kind (event);
        if (kind == writeFinishedKind)
            return closeScreen (ScreenCode::writeDialog,
                                { ControlEvent::group (event), 0, ControlEvent::value (event) });
        if (kind == closeKind)
        {
            host.setOpen (ScreenCode::writeDialog, false);
            retireScreen (ScreenCode::writeDialog);
            return;
        }
    }
}

void MainComp::routeVptViewerEvents()
{
    for (const auto event : takeEvents (getVptViewer()->events))
    {
        const int kind = ControlEvent::kind (event);
        if (kind == closeKind)
        {
            closeScreen (ScreenCode::vptViewer);
        }
        else if (kind == valueEntryKind)
        {
            if (auto* control = getVptViewer()->heldControl)
                openScreen (ScreenCode::valueEntry, { 0, 0, 0, 0, control });
        }
        else if (kind == writeKind || kind == tableWriteKind)
        {
            closeScreen (ScreenCode::vptViewer);
            openScreen (ScreenCode::writeDialog, { ControlEvent::group (event), ControlEvent::channel (event),
                                                   ControlEvent::value (event), kind });
        }
        if (getVptViewer() == nullptr)
            return;
    }
}
