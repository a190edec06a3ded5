#include "PrgSelClass.h"

#include "../midi/EngineServices.h"
#include "../model/BankClasses.h"
#include "../widgets/WindowSession.h"

namespace
{
    constexpr juce::uint32 hoverTextColour = 0xFFE6C86C;
    constexpr int programRecordMinimum = 50;
    constexpr int organMarkOffset = 157;
    constexpr char organMarkCharacter = 'x';

    // The display's places: over the window's quick-edit panel, and over the program list,
    // right of its grid and left of its keypad, level with the keypad's top row.
    constexpr juce::Point<int> displayHome{ 10, 10 }, displayBesideList{ 318, 17 };

    // Controllers whose quick-edit control is a switch; every other controller is a knob.
    constexpr int switchControllers[] = { 29, 64, 66, 80, 81, 82, 83, 85, 86, 87, 89, 90 };

    bool isOrganProgram (const ObjStore& store, int program)
    {
        if (store.objectSize (program) < programRecordMinimum)
            return false;
        const auto mark = store.readObjectBytes (program, organMarkOffset, 1);
        return mark.getSize() == 1 && mark[0] == organMarkCharacter;
    }
} // namespace

PrgSelClass::PrgSelClass (EngineServices* d, ScreenHistory* h)
    : device (d)
    , history (h)
{
    setVisible (false);
    setOpaque (true);

    addAndMakeVisible (programDisplay);
    programDisplay.setBounds (juce::Rectangle<int> (displayWidth, displayHeight).withPosition (displayPosition));
    programDisplay.addChangeListener (this);

    for (int i = 0; i < controlCount; ++i)
    {
        auto* control = quickControls.add (new StsCont (&device->controlImages()));
        addChildComponent (control);
        control->addContListener (this);
        // The fixed strip controls stay quiet; the hover caption names the controllers.
        control->hoverReport = i >= 7;
    }

    controllerLook.fill ((uint8_t) StsCont::knob);
    for (const int c : switchControllers)
        controllerLook[(size_t) c] = (uint8_t) StsCont::pushSwitch;

    hoverLabel.typefaceName = "Arial";
    hoverLabel.fontHeight = 12.0f;
    hoverLabel.textColour = juce::Colour (hoverTextColour);
    hoverLabel.justification = juce::Justification::centred;
    hoverLabel.fontStyle = juce::Font::plain;
    hoverLabel.mode = StsLabel::textOnly;
    hoverLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (hoverLabel);
    hoverLabel.setBounds (50, 176, 200, 14);
}

PrgSelClass::~PrgSelClass()
{
    if (listPanel != nullptr)
    {
        listPanel->removeComponentListener (this);
        listPanel->grid.removeChangeListener (this);
    }
    stopTimer();
    programDisplay.removeChangeListener (this);
    for (int i = quickControls.size(); --i >= 0;)
        quickControls.remove (i);
}

bool PrgSelClass::isOrganPanelController (int controller) noexcept
{
    static constexpr int shown[] = { 12, 13, 22, 23, 24, 25, 26, 27, 28, 80, 81, 82, 83, 85, 86, 87, 89, 90 };
    return std::find (std::begin (shown), std::end (shown), controller) != std::end (shown);
}

//==============================================================================
void PrgSelClass::loadProgram (int ch, int newProgram)
{
    if (ch != channel)
        return;

    program = newProgram;
    const auto& programs = device->listings().programs();
    const int category = programs.categoryByte (newProgram);
    const bool organ = isOrganProgram (programs, newProgram);
    programDisplay.setObjectInfo (newProgram, category, programs.secondCategoryByte (newProgram),
                                  programs.bankName (newProgram), programCategoryName (category),
                                  "Ch. " + juce::String (channel + 1), organ ? "Vux" : "Plio");

    panelKind = organ ? organPanelKind : category;
    if (organ)
        buildOrganQuickEdit();
    else
        buildQuickEdit();

    const auto& map = device->controls();
    for (int i = 0; i < usedControlCount; ++i)
        showValue (*quickControls[i], map.value (quickControls[i]->getItem()));

    placeDisplay();
    repaint();
}

void PrgSelClass::showValue (StsCont& control, int value)
{
    const int row = control.getItem();
    // A program's table gives a controller a negative value where it sets none: the control
    // says so, as the instrument does, rather than showing the number.
    if (value < 0 && device->controls().rowScope (row) == RowScope::controller)
        return control.setValueText (value, "NONE");
    control.setValueText (value, device->parameters().paramValueText (device->controls().displayFormat (row), value));
}

void PrgSelClass::parameterChanged (int row, int value)
{
    const auto& map = device->controls();
    if (map.channel (row) != channel)
        return;
    if (map.rowType (row) == RowType::channelProgram)
        scheduleRefresh (channel, value);

    for (int i = 0; i < usedControlCount; ++i)
        if (quickControls[i]->getItem() == row)
            showValue (*quickControls[i], value);
}

void PrgSelClass::scheduleRefresh (int ch, int newProgram)
{
    pendingChannel = ch;
    pendingProgram = newProgram;
    if (refreshPending)
        stopTimer();
    refreshPending = true;
    startTimer (refreshDelayMs);
}

void PrgSelClass::timerCallback()
{
    loadProgram (pendingChannel, pendingProgram);
    refreshPending = false;
    stopTimer();
}

void PrgSelClass::placeDisplay()
{
    const bool listShows = listPanel != nullptr && listPanel->isVisible();
    const auto home = listShows ? displayBesideList : displayHome;
    if (displayPosition == home)
        return;
    displayPosition = home;
    programDisplay.setTopLeftPosition (home);
}

//==============================================================================
void PrgSelClass::stsContEvent (StsCont*, ControlEvent::Word event)
{
    const auto& map = device->controls();
    const int row = ControlEvent::item (event);
    if (!map.contains (row))
        return;

    // The FX chain boxes only show the channel's chains; the chains are chosen elsewhere. The
    // controller rows of controllers 3 and 6 share those positions and stay live.
    const int position = map.groupIndex (row);
    if (map.rowScope (row) == RowScope::strip &&
        (position == StripPosition::insertChain || position == StripPosition::aux1Chain ||
         position == StripPosition::aux2Chain))
        return;

    switch (ControlEvent::kind (event))
    {
        case StsContEventKind::dragged:
        case StsContEventKind::switched:
        case StsContEventKind::stepped:
        {
            const int value = (int16_t) ControlEvent::value (event);
            if (ControlEvent::channel (event) == channel)
                parameterChanged (row, value);
            device->setRowValue (row, value, true);
            break;
        }
        case StsContEventKind::pointerEntered:
        {
            const auto name = map.nameCode (row);
            hoverLabel.text = name.isNotEmpty() ? name : "MIDI " + juce::String (map.groupIndex (row));
            hoverLabel.repaint();
            break;
        }
        case StsContEventKind::pointerLeft:
            hoverLabel.text = {};
            hoverLabel.repaint();
            break;
        default: break;
    }
}

void PrgSelClass::attachListPanel (std::unique_ptr<ProgPanel> panel)
{
    listPanel = std::move (panel);
    addChildComponent (*listPanel);
    listPanel->hidePanel();
    for (auto* group : { &listPanel->categoryButtons, &listPanel->bankButtons, &listPanel->keypadButtons })
        for (auto* b : *group)
            b->addButtonListener (this);
    listPanel->closeButton.addButtonListener (this);
    listPanel->grid.addChangeListener (this);
    listPanel->addComponentListener (this);
    listDriver = std::make_unique<ProgPanelDriver> (*listPanel);
}

void PrgSelClass::componentVisibilityChanged (juce::Component& component)
{
    if (listPanel == nullptr || &component != listPanel.get())
        return;
    if (listPanel->isVisible() && listPanel->listing == Listing{ 0, 0 })
        openListOnEveryProgram();
    placeDisplay();
}

void PrgSelClass::openListOnEveryProgram()
{
    // As ALL lists them: lit, with every present program. The window's program is marked and
    // brought into view without a word to the main editor: the channel plays it already.
    listDriver->press (listPanel->bankButtons[ProgPanel::allBanks], programDisplay);
    auto& grid = listPanel->grid;
    const int row = grid.ids.indexOf (program);
    if (row < 0)
        return;
    grid.selectedRow = row;
    grid.selectedId = program;
    grid.firstRow = juce::jlimit (0, juce::jmax (0, grid.maximumFirstRow()), row);
    grid.scrollPosition = grid.firstRow;
    grid.repaint();
}

void PrgSelClass::stsbutClicked (StsBut* source, int)
{
    if (listPanel == nullptr)
        return;
    if (source == &listPanel->closeButton)
    {
        listPanelShown = false;
        listPanel->hidePanel();
        repaint();
        return;
    }
    listDriver->press (source, programDisplay);
}

void PrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (listPanel != nullptr && source == &listPanel->grid)
    {
        const auto words = listPanel->grid.events;
        listPanel->grid.events.clearQuick();
        // Told at once, as the program selector tells its choices; the main editor may close the
        // window in its answer.
        const juce::Component::SafePointer<PrgSelClass> alive (this);
        for (const auto word : words)
            if (alive != nullptr)
                reportNow (word);
        return;
    }
    // A press on the display puts the window out of sight; it stays open for the main editor,
    // which shows it again at the next opening.
    if (source == &programDisplay)
        setVisible (false);
}

//==============================================================================
void PrgSelClass::resized()
{
    renderedKind = -1;
    renderPanelImage();
}

void PrgSelClass::paint (juce::Graphics& g)
{
    if (windowShown && panelImage.isValid())
        g.drawImageAt (panelImage, 0, 0);
    else
        g.fillAll (juce::Colour (0xff131313));
}

void PrgSelClass::engineRowEvent (const ScreenRowEvent& event)
{
    if (event.scope == RowScope::strip || event.scope == RowScope::controller)
        parameterChanged (event.row, event.value);
}

void PrgSelClass::openScreen (const ScreenArgs& args, const ScreenStage& stage)
{
    constexpr int bandHeight = 62;
    const auto area = stage.content;
    channel = args.channel;
    windowShown = true;
    bringToFront (*this);
    setVisible (true);
    // The window is the program selector's other face: the selector stays the current screen.
    if (history != nullptr)
        history->record (ScreenCode::programSelector);
    windowWidth = area.getWidth();
    // Down to the footer's row only, as the selector it stands for, so that the connection
    // text stays in sight.
    const int top = area.getY() + bandHeight;
    setBounds (area.getX(), top, area.getWidth(), stage.selectorBottom - top);
    loadProgram (args.channel, args.number);
    if (listPanelShown)
    {
        listPanel->showAt (args.channel, getWidth(), getHeight());
        // The window's number display takes the typed number: it stays above the list.
        bringToFront (programDisplay);
    }
}

void PrgSelClass::closeScreen()
{
    windowShown = false;
    setVisible (false);
    setBounds (-3600, -3000, 50, 50);
}
