/*
 * Lets the player choose an effect chain for one slot of a channel from a list, by number, by
 * steps or by effect family. openScreen builds the grid and hands over to showAt, which works out
 * the centred content block and places the children on it from their home positions. paint reuses
 * the frame and corner saved there, so placement has to come before drawing. Button presses meet
 * in stsbutClicked, which sorts them by the group they belong to. Choices leave as grid events,
 * while setTitle puts a chain on the display.
 */
#include "FxcSelClass.h"

#include "../midi/EngineServices.h"
#include "../widgets/WindowSession.h"
#include "ButtonShadows.h"
#include "SelectorKeypad.h"
#include "../format/FxEffectCodes.h"
#include "../model/ObjStore.h"

namespace
{
    // x and y are home positions inside the content block; placeButtons adds the block's left
    // edge.
    struct ButtonDef
    {
        const char* label;
        int id;
        int x, y;
    };

    // The twelve keys in three columns 57 apart, then next and previous at the knob's foot.
    constexpr ButtonDef keypadDefs[] = {
        { "1", 1, 786, 28 },   { "2", 2, 843, 28 },       { "3", 3, 900, 28 },  { "4", 4, 786, 64 },
        { "5", 5, 843, 64 },   { "6", 6, 900, 64 },       { "7", 7, 786, 100 }, { "8", 8, 843, 100 },
        { "9", 9, 900, 100 },  { "Clear", 99, 786, 136 }, { "0", 0, 843, 136 }, { "Enter", 100, 900, 136 },
        { "", 201, 716, 136 }, { "", 200, 660, 136 },
    };
    // Entries from this index on are the two unlabelled steppers, which get the larger font.
    constexpr int keyCount = 12;

    // The labels name the families of the chain bank's index; "------" lists nothing.
    constexpr const char* filterLabels[] = { "------",   "Reverb", "Chorus", "Flanger", "Phaser",     "Tremolo",
                                             "Panner",   "Organ",  "Delay",  "Echo",    "Distortion", "Compressor",
                                             "Enhancer", "Filter", "Drums",  "Pitcher", "Guitar",     "EQ" };

    constexpr int lcdX = 386, lcdY = 44;
    constexpr int gridX = 36, gridY = 36;
    constexpr int knobX = 660, knobY = 28;

    // A chain with two effects of one family stands in the family's list twice, side by side
    // (the index walks the chains in order); the player picks it from one row.
    juce::Array<int> withoutRepeats (const juce::Array<int>& chains)
    {
        // Comparing with the last row is enough because repeats are adjacent: 3, 7, 7, 9 becomes
        // 3, 7, 9. The test for an empty list is needed since getLast then gives 0, which would
        // drop a leading chain 0.
        juce::Array<int> rows;
        for (const int chain : chains)
            if (rows.isEmpty() || rows.getLast() != chain)
                rows.add (chain);
        return rows;
    }

    // An unknown slot code gives an empty name, so the title then shows the channel alone.
    juce::String slotName (int slot)
    {
        switch (slot)
        {
            case SelectorTypeCode::fxInsert: return "Insert";
            case SelectorTypeCode::fxAux1: return "AUX 1";
            case SelectorTypeCode::fxAux2: return "AUX 2";
            default: return {};
        }
    }
} // namespace

// Builds the children that outlive an opening; the grid is left to openScreen. Positions stay
// provisional until showAt knows the screen's width.
FxcSelClass::FxcSelClass (EngineServices* d, ScreenHistory& shownScreens)
    : SelectorScreen (d, LCD_Comp::effectChain, 212, 103)
    , screens (shownScreens)
{
    addChildComponent (display);
    display.setObjectInfo (0, 0, 0, {}, {}, {}, {});
    display.setBounds (0, 0, 212, 103);
    display.setVisible (true);
    display.text3X = 140;

    for (int i = 0; i < (int) std::size (keypadDefs); ++i)
    {
        const auto& def = keypadDefs[i];
        auto* button = keypad.add (new StsBut (def.label, def.id, false, 20, i < keyCount ? 12.0f : 15.0f));
        addChildComponent (button);
        button->homeX = def.x;
        button->homeY = def.y;
        button->setButtonBounds (0, 0, 45, 34);
        button->addButtonListener (this);
        button->setVisible (true);
    }

    addChildComponent (knob);
    knob.setBounds (0, 0, 120, 120);
    knob.setVisible (true);

    // Both commands carry id 0, as does the 0 key, so presses on them are told apart by pointer.
    closeButton = commands.add (new StsBut ("CLOSE", 0, false, 20, 12.0f));
    selectNoneButton = commands.add (new StsBut ("SELECT NONE", 0, false, 20, 12.0f));
    closeButton->homeX = 790;
    closeButton->homeY = 500;
    selectNoneButton->homeX = 370;
    selectNoneButton->homeY = 480;
    for (auto* button : commands)
    {
        addChildComponent (button);
        button->addButtonListener (this);
        button->setButtonBounds (0, 0, 60, 20);
        button->setVisible (true);
    }
    selectNoneButton->setButtonBounds (0, 0, 100, 36);

    // Ids run from 100 to 117 in rows of six. Delay, at place 8, stands in column 2 of row 1: x is
    // 370 + 84 * 2 = 538 and y is 300 + 60 = 360.
    for (int place = 0; place < (int) std::size (filterLabels); ++place)
    {
        auto* button = filters.add (new StsBut (filterLabels[place], 100 + place, false, 20, 12.0f));
        addChildComponent (button);
        button->homeX = 370 + 84 * (place % 6);
        button->homeY = 300 + 60 * (place / 6);
        button->setButtonBounds (0, 0, 72, 36);
    }
    // ALL is added last and so takes index 18, the value of allPlace.
    auto* all = filters.add (new StsBut ("ALL", 200, false, 20, 12.0f));
    addChildComponent (all);
    all->homeX = 370;
    all->homeY = 242;
    all->setButtonBounds (0, 0, 68, 34);

    // The group gets its own copy of the pointers, so all nineteen filters must exist by now.
    filterChoice.addGroup (juce::Array<StsBut*> (filters.begin(), filters.size()));

    // "------" is drawn like its neighbours but hears nothing.
    for (int place = 0; place < filters.size(); ++place)
    {
        if (place > 0)
            filters[place]->addButtonListener (this);
        filters[place]->setVisible (true);
    }

    for (auto* list : { &keypad, &filters })
        for (auto* button : *list)
            button->setButtonBounds (button->homeX, button->homeY, button->getWidth(), button->getHeight());
}

// Home y is used as it stands because showAt starts the block at the top of the screen.
void FxcSelClass::placeButtons (const juce::OwnedArray<StsBut>& list)
{
    for (auto* button : list)
        button->setButtonBounds (contentBlock.getX() + button->homeX, button->homeY, button->getWidth(),
                                 button->getHeight());
}

void FxcSelClass::openScreen (const ScreenArgs& args, const ScreenStage& stage)
{
    // Each opening replaces the grid, so the listener, channel and type have to be set again on
    // the new one.
    auto& newGrid = replaceGrid (&device->listings().fxChains());
    newGrid.applyStandardConfiguration (args.type, args.channel);
    // This must be set before layoutAt, because showAt derives the grid's final bounds from it.
    newGrid.homeRectangle = { 0, 0, 274, 544 };
    newGrid.setBounds (newGrid.homeRectangle);
    newGrid.addChangeListener (this);
    newGrid.channel = args.channel;
    newGrid.typeCode = args.type;
    // The list is loaded before the selection is made, so that the chain has a row to land on.
    newGrid.loadObjectList (4, 0);
    newGrid.selectObject (args.number, false);
    slotTypeCode = args.type;
    layoutAt (args.channel, args.type, stage, args.number);
}

// Moves the screen away but leaves its visible flag alone, unlike stepAside. With shown cleared,
// paint draws nothing until showAt sets it again.
void FxcSelClass::closeScreen()
{
    shown = false;
    setBounds (-3200, -3000, 50, 50);
}

void FxcSelClass::stepAside()
{
    shown = false;
    setVisible (false);
    setBounds (-3200, -3000, 50, 50);
}

// Repeats the placement with the stored channel, slot and chain. It goes through showAt, so it
// also brings a parked selector back into view.
void FxcSelClass::layoutScreen (const ScreenStage& stage) { layoutAt (channel, slot, stage, chainId); }

void FxcSelClass::layoutAt (int ch, int s, const ScreenStage& stage, int chain)
{
    // Above the footer's row, so that its connection text stays in sight.
    const auto area = stage.content;
    // The height is counted from the content's top: a top of 40 and a selectorBottom of 640 give
    // 600.
    showAt (ch, s, area.getX(), area.getY(), area.getWidth(), stage.selectorBottom - area.getY(), chain);
}

void FxcSelClass::showAt (int ch, int s, int x, int y, int width, int height, int chain)
{
    // Channel and slot are stored before setTitle runs further down; otherwise it would take the
    // call for another slot and leave the display as it was.
    channel = ch;
    slot = s;
    chainId = chain;
    shown = true;
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    screens.record (ScreenCode::fxChains);

    // On a screen narrower than the block (984 or 992 pixels at the window's default size) the
    // block narrows to the screen, so that its framed panel's sides stay in sight: its
    // children reach only 945 pixels into it, and CLOSE keeps to its right edge.
    const int shownWidth = juce::jmin (blockWidth, width);
    // A width of 1100 gives a block of 1010 at x 45, so the grid with its offset of 36 starts at
    // 81. A width of 984 gives a block of 984 at x 0.
    const int x0 = (width - shownWidth) / 2;
    contentBlock = { x0, 0, shownWidth, blockHeight };
    display.setBounds (x0 + lcdX, lcdY, display.getWidth(), display.getHeight());
    if (grid != nullptr)
    {
        const auto home = grid->homeRectangle;
        grid->setBounds (x0 + home.getX() + gridX, home.getY() + gridY, home.getWidth(), home.getHeight());
        // paint draws the frame from this copy, so it is taken after the grid has moved.
        gridFrame = grid->getBounds();
    }
    lcdCorner = display.getPosition();
    knob.setBounds (x0 + knobX, knobY, 120, 120);
    placeButtons (filters);
    placeButtons (keypad);
    placeButtons (commands);

    setTitle (ch, s, chain);
    setVisible (true);
    setBounds (x, y, width, height);
    repaint();
}

void FxcSelClass::resized()
{
    // CLOSE hangs from the block's right edge and the screen's foot: a block 984 wide at x 0 and a
    // height of 600 put it at x 904, y 530. contentBlock must therefore be up to date before the
    // screen changes size.
    closeButton->setButtonBounds (contentBlock.getRight() - 80, contentBlock.getY() + getHeight() - 70, 60, 36);
}

juce::String FxcSelClass::titleFor (int ch, int s) { return "Ch. " + juce::String (ch + 1) + "   " + slotName (s); }

void FxcSelClass::setTitle (int ch, int s, int chain)
{
    chainId = chain;
    if (ch != channel || s != slot)
        return;

    const auto& store = device->listings().fxChains();
    const int category = store.categoryByte (chain);
    display.setObjectInfo (chain, category, category, store.objectName (chain), store.categoryName (chain),
                           titleFor (ch, s), {});
}

void FxcSelClass::paint (juce::Graphics& g)
{
    if (!shown)
        return;

    // Drawn from back to front. The children paint after this method, so the buttons cover the
    // inner part of their shadows.
    g.fillAll (juce::Colour (0xff191919));
    device->panelLook().drawFramedPanelAt (g, contentBlock.getX(), contentBlock.getY(), contentBlock.getWidth(),
                                           contentBlock.getHeight());
    device->panelLook().drawThinFrame (g, gridFrame.getX(), gridFrame.getY(), gridFrame.getWidth(),
                                       gridFrame.getHeight());
    drawBlackBackdrop (g, lcdCorner.x, lcdCorner.y, 280, 150, display.getWidth(), display.getHeight());

    for (auto* list : { &filters, &commands, &keypad })
        drawButtonShadows (g, *list);
}

void FxcSelClass::stsbutClicked (StsBut* source, int)
{
    // Without a grid a press is dropped here, because pressFilter and selectNone use it untested.
    if (source == nullptr || grid == nullptr)
        return;

    // The group is checked before any id, since ids repeat between groups: ALL has 200, like one
    // of the steppers.
    if (filters.contains (source))
        return pressFilter (*source);
    if (pressKeypad (source))
        return;
    if (source == closeButton)
        return queueClose();
    if (source == selectNoneButton)
        selectNone();
}

void FxcSelClass::pressFilter (StsBut& button)
{
    litFilter = filterChoice.press (&button).place;
    if (button.getButtonId() == 200)
        return grid->loadObjectList (4, 0);

    // The family is found by the button's text, so a label must match familyName exactly. If none
    // matches, the grid keeps its present list.
    for (int f = 0; f < FxEffectCodes::familyCount; ++f)
        if (button.getText() == FxEffectCodes::familyName (f))
            return grid->showIdList (withoutRepeats (device->listings().fxChainFamily (f)));
}

void FxcSelClass::selectNone()
{
    // A commit of chain 0 that leaves the highlighted row, and the steps from it, as they were.
    const int saved = grid->selectedId;
    // The zero has to stand while postEvent runs; the old id returns straight after it.
    grid->selectedId = 0;
    grid->postEvent (GridEventKind::commit);
    grid->selectedId = saved;
}
