#include "ObjectBrowser.h"

#include "../midi/EngineServices.h"
#include "../widgets/WindowSession.h"
#include "ButtonShadows.h"
#include "SelectorKeypad.h"
#include "../model/ObjStore.h"

namespace
{
    struct ButtonDef
    {
        const char* label;
        int id;
        float fontHeight;
        juce::Rectangle<int> home;
    };

    // "LIBRARY" lies far left of every content block: built and heard, never seen.
    const ButtonDef commandDefs[] = {
        { "EDIT", 6, 12.0f, { 36, 44, 60, 20 } },
        { "LIBRARY", 6, 12.0f, { -1000, 30, 60, 36 } },
        { "OK", 0, 12.0f, { 820, 518, 60, 20 } },
    };

    juce::Rectangle<int> keyHome (int place) { return { 784 + 46 * (place % 3), 28 + 36 * (place / 3), 44, 34 }; }

    const ButtonDef keyDefs[] = {
        { "1", 1, 12.0f, keyHome (0) },           { "2", 2, 12.0f, keyHome (1) },
        { "3", 3, 12.0f, keyHome (2) },           { "4", 4, 12.0f, keyHome (3) },
        { "5", 5, 12.0f, keyHome (4) },           { "6", 6, 12.0f, keyHome (5) },
        { "7", 7, 12.0f, keyHome (6) },           { "8", 8, 12.0f, keyHome (7) },
        { "9", 9, 12.0f, keyHome (8) },           { "Clear", 99, 12.0f, keyHome (9) },
        { "0", 0, 12.0f, keyHome (10) },          { "Enter", 100, 12.0f, keyHome (11) },
        { "", 200, 15.0f, { 654, 136, 40, 34 } }, { "", 201, 15.0f, { 714, 136, 40, 34 } },
    };

    // Category button ids in list order: 0-19, 25, 32, 33, the category values 100-120 where
    // the browser has them, and "ALL".
    juce::Array<int> builtCategoryIds (bool withValues)
    {
        juce::Array<int> ids;
        for (int id = 0; id <= 19; ++id)
            ids.add (id);
        ids.addArray ({ 25, 32, 33 });
        if (withValues)
            for (int id = 100; id <= 120; ++id)
                ids.add (id);
        ids.add (200);
        return ids;
    }

    constexpr int allId = 200;
    constexpr int gridX = 30, gridY = 132;
    constexpr int knobX = 34;
    const juce::Rectangle<int> knobHome{ 620, 30, 120, 120 };
} // namespace

void ObjectBrowser::setHome (StsBut& button, juce::Rectangle<int> home)
{
    button.homeX = home.getX();
    button.homeY = home.getY();
    button.setButtonBounds (home.getX(), home.getY(), home.getWidth(), home.getHeight());
}

ObjectBrowser::ObjectBrowser (EngineServices* d, ScreenHistory& shownScreens, int code, const juce::String& screenTitle,
                              CategoryValues categoryValues)
    : SelectorScreen (d, LCD_Comp::compact, 212, 103)
    , screens (shownScreens)
    , screenCode (code)
    , title (screenTitle)
{
    for (const auto& def : commandDefs)
    {
        auto* button = commands.add (new StsBut (def.label, def.id, false, 20, def.fontHeight));
        addChildComponent (button);
        button->addButtonListener (this);
        setHome (*button, def.home);
        button->setVisible (true);
    }
    okButton = commands.getLast();

    addChildComponent (knob);
    knob.setBounds (knobHome);
    knob.setVisible (true);

    for (const auto& def : keyDefs)
    {
        auto* button = keypad.add (new StsBut (def.label, def.id, false, 20, def.fontHeight));
        addChildComponent (button);
        button->addButtonListener (this);
        setHome (*button, def.home);
        button->setVisible (true);
    }

    for (const int id : builtCategoryIds (categoryValues == CategoryValues::built))
    {
        auto* button = categoryButtons.add (new StsBut (id == allId ? "ALL" : "", id, false, 20, 12.0f));
        addChildComponent (button);
        button->addButtonListener (this);
    }

    addChildComponent (display);
}

void ObjectBrowser::showAt (int x, int y, int width, int height)
{
    shown = true;
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
    screens.record (screenCode);

    const int x0 = (width - contentWidth) / 2;
    contentBlock = { x0, 0, contentWidth, contentHeight };
    display.setBounds (x0 + displayHome.x, displayHome.y, display.width, display.height);
    lcdBackdrop = display.getBounds().withSize (320, 84);
    if (grid != nullptr)
    {
        const auto home = grid->homeRectangle;
        grid->setBounds (x0 + gridX + home.getX(), gridY + home.getY(), home.getWidth(), home.getHeight());
        gridFrame = grid->getBounds();
    }
    knob.setBounds (knobHome.translated (x0 + knobX, 0));

    for (auto* list : { &categoryButtons, &keypad, &commands })
        for (auto* button : *list)
            button->setButtonBounds (x0 + button->homeX, button->homeY, button->getWidth(), button->getHeight());

    setBounds (x, y, width, height);
    repaint();
}

void ObjectBrowser::openScreen (const ScreenArgs& args, const ScreenStage& stage)
{
    typeCode = hosting.typeCode;
    auto& newGrid = replaceGrid (hosting.store);
    // The id-25 and "ALL" buttons are made by the first opening only: every later opening
    // would otherwise pile another pair on the browser.
    if (hosting.withButtons && allButton == nullptr)
    {
        idButton = &appendCategoryButton ({}, 25);
        allButton = &appendCategoryButton ("ALL", 200);
        allButton->addButtonListener (this);
    }
    if (hosting.withButtons)
    {
        setHome (*categoryButtons.getFirst(), { 426, 28, 54, 34 });
        categoryButtons.getFirst()->setVisible (true);
        setHome (*allButton, { 370, 136, 54, 34 });
        allButton->setVisible (true);
    }

    newGrid.applyStandardConfiguration (typeCode, args.channel);
    newGrid.setVisible (true);
    // Whole rows that end inside the framed panel, as far below as the grid stands from its side.
    newGrid.homeRectangle = { 0, 0, 274, gridHeight };
    newGrid.setBounds (newGrid.homeRectangle);

    // The browser builds its display hidden; every opening shows it, so that a typed number
    // is seen also in the browsers that get no filter buttons. Its text is set at the first
    // opening only: a number typed before the browser was closed is still there when it opens
    // again.
    if (!display.isVisible())
        display.setObjectInfo (0, 0, 0, "Nam", "", "", "");
    display.setBounds (0, 0, display.width, display.height);
    display.repaint();
    display.setVisible (true);

    newGrid.addChangeListener (this);
    newGrid.channel = args.channel;
    newGrid.typeCode = typeCode;
    listMode = 4;
    listArg = 0;
    newGrid.loadObjectList (4, 0);
    newGrid.selectObject (args.number, false);
    shown = true;
    layoutScreen (stage);
}

void ObjectBrowser::closeScreen() { park (hosting.parking); }

void ObjectBrowser::layoutScreen (const ScreenStage& stage)
{
    // Above the footer's row, so that its connection text stays in sight.
    showAt (stage.content.getX(), screenTop, stage.content.getWidth(), stage.selectorBottom - screenTop);
}

void ObjectBrowser::park (juce::Point<int> parking)
{
    homeRectangle = getBounds();
    shown = false;
    setVisible (false);
    setBounds (parking.x, parking.y, 50, 50);
}

StsBut& ObjectBrowser::appendCategoryButton (const juce::String& text, int id)
{
    auto* button = categoryButtons.add (new StsBut (text, id, false, 20, 12.0f));
    addChildComponent (button);
    return *button;
}

void ObjectBrowser::showObject (int number)
{
    const auto name = grid != nullptr && grid->store != nullptr ? grid->store->objectName (number) : juce::String();
    display.setObjectInfo (number, 0, 0, name, {}, {}, {});
}

int ObjectBrowser::categoryListMode (int code)
{
    static constexpr int modes[] = { 5, 2, 2, 5, 2, 2, 5 };
    return juce::isPositiveAndBelow (code, (int) std::size (modes)) ? modes[code] : 2;
}

void ObjectBrowser::paint (juce::Graphics& g)
{
    if (!shown)
        return;

    g.fillAll (juce::Colour (0xff191919));
    device->panelLook().drawFramedPanelAt (g, contentBlock.getX(), contentBlock.getY(), contentWidth, contentHeight);
    device->panelLook().drawThinFrame (g, gridFrame.getX(), gridFrame.getY(), gridFrame.getWidth(),
                                       gridFrame.getHeight());
    drawBlackBackdrop (g, lcdBackdrop.getX(), lcdBackdrop.getY(), lcdBackdrop.getWidth(), lcdBackdrop.getHeight(),
                       display.getWidth(), display.getHeight());

    // The title, in the free band above the grid, names what the player is browsing.
    g.setColour (juce::Colour (0xffd0a304));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.drawText (title, gridFrame.getX(), gridFrame.getY() - 34, gridFrame.getWidth(), 20,
                juce::Justification::centredLeft, true);

    for (auto* list : { &categoryButtons, &commands, &keypad })
        drawButtonShadows (g, *list);
}

void ObjectBrowser::stsbutClicked (StsBut* source, int)
{
    if (source == nullptr || grid == nullptr)
        return;

    if (categoryButtons.contains (source))
        return pressCategory (*source);
    if (pressKeypad (source))
        return;
    if (source == okButton)
        queueClose();
}

void ObjectBrowser::pressCategory (StsBut& button)
{
    // The list grows with the opener's buttons, so the lit place is kept here rather than in
    // a fixed group of buttons.
    if (auto* lit = categoryButtons[litCategory]; lit != nullptr && lit != &button)
        lit->setLit (false);
    litCategory = categoryButtons.indexOf (&button);
    button.setLit (true);

    const int id = button.getButtonId();
    Listing listing;
    if (id != allId)
        listing = id < 100 ? Listing{ 1, id } : Listing{ categoryListMode (typeCode), id - 100 };
    listMode = listing.mode;
    listArg = listing.value;
    grid->loadObjectList (listMode, listArg);
}
