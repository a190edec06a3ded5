/*
 * Lets the user pick a destination number, name and category for an object and hands the storing
 * to a WriteExchange. The display holds the state that counts: grid clicks change its number, the
 * rename box its name and the menus its categories, and WRITE reads number and name from there.
 * The exchange answers through two callbacks, one that brings up the progress panel and one that
 * ends in a report or in a failure text with the dialog still open. The constructor builds the
 * controls, but show has to run before they have their final places and a destination is chosen.
 */
#include "WriteSnd.h"

#include "../midi/EngineServices.h"
#include "../midi/ObjectTransferExchange.h"
#include "../model/BankClasses.h"
#include "../widgets/CategoryPictures.h"

namespace
{
    struct ButtonRow
    {
        const char* text;
        int id;
        int x, y, width, height;
        bool programsOnly;
    };

    // Places in the dialog; x is counted from the margin that centres the content, which
    // showing works out for the width of the time.
    constexpr ButtonRow buttonRows[] = {
        { "WRITE", WriteSnd::writeId, 474, 464, 80, 36, false },
        { "CANCEL", WriteSnd::cancelId, 474, 414, 80, 36, false },
        { "RENAME", WriteSnd::renameId, -136, 228, 76, 36, false },
        { "Main  Category", WriteSnd::categoryId, -26, 228, 106, 36, true },
        { "Sub  Category", WriteSnd::subCategoryId, -26, 268, 106, 36, true },
    };

    constexpr int highestCategory = 20;

    // The display's place, and the list's home below the display (its height plus 48), from
    // which showing raises the list by 8 pixels: list and frame end well inside the panel.
    constexpr int displayX = -150, displayY = 120;
    const juce::Rectangle<int> gridHome{ 0, 96, 274, 612 };
    constexpr int gridX = 160, gridRise = 8;
    constexpr int backdropWidth = 320, backdropHeight = 150;
    // The status line stands in the left column under the name and category buttons, up to a
    // gap before the list: wide enough for a failure's reason on one line, clear of the list.
    constexpr int statusY = 330, statusGap = 20, statusHeight = 60;

    // The object size at and above which a user slot counts as taken.
    constexpr int takenSize = 21;
} // namespace

// Members are initialised in the order the class declares them, so channel is already limited to
// 0-15 when the exchange is made with it. A program channel of 20 becomes 15; a setup gets channel
// 0 whatever was passed.
WriteSnd::WriteSnd (EngineServices& e, int type, int programChannel, int sourceNumber)
    : engine (e)
    , objectType (type)
    , channel (type == WriteExchange::programObject ? juce::jlimit (0, 15, programChannel) : 0)
    , grid (type == WriteExchange::programObject ? &e.listings().programs() : &e.listings().setups())
    , exchange (e.makeWriteExchange (type, channel))
{
    const bool forProgram = objectType == WriteExchange::programObject;
    for (const auto& row : buttonRows)
    {
        // A setup dialog has no category buttons at all, so findButton returns null there for
        // categoryId and subCategoryId.
        if (row.programsOnly && !forProgram)
            continue;
        auto* button = buttons.add (new StsBut (row.text, row.id, true, 20, 12.0f));
        // The home position is kept apart from the actual bounds because show adds the margin to
        // it. Adding the margin to the current position instead would push the buttons further
        // right at each showing.
        button->homeX = row.x;
        button->homeY = row.y;
        button->setButtonBounds (row.x, row.y, row.width, row.height);
        addAndMakeVisible (button);
        button->addButtonListener (this);
    }

    // For a setup sourceNumber is not used: the display starts with the setup the listings name as
    // current.
    fillDisplay (forProgram ? sourceNumber : engine.listings().currentSetup());
    display.setTopLeftPosition (0, 0);
    addAndMakeVisible (display);
    display.addChangeListener (this);

    grid.applyStandardConfiguration (store().getTypeCode(), channel);
    grid.homeRectangle = gridHome;
    grid.setBounds (gridHome);
    grid.loadObjectList (1, 100);
    // The list runs to the store's last slot, which can lie past the last number the
    // instrument stores: such a number could be chosen and written but never read back.
    const int lastValid = ObjectTransferExchange::limitRange (store().getTypeCode(), firstUserNumber, 1 << 20).last;
    grid.ids.removeIf ([lastValid] (int id) { return id > lastValid; });
    // The row count is held separately from the ids, so it must be set again after ids are
    // removed, or the grid would count rows that have no id behind them.
    grid.rowCount = grid.ids.size();
    addAndMakeVisible (grid);
    grid.addChangeListener (this);

    message.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    message.setColour (juce::Label::textColourId, juce::Colour (0xffff6060));
    message.setJustificationType (juce::Justification::topLeft);
    addAndMakeVisible (message);

    exchange->onReadBackStarted = [this] { showProgress(); };
    exchange->onFinished = [this] (WriteExchange::Result r, const juce::String& text) { writeFinished (r, text); };
}

WriteSnd::~WriteSnd()
{
    display.removeChangeListener (this);
    grid.removeChangeListener (this);
    // The callbacks are cleared before cancel, so that nothing the exchange does while stopping
    // can call into a dialog that is being destroyed. The progress panel goes next, while the
    // exchange whose read-back it follows still exists.
    exchange->onFinished = nullptr;
    exchange->onReadBackStarted = nullptr;
    exchange->cancel();
    progress = nullptr;
    renameBox = nullptr;
}

const ObjStore& WriteSnd::store() const
{
    return objectType == WriteExchange::programObject ? engine.listings().programs() : engine.listings().setups();
}

StsBut* WriteSnd::findButton (int id) const
{
    for (auto* button : buttons)
        if (button->getButtonId() == id)
            return button;
    return nullptr;
}

void WriteSnd::fillDisplay (int number)
{
    const auto& objects = store();
    // An absent object gives an empty name and category 0: the store answers so itself.
    const int category = objects.categoryByte (number);
    // A setup has no second category byte to ask for, so its one category fills both places.
    const int second = objectType == WriteExchange::programObject ? objects.secondCategoryByte (number) : category;
    display.setObjectInfo (number, category, second, objects.objectName (number), objects.categoryName (number), {},
                           {});
}

//==============================================================================
void WriteSnd::openScreen (const ScreenArgs& args, const ScreenStage& stage)
{
    show (args.mode, stage.content.getWidth());
    bringToFront (*this);
}

void WriteSnd::layoutScreen (const ScreenStage& stage) { setSize (stage.editor.getWidth(), stage.editor.getHeight()); }

void WriteSnd::show (int newMode, int contentWidth)
{
    setBounds (16, 0, contentWidth, 768);
    mode = newMode;

    // The margin m centres 454 pixels of content. With a contentWidth of 992 it is (992 - 454) / 2
    // = 269: the display then starts at 119, the list at 429 and WRITE at 743. The status line is
    // 160 - 20 + 150 = 290 wide and ends at 409, 20 pixels before the list.
    const int m = (contentWidth - 274 - 80 - 100) / 2;
    for (auto* button : buttons)
        button->setButtonBounds (button->homeX + m, button->homeY, button->getWidth(), button->getHeight());
    display.setTopLeftPosition (m + displayX, displayY);
    grid.setBounds (m + gridX + gridHome.getX(), gridHome.getY() - gridRise, gridHome.getWidth(), gridHome.getHeight());
    message.setBounds (m + displayX, statusY, gridX - statusGap - displayX, statusHeight);

    const int destination = defaultDestination();
    // Both must be set: the grid shows the selection, but WRITE takes its number from the display.
    grid.selectObject (destination, true);
    display.setNumber (destination);

    setVisible (true);
    toFront (false);
}

int WriteSnd::defaultDestination() const
{
    const auto& objects = store();
    // Ids are tried in the grid's order, with those below 4096 skipped. An object of size 20 still
    // counts as free, one of size 21 as taken. If no slot is free the result is 4096 even though
    // it is occupied, so a WRITE without another choice goes to that number.
    for (const int id : grid.ids)
        if (id >= firstUserNumber && objects.objectSize (id) < takenSize)
            return id;
    return firstUserNumber;
}

//==============================================================================
void WriteSnd::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &grid)
    {
        // One change message can stand for several queued words, so the whole queue is walked and
        // the last select or commit decides the number. The queue is emptied afterwards, otherwise
        // old words would be applied again at the next message.
        for (const auto word : grid.events)
        {
            const int kind = ControlEvent::kind (word);
            if (kind == GridEventKind::select || kind == GridEventKind::commit)
                display.setNumber (ControlEvent::value (word));
        }
        grid.events.clearQuick();
        return;
    }

    if (source == &display)
    {
        if (display.eventCode == LcdEventCode::bottom)
            openRenameBox (display.name);
        else if (display.eventCode == LcdEventCode::topRight && objectType == WriteExchange::programObject)
            showCategoryMenu();
    }
}

void WriteSnd::stsbutClicked (StsBut* source, int)
{
    // Membership is tested by pointer, not by id. The rename box's OK and Cancel carry the same
    // ids as WRITE and CANCEL, and a switch on the id alone would start a write when a name is
    // confirmed.
    if (buttons.contains (source))
    {
        switch (source->getButtonId())
        {
            case writeId:
                // The text of an earlier failure is cleared before the new attempt can set its
                // own.
                say ({});
                if (mode == tableWriteMode)
                    exchange->writeTable (display.number);
                else
                    exchange->write (display.number, display.name);
                break;
            case cancelId:
                exchange->cancel();
                report (ControlEvent::make (cancelledEventKind, 0, 0, 0, 0));
                break;
            case renameId: openRenameBox (display.name); break;
            case categoryId: showCategoryMenu(); break;
            case subCategoryId: showSubCategoryMenu(); break;
            default: break;
        }
        return;
    }

    if (renameBox != nullptr && (source == renameOk || source == renameCancel))
    {
        closeRenameBox (source == renameOk);
        return;
    }

    // The progress panel's CANCEL: back to editing, transfer mode off.
    if (progress != nullptr && source == &progress->getCancelButton())
    {
        exchange->cancel();
        dropProgressPanel();
    }
}

//==============================================================================
void WriteSnd::openRenameBox (const juce::String& currentName)
{
    // One box: a second RENAME while it is open only puts the focus back into it.
    if (renameBox != nullptr)
    {
        // JUCE expects a component to be on screen when it grabs the keyboard focus, hence this
        // test here and after the box is built.
        if (renameEditor->isShowing())
            renameEditor->grabKeyboardFocus();
        return;
    }

    name = currentName.substring (0, maximumNameLength);
    renameBox = std::make_unique<RenameCnt>();
    renameBox->setBounds (display.getX(), display.getY() + 10, 216, 43);

    renameCancel = new StsBut ("Cancel", cancelId, false, 20, 12.0f);
    renameCancel->setButtonBounds (0, 26, 50, 18);
    renameOk = new StsBut ("OK", writeId, false, 20, 12.0f);
    renameOk->setButtonBounds (166, 26, 50, 18);
    renameEditor = new juce::TextEditor();
    renameEditor->setBounds (0, 0, 216, 24);
    renameEditor->setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    renameEditor->setColour (juce::TextEditor::highlightColourId, juce::Colour (0x40ffffff));
    renameEditor->setMultiLine (false);
    renameEditor->setInputRestrictions (maximumNameLength);
    renameEditor->setText (name, false);

    for (auto* child : std::initializer_list<juce::Component*>{ renameCancel, renameOk, renameEditor })
        renameBox->addAndMakeVisible (child);
    renameCancel->addButtonListener (this);
    renameOk->addButtonListener (this);
    addAndMakeVisible (*renameBox);
    if (renameEditor->isShowing())
        renameEditor->grabKeyboardFocus();
}

void WriteSnd::closeRenameBox (bool takeText)
{
    // OK changes just the name on the display; it reaches the exchange with the next WRITE. Cancel
    // leaves the display as it was.
    if (takeText)
    {
        display.name = renameEditor->getText().substring (0, maximumNameLength);
        display.repaint();
    }

    // Called from a button inside the box: the box goes once that call has returned.
    auto* box = renameBox.release();
    removeChildComponent (box);
    renameEditor = nullptr;
    renameOk = renameCancel = nullptr;
    juce::MessageManager::callAsync ([box] { delete box; });
}

void WriteSnd::showCategoryMenu()
{
    if (objectType != WriteExchange::programObject)
        return;

    juce::PopupMenu menu;
    // Item ids run one above the category, 2 to 21, and the callback subtracts the one again:
    // choosing id 5 gives category 4. JUCE returns 0 for a dismissed menu, which the range test
    // turns away.
    for (int category = 1; category <= highestCategory; ++category)
        menu.addItem (category + 1, programCategoryName (category));

    showChoiceMenu (*this, menu, juce::PopupMenu::Options().withMousePosition(), menuRunner,
                    [this] (int chosen)
                    {
                        if (chosen < 2 || chosen > highestCategory + 1)
                            return;

                        const int category = chosen - 1;
                        display.category = category;
                        display.text2 = programCategoryName (category);
                        display.repaint();
                        // The category is sent as soon as it is chosen, not at WRITE, which passes
                        // on no category. The second argument is 0 here and 1 for the sub
                        // category.
                        engine.sendCategoryParameter (channel, 0, category);
                    });
}

void WriteSnd::showSubCategoryMenu()
{
    if (objectType != WriteExchange::programObject)
        return;

    // The choices depend on the category now on the display, so a new main category changes this
    // menu. A category without variants opens none.
    const auto names = CategoryPictures::variantNames (display.category);
    if (names.isEmpty())
        return;

    juce::PopupMenu menu;
    int id = 2;
    for (const auto& text : names)
        menu.addItem (id++, text);

    // After the loop id is one past the last item and serves as the upper limit. Three names get
    // ids 2 to 4 and leave id at 5, so choosing 4 sets sub category 3.
    showChoiceMenu (*this, menu, juce::PopupMenu::Options().withMousePosition(), menuRunner,
                    [this, id] (int chosen)
                    {
                        if (chosen < 2 || chosen >= id)
                            return;

                        display.subCategory = chosen - 1;
                        display.repaint();
                        engine.sendCategoryParameter (channel, 1, chosen - 1);
                    });
}

//==============================================================================
void WriteSnd::showProgress()
{
    // A panel that is still there is used again, so the listener is added once for each panel; the
    // calls below set it up afresh either way.
    if (progress == nullptr)
    {
        progress = std::make_unique<ProgBar> (engine, 300, 50);
        addAndMakeVisible (*progress);
        progress->getCancelButton().addButtonListener (this);
    }
    progress->configure (0, mode, 1);
    progress->setFillWidth (1);
    progress->follow (exchange->getReadBack());
    say ("Reading back " + juce::String (exchange->getNumber()) + "...");
}

void WriteSnd::writeFinished (WriteExchange::Result result, const juce::String& failure)
{
    if (result == WriteExchange::Result::written)
    {
        report (exchange->writtenEvent());
        return;
    }

    // The user sees why and may choose another number, write again or cancel. Transfer mode
    // ends: while the dialog stays open the editors must hear the instrument again.
    exchange->cancel();
    dropProgressPanel();
    say (failure);
}

void WriteSnd::dropProgressPanel()
{
    // A write can fail before any read-back has started, and then there is no panel to remove.
    if (progress == nullptr)
        return;
    // The panel is detached from the read-back first, because it lives on until the delayed delete
    // and the exchange may be gone before that.
    progress->follow (nullptr);
    // The panel's own button may be calling: it goes once that call has returned.
    auto* panel = progress.release();
    removeChildComponent (panel);
    juce::MessageManager::callAsync ([panel] { delete panel; });
}

void WriteSnd::say (const juce::String& text) { message.setText (text, juce::dontSendNotification); }

//==============================================================================
void WriteSnd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xcc221e1f));
    engine.panelLook().drawFramedPanelAt (g, 50, 50, getWidth() - 100, 690);
    engine.panelLook().drawThinFrame (g, grid.getX(), grid.getY(), grid.getWidth(), grid.getHeight());
    drawBlackBackdrop (g, display.getX(), display.getY(), backdropWidth, backdropHeight, display.getWidth(),
                       display.getHeight());

    // The shadows are painted by the dialog, so the buttons, being its children, cover them. Each
    // lies 2 pixels right of and below a 20-pixel strip centred in the button: WRITE at y 464 with
    // height 36 gets its shadow at 464 + 8 + 2 = 474.
    g.setColour (juce::Colour (0x6c000000));
    for (auto* button : buttons)
        if (button->isVisible())
            g.fillRoundedRectangle ((float) button->getX() + 2.0f,
                                    (float) (button->getY() + (button->getHeight() - 20) / 2 + 2),
                                    (float) button->getWidth(), 23.0f, 3.0f);

    g.setColour (juce::Colour (0xffaaaaaa));
    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::bold));
    g.drawText ("Destination:", grid.getX() + 4, grid.getY() - 25, 100, 20, juce::Justification::topLeft, true);
}
