/*
 * Builds the setup selector from tables of fixed positions and turns what the user does on it into
 * grid listings, selections and outgoing event words. Buttons arrive in stsbutClicked, and the
 * grid, the knob and the favourites in changeListenerCallback; both lead either to the grid or to
 * report, which sends a word out. listMode and listArg mirror the grid's last listing, so code
 * that loads a list has to set them too. openScreen gives the grid its channel first, because
 * reportComposed puts it in its words.
 */
#include "StpSelClass.h"

#include "../midi/EngineServices.h"
#include "../model/BankClasses.h"
#include "../widgets/FavBut.h"
#include "../widgets/MarvolenCont.h"
#include "ButtonShadows.h"
#include "HomedButton.h"

namespace
{
    constexpr int bodyHeight = 20;
    constexpr int displayX = 350, displayY = 16;
    constexpr int gridX = 24, gridY = 24;
    const juce::Rectangle<int> knobHome{ 653, 17, 120, 120 };
    const juce::Rectangle<int> zonesHome{ 290, 174, 670, 460 };
    // Bounds before the offset: showAt shifts them by gridX and gridY, so the grid starts at 24,
    // 24 and ends at 264, 568.
    const juce::Rectangle<int> gridHome{ 0, 0, 240, 544 };

    struct ButtonDef
    {
        const char* text;
        int id;
        int x, y, width, height;
        float fontHeight = 12.0f;
    };

    // In bank place order. ALL's id is the one every selector gives it.
    const ButtonDef bankDefs[] = {
        { "FACTORY", 0, 280, 50, 60, 34, 11.0f },
        { "USER", 1, 280, 90, 60, 34, 11.0f },
        { "ALL", 200, 280, 10, 60, 34, 11.0f },
    };

    // In action place order. EDIT shares the digit 6's id and FAVORITES the digit 0's: the
    // screen tells them apart by the group that holds the sender.
    const ButtonDef actionDefs[] = {
        { "EDIT", 6, 280, 130, 60, 36 },
        { "FAVORITES", 0, 40, 590, 100, 36 },
    };

    // Places 0 to 8 are the digits 1 to 9, three to a row: place 4 has id 5 at x 779 + 60 = 839
    // and y 17 + 36 = 53. buildButtons makes their labels from the place.
    ButtonDef keypadDef (int place)
    {
        if (place < 9)
            return { "", place + 1, 779 + 60 * (place % 3), 17 + 36 * (place / 3), 48, 34 };
        const ButtonDef others[] = {
            { "Clear", KeypadId::clear, 779, 125, 48, 34 },    { "0", 0, 839, 125, 48, 34 },
            { "Enter", KeypadId::enter, 899, 125, 48, 34 },    { "+", KeypadId::plus, 709, 125, 48, 34, 15.0f },
            { "-", KeypadId::minus, 653, 125, 48, 34, 15.0f },
        };
        // Place 9 is the first entry and 13 the last, so keypadButtonCount has to stay at nine
        // digits plus the length of this table.
        return others[place - 9];
    }

    StsBut* makeButton (juce::OwnedArray<StsBut>& group, const ButtonDef& def, const juce::String& text)
    {
        return addHomedButton (group, text, def.id, def.fontHeight, { def.x, def.y, def.width, def.height },
                               bodyHeight);
    }
} // namespace

StpSelClass::StpSelClass (EngineServices* d)
    : device (d)
    , grid (&d->listings().setups())
    , zones (d, false, true)
{
    setOpaque (true);
    buildButtons();
    setVisible (false);
}

StpSelClass::~StpSelClass()
{
    grid.removeChangeListener (this);
    knob.removeChangeListener (this);
    favorites.reset();
}

void StpSelClass::buildButtons()
{
    for (int place = 0; place < keypadButtonCount; ++place)
    {
        const auto def = keypadDef (place);
        addAndMakeVisible (makeButton (keypad, def, place < 9 ? juce::String (place + 1) : juce::String (def.text)));
    }

    addAndMakeVisible (knob);
    knob.addChangeListener (this);

    for (const auto& def : bankDefs)
        addAndMakeVisible (makeButton (bankButtons, def, def.text));

    addAndMakeVisible (display);
    display.setObjectInfo (0, 0, 0, {}, {}, {}, {});

    addAndMakeVisible (zones);
    zones.homeBounds[0] = zonesHome.getX();
    zones.homeBounds[1] = zonesHome.getY();
    // This array takes the height before the width: 460 goes in third and 670 last.
    zones.homeBounds[2] = zonesHome.getHeight();
    zones.homeBounds[3] = zonesHome.getWidth();
    zones.setBounds (zonesHome);
    zones.showAllRows();

    // The grid's type code and channel come with every opening.
    grid.applyStandardConfiguration (SelectorTypeCode::setups, 0);
    grid.setColumnWidths ({ 40, 160 });
    grid.listWidth = 210;
    grid.homeRectangle = gridHome;
    addAndMakeVisible (grid);
    grid.addChangeListener (this);

    for (const auto& def : actionDefs)
        addAndMakeVisible (makeButton (actionButtons, def, def.text));

    for (auto* group : { &keypad, &bankButtons, &actionButtons })
        for (auto* b : *group)
        {
            // Listeners are attached once, here, while showAt only places the buttons, as it runs
            // again at each opening and layout.
            b->addButtonListener (this);
            b->setButtonBounds (b->homeX, b->homeY, b->getWidth(), b->getHeight());
        }
}

void StpSelClass::showAt (int x, int y, int width, int height)
{
    shown = true;
    // JUCE ignores a call that leaves the flag unchanged, so it is cleared first: setting it is
    // then a real change and moves the screen in front of its siblings.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    display.setBounds (displayX, displayY, displayBoxWidth, displayBoxHeight);
    grid.setBounds (gridHome.translated (gridX, gridY));
    gridBounds = grid.getBounds();
    knob.setBounds (knobHome);
    for (auto* group : { &actionButtons, &bankButtons, &keypad })
        for (auto* b : *group)
            b->setButtonBounds (b->homeX, b->homeY, b->getWidth(), b->getHeight());
    zones.setBounds (zonesHome);
    setVisible (shown);
    setBounds (x, y, width, height);
    repaint();
}

void StpSelClass::paint (juce::Graphics& g)
{
    if (!shown)
        return;
    g.fillAll (juce::Colour (0xff191919));
    device->panelLook().drawFramedPanelAt (g, 0, 0, getWidth(), getHeight());
    device->panelLook().drawThinFrame (g, gridBounds.getX(), gridBounds.getY(), gridBounds.getWidth(),
                                       gridBounds.getHeight());
    drawBlackBackdrop (g, display.getX(), display.getY(), displayBoxWidth, displayBoxHeight, display.getWidth(),
                       display.getHeight());
    for (auto* group : { &bankButtons, &actionButtons, &keypad })
        drawButtonShadows (g, *group, bodyHeight);
}

void StpSelClass::openFavorites()
{
    if (favorites != nullptr)
        return;
    favorites = std::make_unique<FavoriteCont> (device, FavoriteKind::setup);
    addChildComponent (*favorites);
    favorites->setBounds (-100, -100, 0, 0);
    favorites->getCloseButton().addButtonListener (this);
    for (int i = 0; i < FavoriteCont::slotCount; ++i)
        favorites->slot (i).addChangeListener (this);
    favorites->getNumberControl().addChangeListener (this);
}

void StpSelClass::showUserBankObject (int number)
{
    // The press loads the user bank's list, so it has to come before the selection. The handler
    // finds the bank by the button itself and ignores the second argument.
    stsbutClicked (bankButton (userBank), userBank);
    grid.selectObject (number, true);
}

// Senders are told apart by pointer, not by id, because ids repeat: FACTORY, the digit 0 and
// FAVORITES all have id 0.
void StpSelClass::stsbutClicked (StsBut* source, int)
{
    if (const int place = bankButtons.indexOf (source); place >= 0)
        return pressBank (place);
    if (keypad.contains (source))
    {
        Listing listed{ listMode, listArg };
        SelectorKeypad::press (source->getButtonId(), display, grid, listed);
        listMode = listed.mode;
        listArg = listed.value;
        return;
    }
    if (source == actionButtons[editAction])
        return reportComposed (SelectorEventKind::edit, 0);
    if (source == actionButtons[favouritesAction])
    {
        openFavorites();
        favorites->layout (getWidth(), getHeight());
        return;
    }
    if (favorites != nullptr && source == &favorites->getCloseButton())
        favorites->hide();
}

void StpSelClass::pressBank (int place)
{
    // litBank starts at 0 with no button lit, hence the isLit test. Pressing the lit bank again
    // turns it off and on and reloads its list.
    if (auto* lit = bankButtons[litBank]; lit != nullptr && lit->isLit())
        lit->setLit (false);
    litBank = place;
    auto* pressed = bankButtons.getUnchecked (place);
    if (!pressed->isLit())
        pressed->setLit (true);

    // The listing follows from the id, not the place: ALL is at place 2 but has id 200.
    const auto listing = SelectorKeypad::bankListing (pressed->getButtonId());
    listMode = listing.mode;
    listArg = listing.value;
    grid.loadObjectList (listMode, listArg);
}

void StpSelClass::listAll()
{
    listMode = 4;
    listArg = 0;
    grid.loadObjectList (4, 0);
}

void StpSelClass::listAllAndSelect (int setup)
{
    listAll();
    grid.selectObject (setup, true);
}

void StpSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &grid)
    {
        // The words are copied and the queue emptied before anything is sent. A report acts at
        // once, so a word it adds to the queue waits for the next callback and the loop runs over
        // a fixed array.
        const auto words = grid.events;
        grid.events.clearQuick();
        for (const auto word : words)
            report (word);
    }
    else if (source == &knob)
    {
        SelectorKeypad::step (grid, knob.direction);
    }
    else if (favorites != nullptr)
    {
        actOnFavourites (source);
    }
}

void StpSelClass::actOnFavourites (juce::ChangeBroadcaster* source)
{
    if (source == &favorites->getNumberControl())
    {
        const auto number = favorites->takeAssignment();
        // No number, or one below 1, changes nothing: 0 ends here, while 37 is selected.
        if (!number || *number < 1)
            return;
        // A bank's list may lack the setup, so everything is listed first unless mode 4 is already
        // on.
        if (listMode != 4)
            listAll();
        grid.selectObject (*number, true);
        return;
    }

    const auto action = favorites->slotMessage (source);
    switch (action.type)
    {
        case FavoriteCont::SlotAction::selectHere: listAllAndSelect (action.number); break;
        case FavoriteCont::SlotAction::recallElsewhere:
            reportComposed (SelectorEventKind::favouriteRecall, action.slot, action.number);
            break;
        case FavoriteCont::SlotAction::assign:
            // A hold on a program's slot outlives the screen, which the recall of its press
            // has closed: nothing is assigned from a screen that no longer shows.
            if (shown)
                reportComposed (SelectorEventKind::valueEntry, 0);
            break;
        default: break;
    }
}

void StpSelClass::report (ControlEvent::Word word)
{
    // Told at once: a choice sends its setup before the press returns.
    reportNow (word);
}

void StpSelClass::reportComposed (int kind, int item, int value)
{
    report (ControlEvent::make (kind, item, SelectorTypeCode::setups, grid.channel, value));
}

void StpSelClass::openScreen (const ScreenArgs& args, const ScreenStage& stage)
{
    grid.channel = args.channel;
    grid.typeCode = SelectorTypeCode::setups;
    listMode = 4;
    listArg = 0;
    grid.loadObjectList (4, 0);
    // Passing false selects without commit, so opening only marks the setup, where
    // showUserBankObject and the favourites pass true.
    grid.selectObject (args.number, false);
    layoutScreen (stage);
}

void StpSelClass::closeScreen()
{
    shown = false;
    parkScreen (*this, { -3800, -3000 });
}

void StpSelClass::layoutScreen (const ScreenStage& stage)
{
    const auto area = stage.content;
    // The height reaches from the content's top to selectorBottom: a top of 40 and a bottom of 700
    // give 660.
    showAt (area.getX(), area.getY(), area.getWidth(), stage.selectorBottom - area.getY());
}

void StpSelClass::showAgain()
{
    // homeRectangle must have been stored before, as an empty one would leave the screen without
    // size. The children's places are relative to the screen and need no new layout.
    setBounds (homeRectangle);
    shown = true;
    bringToFront (*this);
    setVisible (true);
}
