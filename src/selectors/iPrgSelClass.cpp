/*
 * Builds the program selector of one channel and turns clicks, list choices and knob turns into
 * outgoing event words, while the channel's program comes back through engineRowEvent and
 * setChannelProgram onto the display. stsbutClicked sorts the buttons into keypad, filters and
 * actions; changeListenerCallback sorts the other senders. The channel is held twice: channel
 * picks the control map row and the program displayed, while grid.channel goes into the composed
 * words, so openScreen sets both. lastListing records what the grid lists and is handed to the
 * keypad's press along with the grid.
 */
#include "iPrgSelClass.h"

#include "../midi/EngineServices.h"
#include "../model/BankClasses.h"
#include "../widgets/FavBut.h"
#include "../widgets/MarvolenCont.h"
#include "../widgets/WindowSession.h"
#include "ButtonShadows.h"
#include "ProgramFace.h"

namespace
{
    constexpr int bodyHeight = 20;
    constexpr juce::uint32 screenFill = 0xff191919;
    constexpr int gridX = 40, gridY = 24;
    constexpr int displayX = 376, displayY = 22;
    constexpr int knobX = 680, knobY = 28, knobSize = 120, knobHeight = 110;

    struct ButtonDef
    {
        const char* text;
        int id;
        int x, y, width, height;
        float fontHeight = 12.0f;
    };

    // In action place order.
    const ButtonDef actionDefs[] = {
        { "EDIT", 6, 516, 190, 86, 36 },      { "INFO", 6, 618, 190, 86, 36 },        { "CLOSE", 0, 500, 530, 86, 36 },
        { "FAVORITES", 0, 824, 500, 84, 36 }, { "PARAMETERS", 6, 720, 190, 100, 36 },
    };

    // In bank place order: FACTORY, USER, ALL.
    const ButtonDef bankDefs[] = {
        { "FACTORY", 0, 400, 334, 70, 34, 11.0f },
        { "USER", 1, 400, 380, 70, 34, 11.0f },
        { "ALL", 200, 400, 288, 70, 34, 11.0f },
    };

    // Places 0 to 8 give the digits 1 to 9 in rows of three: place 5 has id 6 at x 806 + 116 = 922
    // and y 28 + 36 = 64. buildButtons replaces the empty text with the digit.
    ButtonDef keypadDef (int place)
    {
        if (place < 9)
            return { "", place + 1, 806 + 58 * (place % 3), 28 + 36 * (place / 3), 46, 34 };
        const ButtonDef others[] = {
            { "Clear", KeypadId::clear, 806, 136, 46, 34 },    { "0", 0, 864, 136, 46, 34 },
            { "Enter", KeypadId::enter, 922, 136, 46, 34 },    { "+", KeypadId::plus, 736, 136, 46, 34, 15.0f },
            { "-", KeypadId::minus, 680, 136, 46, 34, 15.0f },
        };
        return others[place - 9];
    }

    // Category 0 has a button too, but out of reach: no program is filed under it on purpose.
    juce::Point<int> categoryHome (int k)
    {
        if (k == 0)
            return { -1000, -1000 };
        // The rule below would put category 10 at x 516, in the left column of the fourth row;
        // this moves it to the middle one.
        if (k == 10)
            return { 618, 432 };
        // Three to a row from category 1: category 5 is at 516 + 102 = 618 and 288 + 48 = 336.
        return { 516 + 102 * ((k - 1) % 3), 288 + 48 * ((k - 1) / 3) };
    }

    StsBut* makeButton (juce::OwnedArray<StsBut>& group, const ButtonDef& def, const juce::String& text)
    {
        auto* button = group.add (new StsBut (text, def.id, false, bodyHeight, def.fontHeight));
        button->homeX = def.x;
        button->homeY = def.y;
        button->setSize (def.width, def.height);
        return button;
    }
} // namespace

iPrgSelClass::iPrgSelClass (EngineServices* d, ScreenHistory* h)
    : device (d)
    , history (h)
    , grid (&d->listings().programs())
{
    setOpaque (true);
    addChildComponent (grid);
    grid.addChangeListener (this);
    grid.addPrGridListener (this);

    buildButtons();
    layoutChildren();
    setVisible (false);
}

iPrgSelClass::~iPrgSelClass()
{
    // The buttons go first, while the screen and its other children are still whole. filters was
    // given these buttons, so it must not be used from here on.
    keypad.clear (true);
    bankButtons.clear (true);
    actionButtons.clear (true);
    categoryButtons.clear (true);
    favourites.reset();
}

void iPrgSelClass::buildButtons()
{
    for (const auto& def : actionDefs)
        addChildComponent (makeButton (actionButtons, def, def.text));
    for (auto* b : actionButtons)
    {
        b->setVisible (true);
        b->addButtonListener (this);
    }
    // The main editor closes the selector: its CLOSE button stays hidden.
    actionButtons[closeAction]->setVisible (false);

    for (const auto& def : bankDefs)
        addChildComponent (makeButton (bankButtons, def, def.text));
    for (auto* b : bankButtons)
    {
        b->addButtonListener (this);
        b->setVisible (true);
    }

    // channel is still 0 at this point; openScreen gives the grid the real one.
    grid.applyProgramSelectorConfiguration (channel);
    grid.setVisible (true);
    grid.setBounds (grid.homeRectangle);

    addChildComponent (display);
    display.setBounds (0, 0, 280, 150);
    display.setVisible (true);
    display.addChangeListener (this);

    for (int place = 0; place < keypadButtonCount; ++place)
    {
        const auto def = keypadDef (place);
        addChildComponent (makeButton (keypad, def, place < 9 ? juce::String (place + 1) : juce::String (def.text)));
    }
    for (auto* b : keypad)
    {
        b->addButtonListener (this);
        b->setVisible (true);
    }

    buildKnob();

    for (int k = 0; k < categoryButtonCount; ++k)
    {
        const auto home = categoryHome (k);
        // Ids start at 100, so category 3 has 103 and none meets the bank ids 0, 1 and 200.
        // categoryListing gets this id when the button is pressed.
        auto* b = makeButton (categoryButtons, { "", 100 + k, home.x, home.y, 86, 34, 11.0f },
                              k == 0 ? juce::String ("- - - - -") : programCategoryName (k));
        addChildComponent (b);
        b->addButtonListener (this);
        b->setVisible (true);
    }

    // Registered once both arrays are full: begin points into the array's storage, which a later
    // add could move. The returned numbers let stsbutClicked tell a bank press from a category
    // press.
    bankGroup = filters.addGroup ({ bankButtons.begin(), bankButtons.size() });
    categoryGroup = filters.addGroup ({ categoryButtons.begin(), categoryButtons.size() });
}

void iPrgSelClass::buildKnob()
{
    addChildComponent (knob);
    knob.addChangeListener (this);
    knob.setBounds (0, 0, knobSize, knobHeight);

    // The knob sits on the screen's panel: it keeps that piece of the panel as its background
    // instead of drawing the panel each time it turns.
    juce::Image panel (juce::Image::ARGB, 200, 200, true);
    {
        juce::Graphics g (panel);
        g.fillAll (juce::Colour (screenFill));
        device->panelLook().drawFramedPanelAt (g, 0, 0, 200, 200);
    }
    // With an opaque knob JUCE need not repaint the screen behind it, so the knob has to fill its
    // own area.
    knob.setOpaque (true);
    knob.hasBackground = true;
    knob.background = juce::Image (juce::Image::ARGB, knobSize, knobSize, true);
    knob.background.clear (knob.background.getBounds());
    {
        juce::Graphics g (knob.background);
        // Copies the square from 20, 20 to 140, 140 of the panel without scaling, which leaves out
        // the panel's outer edge.
        g.drawImage (panel, 0, 0, knobSize, knobSize, 20, 20, knobSize, knobSize);
    }
    knob.setVisible (true);
}

void iPrgSelClass::layoutChildren()
{
    display.setBounds (displayX, displayY, display.width, display.height);
    grid.setBounds (grid.homeRectangle.translated (gridX, gridY));
    gridRectangle = grid.getBounds();
    knob.setBounds (knobX, knobY, knobSize, knobHeight);
    for (auto* group : { &actionButtons, &bankButtons, &categoryButtons, &keypad })
        for (auto* b : *group)
            b->setButtonBounds (b->homeX, b->homeY, b->getWidth(), b->getHeight());
}

void iPrgSelClass::paint (juce::Graphics& g)
{
    if (!shown)
        return;
    g.fillAll (juce::Colour (screenFill));
    device->panelLook().drawFramedPanelAt (g, 0, 0, getWidth(), getHeight());
    device->panelLook().drawThinFrame (g, gridRectangle.getX(), gridRectangle.getY(), gridRectangle.getWidth(),
                                       gridRectangle.getHeight());

    // ALL is the topmost bank button (288 against 334 and 380), so its top sets the label's
    // height. Category 1 serves for the other label because it heads the rows and category 0 is
    // out of sight.
    const auto* user = bankButtons[userBank];
    const auto* all = bankButtons[allBanks];
    const auto* piano = categoryButtons[1];
    drawArrowSelector (g, user->getX() - 12, all->getY() - 20, 92, "BANK");
    drawArrowSelector (g, piano->getX() - 12, piano->getY() - 20, 316, "CATEGORY");

    for (auto* group : { &bankButtons, &actionButtons, &keypad, &categoryButtons })
        drawButtonShadows (g, *group, bodyHeight);
}

void iPrgSelClass::report (ControlEvent::Word word)
{
    // Told at once: a choice sends its program before the press returns.
    reportNow (word);
}

void iPrgSelClass::reportComposed (int kind, int item, int value)
{
    report (ControlEvent::make (kind, item, SelectorTypeCode::programs, grid.channel, value));
}

// For channel 2 the row is 2 * 16 + 11 = 43. A row outside the map reads as 0, and a value below 1
// becomes 1, so the callers get at least 1.
int iPrgSelClass::currentProgram() const
{
    const int row = channel * 16 + 11;
    const int program = juce::isPositiveAndBelow (row, ControlMap::rowCount) ? device->controls().value (row) : 0;
    return program < 1 ? 1 : program;
}

// Gates EDIT and INFO: a program whose listed size is below 21 counts as absent.
bool iPrgSelClass::isPresent (int program) const { return device->listings().programs().objectSize (program) >= 21; }

void iPrgSelClass::listAllAndSelect (int program)
{
    lastListing = { 4, 0 };
    grid.loadObjectList (lastListing.mode, lastListing.value);
    grid.selectObject (program, true);
}

void iPrgSelClass::setChannelProgram (int ch, int program)
{
    // Another channel's program leaves the display as it is. Channels count from 0 here and from 1
    // on the display, so channel 0 reads "Ch. 1".
    if (ch != channel)
        return;
    const auto face = ProgramFace::of (device->listings().programs(), program);
    display.setObjectInfo (program, face.category, face.pictureRow, face.name, face.categoryText,
                           "Ch. " + juce::String (channel + 1), face.mark);
}

void iPrgSelClass::openFavorites()
{
    if (favourites != nullptr)
        return;
    favourites = std::make_unique<FavoriteCont> (device, FavoriteKind::program);
    addChildComponent (*favourites);
    favourites->setBounds (-100, -100, 0, 0);
    favourites->getCloseButton().addButtonListener (this);
    for (int i = 0; i < FavoriteCont::slotCount; ++i)
        favourites->slot (i).addChangeListener (this);
    favourites->getNumberControl().addChangeListener (this);
}

void iPrgSelClass::showUserBankObject (int number)
{
    // The bank press reloads the list, so it comes before the selection it would clear.
    stsbutClicked (bankButton (userBank), 0);
    grid.selectObject (number, true);
}

// Compares pointers and groups, since ids repeat across them: EDIT and the digit 6 share 6.
void iPrgSelClass::stsbutClicked (StsBut* source, int)
{
    if (favourites != nullptr && source == &favourites->getCloseButton())
    {
        favourites->hide();
        return;
    }
    if (keypad.contains (source))
    {
        SelectorKeypad::press (source->getButtonId(), display, grid, lastListing);
        return;
    }
    if (const auto press = filters.press (source))
    {
        const int id = source->getButtonId();
        lastListing =
            press.group == bankGroup ? SelectorKeypad::bankListing (id) : SelectorKeypad::categoryListing (id);
        grid.loadObjectList (lastListing.mode, lastListing.value);
        return;
    }
    if (const int place = actionButtons.indexOf (source); place >= 0)
        pressAction (place);
}

void iPrgSelClass::pressAction (int place)
{
    switch (place)
    {
        case editAction:
            // Asks about the channel's program in the control map, not the row selected in the
            // grid.
            if (isPresent (currentProgram()))
                reportComposed (SelectorEventKind::edit, 0);
            break;
        case infoAction:
            if (const int program = currentProgram(); isPresent (program))
                reportComposed (SelectorEventKind::info, program);
            break;
        case parametersAction: reportComposed (SelectorEventKind::parameters, 0); break;
        case favouritesAction:
            openFavorites();
            favourites->layout (getWidth(), getHeight());
            break;
        default: break;
    }
}

void iPrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &grid)
    {
        // Copied and cleared before sending, because a report acts at once and may put new words
        // in the queue; those wait for the next callback.
        const auto words = grid.events;
        grid.events.clearQuick();
        for (const auto word : words)
            report (word);
    }
    else if (source == &display)
    {
        reportComposed (SelectorEventKind::parameters, 0);
    }
    else if (source == &knob)
    {
        SelectorKeypad::step (grid, knob.direction);
    }
    else if (favourites != nullptr)
    {
        actOnFavourites (source);
    }
}

void iPrgSelClass::actOnFavourites (juce::ChangeBroadcaster* source)
{
    if (source == &favourites->getNumberControl())
    {
        const auto number = favourites->takeAssignment();
        if (!number || *number < 1)
            return;
        // Mode 4 lists every program, whereas a bank or category may lack the one asked for. If it
        // is on already, the reload is spared.
        if (lastListing.mode != 4)
        {
            lastListing = { 4, 0 };
            grid.loadObjectList (4, 0);
        }
        grid.selectObject (*number, true);
        return;
    }

    const auto action = favourites->slotMessage (source);
    switch (action.type)
    {
        case FavoriteCont::SlotAction::selectHere: listAllAndSelect (action.number); break;
        case FavoriteCont::SlotAction::recallElsewhere:
            reportComposed (SelectorEventKind::favouriteRecall, action.slot, action.number);
            break;
        case FavoriteCont::SlotAction::assign: reportComposed (SelectorEventKind::valueEntry, 0); break;
        default: break;
    }
}

void iPrgSelClass::prGridEvent (StsGrid_Prg*, int code, int)
{
    if (code == StsGrid_Prg::doubleClickCode)
        reportComposed (SelectorEventKind::parameters, 0);
}

void iPrgSelClass::engineRowEvent (const ScreenRowEvent& event)
{
    // The channel is tested again in setChannelProgram, which is public and can be called without
    // this filter.
    if (event.scope == RowScope::strip && event.type == RowType::channelProgram && event.channel == channel)
        setChannelProgram (event.channel, event.value);
}

void iPrgSelClass::openScreen (const ScreenArgs& args, const ScreenStage& stage)
{
    grid.channel = args.channel;
    grid.typeCode = SelectorTypeCode::programs;
    lastListing = { 4, 0 };
    grid.loadObjectList (4, 0);
    const int program = args.number;
    // A program that is not listed gives -1: nothing is selected and no select event is posted.
    const int index = grid.ids.indexOf (program);
    if (index >= 0)
    {
        grid.selectedRow = index;
        grid.selectedId = program;
        // Puts the program in the top row unless the list would run out: with 128 rows, 12 of them
        // visible, row 125 gives 116 and row 5 gives 5. With fewer rows than fit, the negative
        // difference is raised to 0.
        grid.firstRow = juce::jmax (0, juce::jmin (index, grid.rowCount - grid.visibleRows()));
        grid.repaint();
        grid.postEvent (SelectorEventKind::select);
    }
    channel = args.channel;
    shown = true;
    showBelowBand (stage);
    setVisible (true);
    repaint();
}

void iPrgSelClass::closeScreen()
{
    shown = false;
    parkScreen (*this, { -3600, -3000 });
}

void iPrgSelClass::layoutScreen (const ScreenStage& stage)
{
    // Set here too, so laying out a closed selector shows it again.
    shown = true;
    showBelowBand (stage);
    setVisible (shown);
    repaint();
}

void iPrgSelClass::showBelowBand (const ScreenStage& stage)
{
    constexpr int bandHeight = 62;
    const auto area = stage.content;
    bringToFront (*this);
    if (history != nullptr)
        history->record (ScreenCode::programSelector);
    layoutChildren();
    // The band moves the top down and shortens the height alike, so the bottom stays at
    // selectorBottom: a content top of 40 and a bottom of 700 give a start at 102 and a height of
    // 598.
    setBounds (area.getX(), area.getY() + bandHeight, area.getWidth(), stage.selectorBottom - area.getY() - bandHeight);
}

void iPrgSelClass::showAgain()
{
    // homeRectangle must hold the bounds stored at hiding. The children keep their places, so
    // layoutChildren is not needed.
    setBounds (homeRectangle);
    shown = true;
    bringToFront (*this);
    setVisible (true);
    if (history != nullptr)
        history->record (ScreenCode::programSelector);
}
