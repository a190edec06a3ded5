/*
 * Turns what the user does on the editor's surface and screens into engine calls and screen
 * changes. The fixed parts arrive as change messages and are told apart by their pointer; the
 * screens send a packed word through screenEvent, which picks a route by screen code. The routes
 * unpack kind, group, channel, item and value with ControlEvent and then open, close or refresh
 * screens. The host's open flags decide whether many of the words still count, and the session's
 * keyStripShown decides whether the key strip or the footer answers to sliding.
 */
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
} // namespace

void MainComp::stsbutClicked (StsBut*, int)
{
    // The editor holds no message popup of its own.
}

// Change messages carry no data and several may be merged into one, so the routes read the
// sender's present code or value instead of counting events.
void MainComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Only the fixed surface broadcasts; the screens report through screenEvent.
    const bool stripShown = getSession().keyStripShown;

    // The strip's release and its wheels count only while the strip is shown, and the footer's
    // slide only while it is not, so the two gestures cannot work against each other.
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
}

void MainComp::screenEvent (const ScreenEvent& event)
{
    // A screen that is closed by now has nothing more to say, except the key-map browser,
    // whose words wait for it to be open again (and the program selector and window, which
    // answer for themselves).
    switch (event.screenCode)
    {
        // Told at once, inside the press that chose.
        case ScreenCode::programSelector:
        // This and the next few cases pass the word on without asking whether the screen is open;
        // their routes decide that where it matters.
        case ScreenCode::programWindow: return programSelectorEvent (event.word);
        case ScreenCode::setupSelector: return setupSelectorEvent (event.word);
        case ScreenCode::midiSetup:
            return midiSetupCommand (ControlEvent::kind (event.word), ControlEvent::value (event.word));
        case ScreenCode::mixer: return routeMixerEvent (event.word);
        case ScreenCode::about: return routeAboutPanel (event.word);
        case ScreenCode::library: return routeLibraryWindow (event.word);
        case ScreenCode::keyMaps: return routeKeymapBrowserEvent (event.word);
        case ScreenCode::fxChains:
            // void() is the branch that does nothing: both sides of the conditional must have type
            // void to be returned from here.
            return isOpen (ScreenCode::fxChains) ? routeFxChainSelectorEvent (event.word) : void();
        case ScreenCode::fxEditPopup:
            return isOpen (ScreenCode::fxEditPopup) ? routeFxEditPopupEvent (event.word) : void();
        case ScreenCode::receiveWindow:
            if (isOpen (ScreenCode::receiveWindow) && event.word == RecTrn::closeReport)
                closeScreen (ScreenCode::receiveWindow);
            return;
        case ScreenCode::setupEditor:
            // The setup editor is no ProgramEditorBase, so it passes null and is marked by the
            // flag instead.
            return isOpen (ScreenCode::setupEditor) ? routeEditorEvent (event, nullptr, true) : void();
        case ScreenCode::programEditor:
            return isOpen (ScreenCode::programEditor) ? routeEditorEvent (event, screen<ProgramEdit>(), false) : void();
        case ScreenCode::organProgramEditor:
            return isOpen (ScreenCode::organProgramEditor) ? routeEditorEvent (event, screen<ProgramVuxEdit>(), false)
                                                           : void();
        // Whatever the panel reports closes it; the word itself is not looked at.
        case ScreenCode::zoneCopy: return isOpen (ScreenCode::zoneCopy) ? closeScreen (ScreenCode::zoneCopy) : void();
        case ScreenCode::layerCopy:
            // The panel's channel is the program editor's to come back to.
            return isOpen (ScreenCode::layerCopy)
                       ? closeScreen (ScreenCode::layerCopy, { 0, ControlEvent::channel (event.word) })
                       : void();
        case ScreenCode::writeDialog:
            return isOpen (ScreenCode::writeDialog) ? routeWriteDialogEvent (event.word) : void();
        case ScreenCode::vptViewer: return isOpen (ScreenCode::vptViewer) ? routeVptViewerEvent (event) : void();
        // The controllers panel and the browsers whose words the editor does not act on yet.
        default: return;
    }
}

void MainComp::routeKeyStripRelease()
{
    if (keyStrip->code != KeyBrd::slideReleased)
        return;
    // y grows downwards, so a strip dropped lower than the limit is put away, and one dropped
    // higher snaps back to its rest place.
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

// Lets the user pull the key strip up by the footer: press places it, drag moves it, and release
// decides whether it stays.
void MainComp::routeFooterSlide()
{
    const int top = footer->getY();
    // Leaves 16 pixels on either side and never goes under 992: a width of 1400 gives 1368, a
    // width of 800 gives 1024 - 32 = 992.
    const int width = juce::jmax (getWidth(), 1024) - 32;
    switch (footer->code)
    {
        case WindowToolCode::slidePress:
            keyStrip->setBounds (16, top, width, 460);
            layoutScreens();
            updateChannelLabel();
            break;
        case WindowToolCode::slideDrag:
            // dragY is negative on the way up: with the footer at 700 and dragY at -100 the
            // strip's top is at 580.
            keyStrip->setBounds (16, top + footer->dragY - 20, width, 460);
            // The press may have been merged into this message: the strip must be up now.
            if (!keyStrip->isVisible())
                updateChannelLabel();
            break;
        case WindowToolCode::slideRelease:
            // Far enough up means a dragY at or below the negative distance. A shorter pull hides
            // the strip again.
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

// Sends a wheel's move to the current channel and mirrors it on the controllers panel if that is
// open.
void MainComp::routeWheel (bool modulation, int value)
{
    auto& engine = audioProcessor.getEngine();
    const int channel = engine.currentChannel.load();
    if (modulation)
        engine.sendModWheel (channel, value);
    else
        engine.sendPitchBend (channel, value * 128);

    // The panel counts channels from 0, the engine from 1.
    if (auto* panel = screen<kontrols>(); panel != nullptr && isOpen (ScreenCode::controllers))
        panel->showWheel (channel - 1, modulation, value);
}

void MainComp::routeAboutPanel (ControlEvent::Word word)
{
    // A value other than 0 marks the panel shown at the start; otherwise closing it is all that
    // happens.
    const bool startUp = ControlEvent::value (word) != 0;
    closeScreen (ScreenCode::about);
    // The first click of the start: the player waits on the screen it opens.
    if (startUp)
    {
        setMode (1);
        // Painted within this call, without waiting for the next paint message.
        paintWindowNow (*this);
    }
}

void MainComp::routeMixerEvent (ControlEvent::Word event)
{
    auto& engine = audioProcessor.getEngine();
    const int c = ControlEvent::channel (event);
    const int g = ControlEvent::group (event);
    // Any report from a strip makes its channel the current one, even if the word is dropped just
    // below. The engine counts from 1.
    engine.currentChannel = c + 1;
    // Groups 0, 3 and 6 are the FX chain slots, as in applyChainChoice, and open nothing from the
    // mixer.
    if (ControlEvent::kind (event) != stripFieldKind || g == 0 || g == 3 || g == 6)
        return;
    if (g == ChMixerComp::programPosition)
    {
        // Read before the screens close. Values below 1 become 1, so the selector gets a usable
        // program number.
        int p = audioProcessor.parameterValue (ControlMap::stripRow (c, StripPosition::program), 1);
        p = p < 1 ? 1 : p;
        // Sent in mode 1 only, and only when there is a port holder. The second byte is the
        // channel counted from 0.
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
        // The other screens close even if the type has no screen to open.
        closeAllScreens();
        if (code != ScreenCode::none)
            openScreen (code,
                        { code == ScreenCode::programSelector || code == ScreenCode::setupSelector ? 0 : g, c, 1 });
    }
}

// Handles closing, the request to edit a chain, and the choice of one. commit and select share a
// path here; applyChainChoice tells them apart.
void MainComp::routeFxChainSelectorEvent (ControlEvent::Word event)
{
    const int kind = ControlEvent::kind (event);
    const int g = ControlEvent::group (event);
    const int c = ControlEvent::channel (event);
    const int v = ControlEvent::value (event);
    if (kind == closeKind)
    {
        closeScreen (ScreenCode::fxChains);
    }
    else if (kind == SelectorEventKind::edit && screen<FxcSelClass>() != nullptr)
    {
        openScreen (ScreenCode::fxEditPopup, { g, c, v });
    }
    else if (kind == SelectorEventKind::commit || kind == SelectorEventKind::select)
    {
        // The choice is applied before the title and the editors' FX pages are refreshed, so that
        // the pages can show the new chain. Both kinds of program editor are tried, since either
        // may be open.
        if (g == 0 || g == 3 || g == 6)
            applyChainChoice (event);
        if (isOpen (ScreenCode::fxChains) && screen<FxcSelClass>() != nullptr)
            screen<FxcSelClass>()->setTitle (c, g, v);
        if (isOpen (ScreenCode::programEditor) && screen<ProgramEdit>() != nullptr)
            screen<ProgramEdit>()->refreshFxPage (c);
        if (isOpen (ScreenCode::organProgramEditor) && screen<ProgramVuxEdit>() != nullptr)
            screen<ProgramVuxEdit>()->refreshFxPage (c);
    }
}

void MainComp::routeKeymapBrowserEvent (ControlEvent::Word word)
{
    // While the browser is closed its words wait for its next word while open.
    waitingKeymapWords.add (word);
    if (!isOpen (ScreenCode::keyMaps) || screen<KmpSelClass>() == nullptr)
        return;
    juce::Array<ControlEvent::Word> taken;
    // The swap empties the member before the loop, so words are handled once, and one added during
    // the loop goes to the fresh list, not the one being walked.
    taken.swapWith (waitingKeymapWords);
    // No key map is sent anywhere from here; the display shows the one chosen last.
    for (const auto event : taken)
    {
        const int kind = ControlEvent::kind (event);
        if (kind == SelectorEventKind::commit || kind == SelectorEventKind::select)
            screen<KmpSelClass>()->showObject (ControlEvent::value (event));
    }
}

// Applies a chain to the mixer and to the program's data. Expects group 0, 3 or 6, which the
// caller checks.
void MainComp::applyChainChoice (ControlEvent::Word event)
{
    const int c = ControlEvent::channel (event);
    const int g = ControlEvent::group (event);
    const int v = ControlEvent::value (event);
    // A commit goes through the strip's full handling. A select only changes the number shown, and
    // only if the mixer has a control at that group.
    if (ControlEvent::kind (event) == SelectorEventKind::commit)
        screen<ChMixerComp>()->applyStripEvent (event, true);
    else if (ChMixerComp::hasControlAt (g))
        screen<ChMixerComp>()->showRowValue (ControlMap::stripRow (c, g), v);

    // The chain number goes big-endian into the program's bytes of its slot.
    const size_t at = g == 0 ? 109 : (g == 3 ? 121 : 133);
    // The slots lie 12 bytes apart: group 0 starts at 109, 3 at 121 and 6 at 133. The lambda
    // refers to locals of this call, so editProgram has to run it before returning.
    const auto writeChain = [&] (juce::MemoryBlock& data)
    {
        // Both bytes must fit, so slot 6 needs at least 135 bytes. A shorter block, an empty one
        // included, is left as it is.
        if (data.getSize() < at + 2)
            return;
        // Chain 300 is 0x012C, so 0x01 goes first and 0x2C after it.
        data[at] = (char) ((v >> 8) & 0xFF);
        data[at + 1] = (char) (v & 0xFF);
    };
    // Runs for a select as well as a commit, so the program's bytes follow the choice while the
    // user is still browsing.
    audioProcessor.getEngine().programBuffers().editProgram (c, writeChain);
}

void MainComp::routeFxEditPopupEvent (ControlEvent::Word event)
{
    // The popup's CLOSE leaves the screens it was opened over too: the FX chain selector of
    // its slot.
    if (ControlEvent::kind (event) == closeKind)
    {
        // The group in the word names the slot, from which the selector's screen code is derived;
        // none skips the last close.
        const int code = screenForObjectType (ControlEvent::group (event));
        closeAllScreens();
        if (code != ScreenCode::none)
            closeScreen (code);
    }
}

// Serves the setup editor and both program editors. editor is null for the setup editor, so
// fromSetupEditor must be asked before editor is relied on.
void MainComp::routeEditorEvent (const ScreenEvent& report, ProgramEditorBase* editor, bool fromSetupEditor)
{
    const auto event = report.word;
    const int kind = ControlEvent::kind (event);
    const int g = ControlEvent::group (event);
    const int c = ControlEvent::channel (event);
    const int v = ControlEvent::value (event);
    if (kind == closeKind)
    {
        // The organ editor closes under the plain editor's code too; the closing path of
        // openProgramEditor looks at both.
        closeScreen (fromSetupEditor ? ScreenCode::setupEditor : ScreenCode::programEditor);
    }
    else if (kind == infoKind && !fromSetupEditor)
    {
        openScreen (ScreenCode::vptViewer, { 0, c });
    }
    else if (kind == valueEntryKind)
    {
        auto* control = report.control;
        // -1 stands for no control and matches none of the three fields, so a slot of 0 or more
        // further down also proves that control is not null.
        const int item = control != nullptr ? control->binding.address.subIndex : -1;
        // Item 84 gives slot 0, 96 gives 3 and 108 gives 6. Any other item gets the plain value
        // entry.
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
            const int mode = editor == screen<ProgramEdit>() ? 1 : 0;
            openScreen (ScreenCode::fxChains, { slot, control->binding.address.channel, control->value, mode });
        }
    }
    else if (kind == writeKind || kind == tableWriteKind)
    {
        // A setup's number is read as a signed 16-bit value, so 65535 in the word arrives as -1,
        // and its channel is passed as 0. A program's values go through unchanged.
        openScreen (ScreenCode::writeDialog,
                    { g, fromSetupEditor ? 0 : c, fromSetupEditor ? (int) (int16_t) v : v, kind });
    }
    else if (kind == copyKind)
    {
        // For a setup the word's channel field holds the zone and travels as the number. For a
        // program the item is the number, and the last field is 0 for copy and 1 for copy-from.
        fromSetupEditor ? openScreen (ScreenCode::zoneCopy, { 0, 0, c })
                        : openScreen (ScreenCode::layerCopy, { 0, c, ControlEvent::item (event), 0 });
    }
    else if (kind == copyFromKind && !fromSetupEditor)
    {
        openScreen (ScreenCode::layerCopy, { 0, c, ControlEvent::item (event), 1 });
    }
}

void MainComp::routeWriteDialogEvent (ControlEvent::Word event)
{
    const int kind = ControlEvent::kind (event);
    // After a finished write the group and value go along to closeScreen. A plain close passes
    // nothing on and only removes the dialog.
    if (kind == writeFinishedKind)
        return closeScreen (ScreenCode::writeDialog, { ControlEvent::group (event), 0, ControlEvent::value (event) });
    if (kind == closeKind)
    {
        // The flag goes first, so screenEvent drops anything the dialog still says. retireScreen
        // puts off the deletion until the dialog's own call has returned.
        host.setOpen (ScreenCode::writeDialog, false);
        retireScreen (ScreenCode::writeDialog);
        return;
    }
}

void MainComp::routeVptViewerEvent (const ScreenEvent& report)
{
    const auto event = report.word;
    const int kind = ControlEvent::kind (event);
    if (kind == closeKind)
    {
        closeScreen (ScreenCode::vptViewer);
    }
    else if (kind == valueEntryKind)
    {
        if (auto* control = report.control)
            openScreen (ScreenCode::valueEntry, { 0, 0, 0, 0, control });
    }
    else if (kind == writeKind || kind == tableWriteKind)
    {
        // The viewer is closed before the dialog opens, so the dialog does not come up over it.
        // The viewer is only parked, so its selection is there at the next opening.
        closeScreen (ScreenCode::vptViewer);
        openScreen (ScreenCode::writeDialog,
                    { ControlEvent::group (event), ControlEvent::channel (event), ControlEvent::value (event), kind });
    }
}
