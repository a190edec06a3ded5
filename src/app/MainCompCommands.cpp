/*
 * Turns application bar commands, menu choices and the events of the program and setup selectors
 * into screen changes and engine calls. Selector events arrive as packed words, whose kind picks
 * the action and whose other fields give group, channel, item and value. Choices end in
 * selectProgram or selectSetup, which update the engine, post a row event and refresh the screens
 * that are open; a flag decides whether the row is transmitted too. Switching between Program and
 * Multi mode passes through setMode, which reads the current program or setup back from the
 * parameters and opens the matching selector at it.
 */
#include "MainCompIncludes.h"
#include "../library/LibraryFileNotice.h"

void MainComp::handleAppBarCommand (int code)
{
    // While objects are being received every command waits; an open port panel only closes.
    if (isOpen (ScreenCode::receiveWindow))
        return;
    // The command that closes the port panel is used up by doing so: pressing the mixer button
    // with the panel open closes the panel, and only a second press shows the mixer.
    if (isOpen (ScreenCode::midiSetup))
    {
        closeScreen (ScreenCode::midiSetup);
        return;
    }

    switch (code)
    {
        case AppBarCommand::midiSetup: openScreen (ScreenCode::midiSetup); break;
        case AppBarCommand::moveWindow: windowToolCommand (WindowToolCode::moveWindow); break;
        case AppBarCommand::library: openScreen (ScreenCode::library); break;
        case AppBarCommand::programMode: setMode (1); break;
        case AppBarCommand::multiMode: setMode (2); break;
        // Mixer and controllers replace whatever is showing, while MIDI setup, library and About
        // open without closing the other screens first.
        case AppBarCommand::mixer:
            closeAllScreens();
            openScreen (ScreenCode::mixer);
            break;
        case AppBarCommand::controllers:
            closeAllScreens();
            openScreen (ScreenCode::controllers);
            break;
        case AppBarCommand::about:
            isOpen (ScreenCode::about) ? closeScreen (ScreenCode::about) : openScreen (ScreenCode::about);
            break;
        case AppBarCommand::keyboardStrip: showKeyStrip (!getSession().keyStripShown); break;
        case AppBarCommand::arrangementMenu: arrangementMenu(); break;
        case AppBarCommand::arrangementFileMenu: arrangementFileMenu(); break;
        case AppBarCommand::fxChains:
        {
            const bool show = !isOpen (ScreenCode::writeDialog);
            closeAllScreens();
            show ? openScreen (ScreenCode::fxChains) : closeScreen (ScreenCode::fxChains);
            break;
        }
        default: break;
    }
}

// Without a component to attach to, the options keep JUCE's default target, the mouse position.
void MainComp::runMenu (const juce::PopupMenu& menu, juce::Component* attachedTo, std::function<void (int)> chosen)
{
    auto options = juce::PopupMenu::Options();
    if (attachedTo != nullptr)
        options = options.withTargetComponent (attachedTo);
    showChoiceMenu (*this, menu, options, menuRunner, std::move (chosen));
}

void MainComp::arrangementMenu()
{
    juce::PopupMenu menu;
    menu.addItem (1, "Load Arrangement");
    // Built anew each time the menu opens, so the label carries the name of the program current at
    // that moment.
    menu.addItem (2, "Save " + audioProcessor.getProgramName (audioProcessor.getCurrentProgram()));
    menu.addSeparator();
    menu.addItem (3, "About");
    // Loading and saving from here are not settled yet; only About acts.
    runMenu (menu, &appBar->tab (AppBar::midiTab),
             [this] (int chosen)
             {
                 if (chosen == 3)
                     isOpen (ScreenCode::about) ? closeScreen (ScreenCode::about) : openScreen (ScreenCode::about);
             });
}

void MainComp::arrangementFileMenu()
{
    // Item ids must not be 0, which JUCE reports when a menu is dismissed without a choice; such a
    // result matches neither branch below.
    enum
    {
        saveItem = 11,
        loadItem = 21
    };
    juce::PopupMenu menu;
    menu.addItem (saveItem, "Save Current Arragement");
    menu.addItem (loadItem, "Load Arragement");
    runMenu (menu, nullptr,
             [this] (int choice)
             {
                 if (choice == saveItem)
                     fileMan.browse (FileMan::saveMode, FileMan::arrangementFileToSave, "Untitled",
                                     [this] (bool chosen)
                                     {
                                         // chosenPath is read only after a choice was made, so a
                                         // cancelled dialog writes nothing and shows no notice.
                                         if (!chosen)
                                             return;
                                         const juce::File file (fileMan.chosenPath);
                                         // A failed save leaves the file that was there and is
                                         // told at once.
                                         if (const auto written = ArrangementFile::save (file, audioProcessor);
                                             !written)
                                             LibraryFileNotice::show (FileProblem::notWrittenTo (file, written.error));
                                     });
                 else if (choice == loadItem)
                     fileMan.browse (FileMan::openMode, FileMan::arrangementFile, {},
                                     [this] (bool chosen)
                                     {
                                         if (!chosen)
                                             return;
                                         const juce::File file (fileMan.chosenPath);
                                         // load fills in the reason when it fails, and the notice
                                         // passes it on together with the file.
                                         if (juce::String why; !ArrangementFile::load (file, audioProcessor, &why))
                                             LibraryFileNotice::show ({ FileProblem::Kind::notLoaded, file, why });
                                     });
             });
}

// The mute starts before the mode is set, so input that arrives in answer to the change already
// falls within it. The cached mode is also written first, so code run by setParameterValue finds
// the new value there.
void MainComp::muteInputAndSendMode (int mode)
{
    audioProcessor.getEngine().startInputMute (MidiCntrState::inputMuteMilliseconds);
    audioProcessor.cachedPlayingMode = mode;
    audioProcessor.setParameterValue (DraxonAudioProcessor::playingModeRow, mode);
}

// Mode 1 is Program and 2 is Multi. Any other value is only cached: nothing is sent, no tab
// changes and no selector opens, though the key strip is still raised.
void MainComp::setMode (int mode)
{
    cachedPlayingMode = mode;
    auto& engine = audioProcessor.getEngine();
    if (mode == 1 || mode == 2)
    {
        // The mode set here holds: the setup editor gives way without returning to Multi mode
        // (PROGRAM over the editor would otherwise end in Multi mode with PROGRAM lit, and
        // MULTI would send the mode twice).
        if (isOpen (ScreenCode::setupEditor))
            closeScreen (ScreenCode::setupEditor, { 0, 0, 0, 1 });
        muteInputAndSendMode (mode);
        // Both tabs are set on every change, so exactly one of them is lit afterwards.
        appBar->tab (AppBar::programTab).setLit (mode == 1);
        appBar->tab (AppBar::multiTab).setLit (mode == 2);
        if (mode == 2)
        {
            // Setup numbers start at 1, so a row holding 0 opens the selector at setup 1, while 37
            // opens it at 37.
            const int setup = audioProcessor.parameterValue (DraxonAudioProcessor::setupRow);
            closeAllScreens();
            openScreen (ScreenCode::setupSelector, { 0, 0, setup > 0 ? setup : 1 });
        }
        else
        {
            // currentChannel counts from 1 and the strips from 0: 1 becomes 0 and 16 becomes 15. A
            // value of 0 would give -1, which the limit turns into 0.
            const int channel = juce::jlimit (0, 15, engine.currentChannel.load() - 1);
            const int program = audioProcessor.parameterValue (ControlMap::stripRow (channel, StripPosition::program));
            closeAllScreens();
            openScreen (ScreenCode::programSelector, { 0, channel, program > 0 ? program : 1 });
        }
    }
    // The selector opened above may lie over the key strip, so the strip is raised last.
    if (getSession().keyStripShown)
        bringToFront (*keyStrip);
}

void MainComp::windowToolCommand (int code)
{
    // Quitting is handled before the window check below, as it acts on the message loop and needs
    // no window.
    if (code == WindowToolCode::quit)
    {
        juce::MessageManager::getInstance()->stopDispatchLoop();
        return;
    }
    // The processor's own editor in a plug-in host has no window of ours to act on.
    if (mainWindow == nullptr)
        return;
    switch (code)
    {
        case WindowToolCode::minimise: mainWindow->setMinimised (true); break;
        // Each command flips the state: a full-screen window returns to its normal size, any other
        // fills the screen.
        case WindowToolCode::fullScreen: mainWindow->setFullScreen (!mainWindow->isFullScreen()); break;
        case WindowToolCode::moveWindow:
            // The window shifts by the distance from the press point to the drag point: at x 100,
            // with a press at 20 and a drag to 35, it moves to 115.
            mainWindow->setTopLeftPosition (mainWindow->getX() + appBar->dragX - appBar->pressX,
                                            mainWindow->getY() + appBar->dragY - appBar->pressY);
            break;
        default: break;
    }
}

// Handles the program selector's events. Not every kind uses every field: info needs only the
// channel, and parameters takes nothing from the word but works on the engine's current channel.
void MainComp::programSelectorEvent (ControlEvent::Word event)
{
    auto& engine = audioProcessor.getEngine();
    const int g = ControlEvent::group (event);
    const int c = ControlEvent::channel (event);
    const int i = ControlEvent::item (event);
    const int v = ControlEvent::value (event);
    switch (ControlEvent::kind (event))
    {
        case SelectorEventKind::commit:
            // A commit transmits the program, whereas a select further down makes the same call
            // without transmitting. Commits from other groups are ignored.
            if (g == SelectorTypeCode::programs)
                selectProgram (c, v, true);
            break;
        case SelectorEventKind::close:
            closeAllScreens();
            closeScreen (ScreenCode::programSelector);
            break;
        case SelectorEventKind::select:
            // Outside the programs group the item is a position on a mixer strip. The new value is
            // then only shown in the mixer, and only while the mixer is open and has a control at
            // that position.
            if (g == SelectorTypeCode::programs)
                selectProgram (c, v, false);
            else if (isOpen (ScreenCode::mixer) && ChMixerComp::hasControlAt (i))
            {
                // The row combines channel and strip position. The program position has a display
                // call of its own, all others share showRowValue.
                const int row = ControlMap::stripRow (c, i);
                i == StripPosition::program ? screen<ChMixerComp>()->showProgramRow (row, v)
                                            : screen<ChMixerComp>()->showRowValue (row, v);
            }
            break;
        case SelectorEventKind::edit:
            closeAllScreens();
            openScreen (ScreenCode::programEditor, { 0, c });
            break;
        case SelectorEventKind::info: openScreen (ScreenCode::vptViewer, { 0, c }); break;
        case SelectorEventKind::valueEntry:
            // The entry panel receives the address of the favourites' number control, so both the
            // selector and its favourites must exist.
            if (screen<iPrgSelClass>() != nullptr && screen<iPrgSelClass>()->getFavorites() != nullptr)
                openScreen (ScreenCode::valueEntry,
                            { 0, 0, 0, 0, &screen<iPrgSelClass>()->getFavorites()->getNumberControl() });
            break;
        case SelectorEventKind::favouriteRecall:
            // The setup favourites show over the setup selector, and the recalled setup is
            // selected and sent from its list.
            setMode (2);
            // setMode has just closed the other screens and opened the setup selector, which is
            // why the selector is looked up only now.
            if (screen<StpSelClass>() != nullptr)
            {
                // The favourites must be opened before they are laid out, since the next call
                // works on the object getFavorites returns.
                screen<StpSelClass>()->openFavorites();
                screen<StpSelClass>()->getFavorites()->layout (screen<StpSelClass>()->getWidth(),
                                                               screen<StpSelClass>()->getHeight());
                screen<StpSelClass>()->listAllAndSelect (v);
            }
            break;
        case SelectorEventKind::parameters:
        {
            // The same conversion as in setMode, from a channel counted from 1 to a strip counted
            // from 0. A program below 1 opens the window at program 1.
            const int ch = juce::jlimit (0, 15, engine.currentChannel.load() - 1);
            const int p = audioProcessor.parameterValue (ControlMap::stripRow (ch, StripPosition::program));
            openScreen (ScreenCode::programWindow, { 0, ch, p < 1 ? 1 : p });
            break;
        }
        default: break;
    }
}

// Counterpart of programSelectorEvent for setups. Channel is not decoded, because a setup choice
// applies to the whole instrument's setup row and not to one strip.
void MainComp::setupSelectorEvent (ControlEvent::Word event)
{
    auto& engine = audioProcessor.getEngine();
    const int v = ControlEvent::value (event);
    switch (ControlEvent::kind (event))
    {
        case SelectorEventKind::commit: selectSetup (v, true); break;
        case SelectorEventKind::select: selectSetup (v, false); break;
        case SelectorEventKind::close:
            closeAllScreens();
            closeScreen (ScreenCode::setupEditor);
            break;
        case SelectorEventKind::edit:
            if (ControlEvent::group (event) == SelectorTypeCode::setups)
            {
                // Read before closeAllScreens, which may clear the flag; read afterwards, a second
                // press could open the editor again instead of closing it.
                const bool show = !isOpen (ScreenCode::setupEditor);
                closeAllScreens();
                show ? openScreen (ScreenCode::setupEditor) : closeScreen (ScreenCode::setupEditor);
            }
            break;
        case SelectorEventKind::valueEntry:
            if (screen<StpSelClass>() != nullptr && screen<StpSelClass>()->getFavorites() != nullptr)
                openScreen (ScreenCode::valueEntry,
                            { 0, 0, 0, 0, &screen<StpSelClass>()->getFavorites()->getNumberControl() });
            break;
        case SelectorEventKind::favouriteRecall:
        {
            const int channel = engine.currentChannel.load();
            // The program is stored before setMode, which reads the same row to choose where the
            // selector opens: with channel 3 and value 12, strip 2 gets 12 and the selector opens
            // at program 12. With a channel outside 1 to 16 nothing is stored, but the mode still
            // changes.
            if (channel >= 1 && channel <= 16)
                engine.controlMap.setValue (ControlMap::stripRow (channel - 1, StripPosition::program), v);
            setMode (1);
            // The program favourites press the same slot once they show, which selects and
            // sends the program on the channel.
            if (screen<iPrgSelClass>() != nullptr)
            {
                screen<iPrgSelClass>()->openFavorites();
                auto& favourites = *screen<iPrgSelClass>()->getFavorites();
                favourites.layout (screen<iPrgSelClass>()->getWidth(), screen<iPrgSelClass>()->getHeight());
                // The slot is noted before the timer starts, so it is in place when the timer
                // fires.
                favourites.pendingSlot = ControlEvent::item (event);
                favourites.startTimer (FavoriteCont::recallDelayMs);
            }
            break;
        }
        default: break;
    }
}

// The channel counts from 0. The engine is updated first and the screens last, so a refresh finds
// the new program already selected.
void MainComp::selectProgram (int channel, int program, bool transmit)
{
    auto& engine = audioProcessor.getEngine();
    const int row = ControlMap::stripRow (channel, StripPosition::program);
    // The channel passed on is the one the control map assigns to the row, not the strip index
    // itself.
    engine.selectChannelProgram (program, engine.controlMap.channel (row));
    if (transmit)
        engine.transmitRow (row, program);
    engine.postRowEvent (row, program);
    // Both tests are needed here and below: a screen can exist while closed, and the flag alone
    // does not prove that the object is there.
    if (isOpen (ScreenCode::programSelector) && screen<iPrgSelClass>() != nullptr)
        screen<iPrgSelClass>()->setChannelProgram (channel, program);
    if (isOpen (ScreenCode::programWindow) && screen<PrgSelClass>() != nullptr)
        screen<PrgSelClass>()->scheduleRefresh (channel, program);
}

// Stores the setup, transmits it if asked, loads it into the edit buffer and then brings an open
// selector up to date. The order matters, as the selector's zones are drawn from that buffer.
void MainComp::selectSetup (int setup, bool transmit)
{
    auto& engine = audioProcessor.getEngine();
    // The setup row holds the choice, as the row event says: the setup editor's number, its
    // WRITE and IMPORT ZONE words and Multi mode's return to the selector all read it there.
    engine.controlMap.setValue (DraxonAudioProcessor::setupRow, setup);
    if (transmit)
        engine.transmitRow (DraxonAudioProcessor::setupRow, setup);
    engine.postRowEvent (DraxonAudioProcessor::setupRow, setup);
    // For 0 or less nothing is loaded, so the edit buffer keeps the setup it held before.
    if (setup >= 1)
        engine.qor.setupBank->loadSetup (setup, *engine.qor.setupEditBuffer);
    if (isOpen (ScreenCode::setupSelector) && screen<StpSelClass>() != nullptr)
    {
        engine.qor.currentSetup = setup;
        auto& store = engine.qor.setupBank->store;
        // A record too short to carry its picture bytes shows the plain picture.
        const bool described = store.rawSpan (setup) >= 50;
        screen<StpSelClass>()->display.setObjectInfo (setup, described ? store.categoryByte (setup) : 0,
                                                      described ? store.secondCategoryByte (setup) : 0,
                                                      store.objectName (setup), store.categoryName (setup), {}, {});
        screen<StpSelClass>()->zones.updateFromMulti (engine.qor.setupEditBuffer);
        screen<StpSelClass>()->repaint();
    }
}
