#include "MainCompIncludes.h"

void MainComp::closeOneEditor (ProgramEditorBase& editor, bool& openFlag, bool clearFlag)
{
    editor.arpPage = nullptr;
    editor.showFirstPage();
    editor.homeRectangle = editor.getBounds();
    editor.isOpen = false;
    editor.setVisible (false);
    editor.setBounds (-4000, -3000, 50, 50);
    if (clearFlag)
        openFlag = false;
}

void MainComp::closeProgramEditorsForPanel()
{
    if (open.organEditor && organEditor != nullptr)
        closeOneEditor (*organEditor, open.organEditor, true);
    if (open.programEditor && programEditor != nullptr)
        closeOneEditor (*programEditor, open.programEditor, true);
}

void MainComp::openMixer (bool show)
{
    open.mixer = show;
    if (show)
    {
        closeProgramEditorsForPanel();
        const auto area = contentArea();
        mixer->layoutStrips (area[0], area[1], area[2], area[3]);
        mixer->shown = true;
        mixer->setVisible (true);
        getSession().screens.record (ScreenCode::mixer);
    }
    else
    {
        mixer->shown = false;
        parkScreen (*mixer, { -4000, 50 });
    }
    refreshMixerPrograms();
}

void MainComp::openControllersPanel (bool show)
{
    auto& engine = audioProcessor.getEngine();
    closeProgramEditorsForPanel();
    open.controllersPanel = show;
    if (controllersPanel == nullptr)
    {
        controllersPanel = std::make_unique<kontrols> (&engine);
        addAndMakeVisible (*controllersPanel);
        controllersPanel->addChangeListener (this);
    }
    if (show)
    {
        const auto area = contentArea();
        controllersPanel->selectChannel (0);
        controllersPanel->layoutFor (area[0], area[1], area[2], area[3]);
        getSession().screens.record (ScreenCode::controllers);
        controllersPanel->setVisible (true);
        controllersPanel->refreshAll();
    }
    else
    {
        controllersPanel->shown = false;
        parkScreen (*controllersPanel, { -2000, -2000 });
    }
}

void MainComp::openVptViewer (bool show, int channel)
{
    if (!show)
    {
        open.vptViewer = false;
        if (vptViewer != nullptr)
        {
            vptViewer->shown = false;
            parkScreen (*vptViewer, { -4000, -3000 });
        }
        return;
    }
    open.vptViewer = true;
    if (vptViewer == nullptr)
    {
        // Built once and kept while hidden: the table keeps its selection and scroll position.
        vptViewer = std::make_unique<VinfoPclass> (&audioProcessor.getEngine());
        addChildComponent (*vptViewer);
        vptViewer->addChangeListener (this);
    }
    const auto area = contentArea();
    vptViewer->showFor (channel, { area[0], area[1], area[2], area[3] });
}

void MainComp::openSetupSelector (bool show, int channel, int setupNumber)
{
    auto& engine = audioProcessor.getEngine();
    const auto area = contentArea();
    if (setupSelector == nullptr)
    {
        setupSelector = std::make_unique<StpSelClass> (&engine);
        addChildComponent (*setupSelector);
        setupSelector->addListener (this);
    }
    open.setupSelector = show;
    auto& selector = *setupSelector;
    if (!show)
    {
        selector.shown = false;
        parkScreen (selector, { -3800, -3000 });
        return;
    }

    open.mixer = false;
    mixer->shown = false;
    parkScreen (*mixer, { -4000, 50 });
    refreshMixerPrograms();

    selector.grid.channel = channel;
    selector.grid.typeCode = SelectorTypeCode::setups;
    selector.listMode = 4;
    selector.listArg = 0;
    selector.grid.loadObjectList (4, 0);
    selector.grid.selectObject (setupNumber, false);
    // Above the footer's row, as the program selector, so that ON-LINE stays in sight.
    selector.showAt (area[0], area[1], area[2], selectorBottom() - area[1]);
}

void MainComp::openSetupEditor (bool show, int setupNumber, bool returnToMulti)
{
    auto& engine = audioProcessor.getEngine();
    open.setupEditor = show;
    if (setupEditor == nullptr)
    {
        setupEditor = std::make_unique<SetupEdit> (&engine, getSession().screens);
        addAndMakeVisible (*setupEditor);
        setupEditor->addChangeListener (this);
    }
    auto& editor = *setupEditor;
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

    if (setupSelector != nullptr)
    {
        open.setupSelector = true;
        setupSelector->setBounds (setupSelector->homeRectangle);
        setupSelector->shown = true;
        bringToFront (*setupSelector);
        setupSelector->setVisible (true);
        getSession().screens.record (ScreenCode::setupSelector);
    }
    muteInputAndSendMode (2);
}

void MainComp::openProgramEditor (bool show, int channel)
{
    auto& engine = audioProcessor.getEngine();
    if (!show)
    {
        // The organ editor first; each open editor goes back to the selector of the engine's
        // current channel, which need not be the channel the editor showed.
        auto closeAndReturn = [this, &engine] (ProgramEditorBase* editor, bool& flag)
        {
            if (!flag || editor == nullptr)
                return;
            closeOneEditor (*editor, flag, true);
            if (auto* close = editor->commandButtons[0])
                close->setVisible (true);
            const int c = juce::jlimit (0, 15, engine.currentChannel.load() - 1);
            const int row = c * 16 + 11;
            const int program = audioProcessor.parameterValue (row, 1) >= 1 ? audioProcessor.parameterValue (row) : 1;
            closeAllScreens();
            openProgramSelector (true, c, program);
        };
        closeAndReturn (organEditor.get(), open.organEditor);
        closeAndReturn (programEditor.get(), open.programEditor);
        return;
    }

    const bool organ = ProgramEditorBase::isOrganProgram (engine, channel);
    ProgramEditorBase* editor = nullptr;
    if (organ)
    {
        if (organEditor == nullptr)
        {
            organEditor = std::make_unique<ProgramVuxEdit> (&engine, getSession().screens);
            addChildComponent (*organEditor);
            organEditor->addChangeListener (this);
        }
        open.organEditor = true;
        editor = organEditor.get();
    }
    else
    {
        if (programEditor == nullptr)
        {
            programEditor = std::make_unique<ProgramEdit> (&engine, getSession().screens);
            addChildComponent (*programEditor);
            programEditor->addChangeListener (this);
        }
        open.programEditor = true;
        editor = programEditor.get();
    }

    // The selector gives way as its own opener closes it.
    if (programSelector != nullptr)
        openProgramSelector (false, channel, 0);
    editor->open (channel, contentArea());
}

// The editor was chosen by the program the channel held when it opened; the instrument (its
// own dial, its report of the channel programs) may bring a program of the other kind later.
void MainComp::followProgramKind (int channel)
{
    auto& engine = audioProcessor.getEngine();
    const bool organ = ProgramEditorBase::isOrganProgram (engine, channel);
    auto follow = [&] (ProgramEditorBase* editor, bool& flag)
    {
        if (!flag || editor == nullptr || !editor->isOpen || editor->channel != channel || editor->organ == organ)
            return false;
        closeOneEditor (*editor, flag, true);
        openProgramEditor (true, channel);
        return true;
    };
    if (!follow (organEditor.get(), open.organEditor))
        follow (programEditor.get(), open.programEditor);
}
