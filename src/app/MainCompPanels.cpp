/*
 * Shows and hides the large screens that share the editor's content area. An opener sets the
 * host's open flag, obtains the screen from the host and then lays it out in contentArea or parks
 * it far outside the window, which keeps its state for the next showing. The host's flag and the
 * screen's own shown or isOpen have to change together, because event routing asks the first and
 * followProgramKind asks both. Program editors come in two kinds, chosen by the channel's program
 * and swapped when that program changes kind.
 */
#include "MainCompIncludes.h"

// Puts an editor away on its first page, so that it starts there next time. With clearOpen false
// the host goes on counting it as open and the caller has to settle that flag.
void MainComp::closeOneEditor (ProgramEditorBase& editor, bool clearOpen)
{
    editor.arpPage = nullptr;
    editor.showFirstPage();
    // Taken before the move below, as in parkScreen.
    editor.homeRectangle = editor.getBounds();
    editor.isOpen = false;
    editor.setVisible (false);
    editor.setBounds (-4000, -3000, 50, 50);
    if (clearOpen)
        host.setOpen (editor.getScreenCode(), false);
}

// Closes either kind without going back to the program selector, unlike openProgramEditor with
// show false, since another panel is about to take the area.
void MainComp::closeProgramEditorsForPanel()
{
    if (isOpen (ScreenCode::organProgramEditor) && getOrganEditor() != nullptr)
        closeOneEditor (*getOrganEditor(), true);
    if (isOpen (ScreenCode::programEditor) && getProgramEditor() != nullptr)
        closeOneEditor (*getProgramEditor(), true);
}

// The mixer must have been made already; unlike the openers below, this one does not ask the host
// to make it.
void MainComp::openMixer (bool show)
{
    host.setOpen (ScreenCode::mixer, show);
    if (show)
    {
        closeProgramEditorsForPanel();
        const auto area = contentArea();
        getMixer()->layoutStrips (area[0], area[1], area[2], area[3]);
        getMixer()->shown = true;
        getMixer()->setVisible (true);
        getSession().screens.record (ScreenCode::mixer);
    }
    else
    {
        getMixer()->shown = false;
        parkScreen (*getMixer(), { -4000, 50 });
    }
    // Done on both paths, so the strips hold the current programs even while the mixer is parked.
    refreshMixerPrograms();
}

void MainComp::openControllersPanel (bool show)
{
    closeProgramEditorsForPanel();
    host.setOpen (ScreenCode::controllers, show);
    // Made even when the request is to hide, because both branches use the panel.
    host.make (ScreenCode::controllers);
    if (show)
    {
        const auto area = contentArea();
        // Each opening starts at the first channel, whatever was chosen before, and the final
        // refreshAll then reads the values for it.
        getControllersPanel()->selectChannel (0);
        getControllersPanel()->layoutFor (area[0], area[1], area[2], area[3]);
        getSession().screens.record (ScreenCode::controllers);
        getControllersPanel()->setVisible (true);
        getControllersPanel()->refreshAll();
    }
    else
    {
        getControllersPanel()->shown = false;
        parkScreen (*getControllersPanel(), { -2000, -2000 });
    }
}

void MainComp::openVptViewer (bool show, int channel)
{
    if (!show)
    {
        host.setOpen (ScreenCode::vptViewer, false);
        // Hiding does not build a viewer that was never opened; only the flag is cleared.
        if (getVptViewer() != nullptr)
        {
            getVptViewer()->shown = false;
            parkScreen (*getVptViewer(), { -4000, -3000 });
        }
        return;
    }
    host.setOpen (ScreenCode::vptViewer, true);
    // Built once and kept while hidden: the table keeps its selection and scroll position.
    auto& viewer = host.make<VinfoPclass> (ScreenCode::vptViewer);
    const auto area = contentArea();
    viewer.showFor (channel, { area[0], area[1], area[2], area[3] });
}

void MainComp::openSetupSelector (bool show, int channel, int setupNumber)
{
    const auto area = contentArea();
    auto& selector = host.make<StpSelClass> (ScreenCode::setupSelector);
    host.setOpen (ScreenCode::setupSelector, show);
    if (!show)
    {
        selector.shown = false;
        parkScreen (selector, { -3800, -3000 });
        return;
    }

    // The selector takes the mixer's place, so the mixer is closed by hand here: flag, shown and
    // parking, as openMixer does when hiding.
    host.setOpen (ScreenCode::mixer, false);
    getMixer()->shown = false;
    parkScreen (*getMixer(), { -4000, 50 });
    refreshMixerPrograms();

    // Channel and type go in before the list is loaded, and the setup is selected only afterwards,
    // when the list has rows to select from. listMode and listArg repeat the two arguments of the
    // load.
    selector.grid.channel = channel;
    selector.grid.typeCode = SelectorTypeCode::setups;
    selector.listMode = 4;
    selector.listArg = 0;
    selector.grid.loadObjectList (4, 0);
    selector.grid.selectObject (setupNumber, false);
    // Above the footer's row, as the program selector, so that ON-LINE stays in sight.
    selector.showAt (area[0], area[1], area[2], selectorBottom() - area[1]);
}

// Closing goes back to the setup selector and Multi mode unless returnToMulti is false, as when
// timerCallback closes the editor because another mode was just set.
void MainComp::openSetupEditor (bool show, int setupNumber, bool returnToMulti)
{
    host.setOpen (ScreenCode::setupEditor, show);
    auto& editor = host.make<SetupEdit> (ScreenCode::setupEditor);
    if (show)
    {
        const auto area = contentArea();
        bringToFront (editor);
        editor.loadSetup (setupNumber, area[0], area[1], area[2], area[3]);
        return;
    }

    editor.dropArpPage();
    editor.isOpen = false;
    parkScreen (editor, { -4150, -3000 });
    if (!returnToMulti)
        return;

    if (getSetupSelector() != nullptr)
    {
        host.setOpen (ScreenCode::setupSelector, true);
        getSetupSelector()->setBounds (getSetupSelector()->homeRectangle);
        getSetupSelector()->shown = true;
        bringToFront (*getSetupSelector());
        getSetupSelector()->setVisible (true);
        getSession().screens.record (ScreenCode::setupSelector);
    }
    // Mode 2 is Multi, as in showModeOnTabs. It is sent even if there was no selector to bring
    // back.
    muteInputAndSendMode (2);
}

// The channel counts from 0 here, while the engine's currentChannel counts from 1.
void MainComp::openProgramEditor (bool show, int channel)
{
    auto& engine = audioProcessor.getEngine();
    if (!show)
    {
        // The organ editor first; each open editor goes back to the selector of the engine's
        // current channel, which need not be the channel the editor showed.
        auto closeAndReturn = [this, &engine] (int code)
        {
            auto* editor = host.find<ProgramEditorBase> (code);
            if (!isOpen (code) || editor == nullptr)
                return;
            closeOneEditor (*editor, true);
            if (auto* close = editor->commandButtons[0])
                close->setVisible (true);
            // The limit keeps the row in range: a current channel of 0 gives -1 and becomes 0, and
            // 16 gives 15.
            const int c = juce::jlimit (0, 15, engine.currentChannel.load() - 1);
            // Each channel has a block of 16 rows, with the program at offset 11: channel index 2
            // gives 2 * 16 + 11 = 43. The value is read before closeAllScreens, and anything below
            // 1 becomes program 1.
            const int row = c * 16 + 11;
            const int program = audioProcessor.parameterValue (row, 1) >= 1 ? audioProcessor.parameterValue (row) : 1;
            closeAllScreens();
            openProgramSelector (true, c, program);
        };
        closeAndReturn (ScreenCode::organProgramEditor);
        closeAndReturn (ScreenCode::programEditor);
        return;
    }

    const bool organ = ProgramEditorBase::isOrganProgram (engine, channel);
    ProgramEditorBase* editor = nullptr;
    if (organ)
    {
        // Both kinds are handled through their common base, so the call to open at the end serves
        // either.
        editor = &host.make<ProgramEditorBase> (ScreenCode::organProgramEditor);
        host.setOpen (ScreenCode::organProgramEditor, true);
    }
    else
    {
        editor = &host.make<ProgramEditorBase> (ScreenCode::programEditor);
        host.setOpen (ScreenCode::programEditor, true);
    }

    // The selector gives way as its own opener closes it.
    if (getProgramSelector() != nullptr)
        openProgramSelector (false, channel, 0);
    editor->open (channel, contentArea());
}

// The editor was chosen by the program the channel held when it opened; the instrument (its
// own dial, its report of the channel programs) may bring a program of the other kind later.
void MainComp::followProgramKind (int channel)
{
    auto& engine = audioProcessor.getEngine();
    const bool organ = ProgramEditorBase::isOrganProgram (engine, channel);
    auto follow = [&] (int code)
    {
        // Only an open editor on this very channel and of the other kind is swapped. If the plain
        // editor shows channel 3 and an organ program arrives there, it closes and
        // openProgramEditor picks the organ editor; the same news for channel 4 leaves it alone.
        auto* editor = host.find<ProgramEditorBase> (code);
        if (!isOpen (code) || editor == nullptr || !editor->isOpen || editor->channel != channel ||
            editor->organ == organ)
            return false;
        closeOneEditor (*editor, true);
        openProgramEditor (true, channel);
        return true;
    };
    // The plain editor is looked at only if the organ editor was not swapped, so one report causes
    // one swap at most.
    if (!follow (ScreenCode::organProgramEditor))
        follow (ScreenCode::programEditor);
}
