/*
 * Lays the program list with its filters and keypad over the owner's window and turns their
 * presses into listings of the grid. The constructor builds the buttons from the tables below;
 * showAt brings them home and covers the owner, and hidePanel moves the panel away. The owner
 * passes a pressed button to ProgPanelDriver::press, which tries the filters first and the keypad
 * second. Filters and Enter both leave what they listed in panel.listing. The driver keeps plain
 * pointers to the panel's buttons, so the panel has to outlive its use.
 */
#include "ProgPanel.h"

#include "../midi/EngineServices.h"
#include "../model/BankClasses.h"
#include "../widgets/WindowSession.h"
#include "ButtonShadows.h"
#include "HomedButton.h"

namespace
{
    constexpr int bodyHeight = 20;
    const juce::Rectangle<int> gridHome{ 0, 0, 274, 544 };

    struct ButtonDef
    {
        const char* text;
        int id;
        int x, y;
        float fontHeight = 12.0f;
    };

    // A digit's id is its value, because SelectorKeypad types the id itself. Rows without a fifth
    // number take the default font height.
    const ButtonDef keypadDefs[] = {
        { "1", 1, 760, 17 },
        { "2", 2, 806, 17 },
        { "3", 3, 852, 17 },
        { "4", 4, 760, 53 },
        { "5", 5, 806, 53 },
        { "6", 6, 852, 53 },
        { "7", 7, 760, 89 },
        { "8", 8, 806, 89 },
        { "9", 9, 852, 89 },
        { "Clear", KeypadId::clear, 760, 125 },
        { "0", 0, 806, 125 },
        { "Enter", KeypadId::enter, 852, 125 },
        { "+", KeypadId::plus, 696, 125, 15.0f },
        { "-", KeypadId::minus, 640, 125, 15.0f },
    };

    // The order must follow BankPlace, which paint uses as an index. The ids matter too:
    // bankListing passes those up to 99 on as the bank and lists everything for a higher one.
    const ButtonDef bankDefs[] = {
        { "FACTORY", 0, 380, 268, 11.0f },
        { "USER", 1, 380, 316, 11.0f },
        { "ALL", 200, 380, 220, 11.0f },
    };

    // Category 0 ("- - - - -") and FM (11) never show. The categories past MISC have no place
    // of their own, so they wait hidden with them, out of reach.
    constexpr int firstPlaced = 1, lastPlaced = 10;
    // Three columns 102 apart and rows 48 apart, counted from value 1. Value 5 gives column 1 and
    // row 1, so (592, 266). Value 10 would fall in the left column of the fourth row and is put in
    // the middle one instead.
    juce::Point<int> categoryHome (int value)
    {
        if (value < firstPlaced || value > lastPlaced)
            return { -1000, 208 };
        if (value == lastPlaced)
            return { 592, 362 };
        return { 490 + 102 * ((value - 1) % 3), 218 + 48 * ((value - 1) / 3) };
    }
    constexpr juce::uint32 organLabel = 0xff00abdf;
} // namespace

ProgPanel::ProgPanel (EngineServices* d, ScreenHistory& shownScreens)
    : device (d)
    , screens (shownScreens)
    , typeCode (SelectorTypeCode::programs)
    , grid (&d->listings().programs())
    , closeButton ("CLOSE", 0, false, bodyHeight, 12.0f)
{
    setOpaque (true);
    addChildComponent (grid);
    grid.typeCode = typeCode;

    addAndMakeVisible (closeButton);
    closeButton.labelColour = juce::Colours::white;
    closeButton.setButtonBounds (838, 518, 60, 36);

    for (const auto& def : keypadDefs)
        addAndMakeVisible (addHomedButton (keypadButtons, def.text, def.id, def.fontHeight, { def.x, def.y, 44, 34 }));
    for (const auto& def : bankDefs)
        addAndMakeVisible (addHomedButton (bankButtons, def.text, def.id, def.fontHeight, { def.x, def.y, 74, 34 }));
    // A button is made even for a category that never shows, so that the place in the array equals
    // the category value. The id is 100 + value, which categoryListing turns back by subtracting
    // 100.
    for (int value = 0; value < categoryCount; ++value)
    {
        auto* button = addHomedButton (categoryButtons, {}, 100 + value, 11.0f,
                                       juce::Rectangle<int> (86, 34).withPosition (categoryHome (value)));
        button->setText (value == 0 ? juce::String ("- - - - -") : programCategoryName (value));
        addChildComponent (button);
        button->setVisible (value >= firstPlaced && value <= lastPlaced);
    }
    categoryButtons[4]->labelColour = juce::Colour (organLabel);
    placeButtons();

    grid.applyStandardConfiguration (typeCode, 0);
    grid.homeRectangle = gridHome;
    grid.setBounds (gridHome);
    grid.setVisible (true);
}

ProgPanel::~ProgPanel()
{
    keypadButtons.clear (true);
    bankButtons.clear (true);
    categoryButtons.clear (true);
}

void ProgPanel::placeButtons()
{
    // Restores positions only; the buttons keep their current size.
    for (auto* group : { &keypadButtons, &bankButtons, &categoryButtons })
        for (auto* b : *group)
            b->setButtonBounds (b->homeX, b->homeY, b->getWidth(), b->getHeight());
}

void ProgPanel::showAt (int ch, int width, int height)
{
    channel = ch;
    grid.channel = ch;
    shown = true;
    // JUCE brings a component forward only when this flag changes to true, so it is switched off
    // first to raise the panel again on a repeated call.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    // The list shares the program screens' code.
    screens.record (ScreenCode::programSelector);
    placeButtons();
    setVisible (shown);
    setBounds (0, 0, width, height);
    repaint();
}

void ProgPanel::hidePanel()
{
    shown = false;
    setVisible (false);
    setBounds (parking.x, parking.y, 50, 50);
}

void ProgPanel::resized()
{
    // The grid keeps its fixed rectangle whatever size the panel is given.
    grid.homeRectangle = gridHome;
    grid.setBounds (gridHome);
}

void ProgPanel::paint (juce::Graphics& g)
{
    if (!shown)
        return;
    g.fillAll (juce::Colour (0xff131313));
    for (auto* group : { &keypadButtons, &bankButtons })
        drawButtonShadows (g, *group, bodyHeight);

    // The headings are placed from the buttons, so they follow a change in the tables. Their
    // numbers do not: 98 is the button width 74 plus 12 on both sides, and 314 is three columns, 2
    // * 102 + 86, plus the same margins.
    const auto* user = bankButtons[userBank];
    const auto* all = bankButtons[allBanks];
    const auto* piano = categoryButtons[1];
    drawArrowSelector (g, user->getX() - 12, all->getY() - 20, 98, "BANK");
    drawArrowSelector (g, piano->getX() - 12, piano->getY() - 20, 314, "CATEGORY");
}

//==============================================================================
ProgPanelDriver::ProgPanelDriver (ProgPanel& p)
    : panel (p)
{
    // The pointers are copied into the filter, so the buttons must already exist. Only the bank
    // group's index is kept, since a press in the filter otherwise belongs to a category.
    bankGroup = filters.addGroup ({ panel.bankButtons.begin(), panel.bankButtons.size() });
    filters.addGroup ({ panel.categoryButtons.begin(), panel.categoryButtons.size() });
}

bool ProgPanelDriver::press (StsBut* source, LCD_Comp& numberDisplay)
{
    // The group decides, not the id: 100 is both Enter and category 0. A button outside the filter
    // groups changes nothing here and goes on to the keypad test.
    if (const auto pressed = filters.press (source))
    {
        const int id = source->getButtonId();
        panel.listing =
            pressed.group == bankGroup ? SelectorKeypad::bankListing (id) : SelectorKeypad::categoryListing (id);
        panel.grid.loadObjectList (panel.listing.mode, panel.listing.value);
        return true;
    }
    if (!panel.keypadButtons.contains (source))
        return false;
    SelectorKeypad::press (source->getButtonId(), numberDisplay, panel.grid, panel.listing);
    return true;
}
