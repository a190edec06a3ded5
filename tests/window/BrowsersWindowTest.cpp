// The object, song and algorithm browsers in the real window: each opens on its bank, filters,
// takes a typed number without sending anything, parks when hidden and brings back the screen
// it covered, also after the window was laid out again.
#include "WindowFlow.h"

#include "app/MainComp.h"
#include "events/ScreenCode.h"
#include "model/BankClasses.h"
#include "selectors/AlgSelClass.h"
#include "selectors/PatInSelClass.h"
#include "selectors/PatShSelClass.h"
#include "selectors/PatVlSelClass.h"
#include "selectors/PrgSelClass.h"
#include "selectors/SngSelClass.h"
#include "selectors/iPrgSelClass.h"

namespace
{
    // One row for each browser that the two looping tests run through. The getter is a captureless
    // lambda held as a plain function pointer, because screen<T>() needs its type at compile time
    // and a table cannot carry a type.
    struct BrowserCase
    {
        const char* family;
        ObjectBrowser* (*get) (MainComp&);
        int screenCode;
        int typeCode;
        // The whole bounds of the browser while it is hidden: a 50 by 50 square far above and to
        // the left of the window's visible area.
        juce::Rectangle<int> parking;
    };

    // The song and algorithm browsers have tests of their own below, so a row added here must fit
    // both looping tests, which read homeRectangle, the display and the category buttons.
    const BrowserCase objectBrowsers[] = {
        { "intonation tables",
          [] (MainComp& m) -> ObjectBrowser* { return m.screen<PatInSelClass>(); },
          ScreenCode::intonationTables,
          SelectorTypeCode::intonationTables,
          { -3400, -3000, 50, 50 } },
        { "shift patterns",
          [] (MainComp& m) -> ObjectBrowser* { return m.screen<PatShSelClass>(); },
          ScreenCode::shiftPatterns,
          SelectorTypeCode::shiftPatterns,
          { -3900, -3000, 50, 50 } },
        { "velocity patterns",
          [] (MainComp& m) -> ObjectBrowser* { return m.screen<PatVlSelClass>(); },
          ScreenCode::velocityPatterns,
          SelectorTypeCode::velocityPatterns,
          { -3500, -3000, 50, 50 } },
    };
} // namespace

class BrowsersInTheWindow : public WindowFlow
{
protected:
    // The hiding test relies on this start: it expects the program selector to be showing before
    // it opens anything itself.
    void SetUp() override { startInProgramMode(); }

    MainComp& main() { return app.mainComp(); }

    // Finds a key by its button id, not by its place in the array. It returns a reference and so
    // has no null to give back; an unknown id throws, which fails the running test.
    static StsBut& keyOf (const juce::OwnedArray<StsBut>& keypad, int id)
    {
        for (auto* b : keypad)
            if (b->getButtonId() == id)
                return *b;
        throw std::runtime_error ("no key " + std::to_string (id));
    }

    // Clicks the decimal digits from left to right and then Enter, so 409 becomes the keys 4, 0, 9
    // and Enter. The digit keys carry their own digit as id. The number must not be negative: a
    // minus sign would give the id -3 and keyOf would throw.
    void typeAndEnter (ObjectBrowser& browser, int number)
    {
        for (auto c : juce::String (number))
            app.click (keyOf (browser.keypad, (int) (c - '0')));
        app.click (keyOf (browser.keypad, KeypadId::enter));
    }

    // Opens the browser through the main component and waits until it shows. The check for null is
    // an EXPECT because an ASSERT returns without a value, which a function returning a reference
    // cannot do. The tests go on reading the reference after closeScreen, which hides and parks
    // the browser.
    ObjectBrowser& openOn (const BrowserCase& c, int objectId)
    {
        main().openScreen (c.screenCode, { 0, 0, objectId });
        auto* browser = c.get (main());
        EXPECT_NE (browser, nullptr) << c.family;
        app.pumpUntil ([&] { return browser->isShowing(); });
        return *browser;
    }
};

TEST_F (BrowsersInTheWindow, EachObjectBrowserOpensFiltersAndTakesANumberWithoutSending)
{
    for (const auto& c : objectBrowsers)
    {
        SCOPED_TRACE (c.family);
        auto& browser = openOn (c, 1);
        ASSERT_NE (browser.grid, nullptr);
        // Below the caption bar down to the footer's row, with the grid on the content block
        // centred in the width.
        const auto placed = juce::Rectangle<int> (16, 126, main().getWidth() - 32, main().getFooter().getY() - 126);
        EXPECT_EQ (browser.getBounds(), placed);
        // With a main component 1024 wide, placed is 992 wide and the grid starts at (992 - 950) /
        // 2 + 30 = 51. The positions of the grid are relative to the browser, not to the window.
        EXPECT_EQ (browser.grid->getBounds(), juce::Rectangle<int> ((placed.getWidth() - 950) / 2 + 30, 132, 274, 442));
        EXPECT_EQ (browser.grid->typeCode, c.typeCode);
        EXPECT_EQ (app.windowSession().screens.current, c.screenCode);
        // A copy, so that it still holds the full list once the category button has changed the
        // grid's ids.
        const auto listed = browser.grid->ids;
        EXPECT_EQ (listed, browser.grid->store->listIds (4, 0));
        app.screenshot (c.family, juce::String (c.family) + ": opened on every object");

        // Marked after the opening, so that only what the filter, the keypad and Enter cause is
        // counted.
        const auto from = mark();
        app.click (*browser.categoryButtons.getFirst());
        ASSERT_TRUE (app.pumpUntil ([&] { return browser.categoryButtons.getFirst()->isLit(); }));
        EXPECT_EQ (browser.grid->ids, browser.grid->store->listIds (1, 0));
        app.screenshot (c.family, juce::String (c.family) + ": the first category");

        // A bank without objects of this kind has no id to type, and indexing the middle of the
        // list needs at least one entry.
        if (!listed.isEmpty())
        {
            const int typed = listed[listed.size() / 2];
            typeAndEnter (browser, typed);
            ASSERT_TRUE (app.pumpUntil ([&] { return browser.grid->selectedId == typed; }));
            // The first category is still chosen while the number is typed, so the full list here
            // shows that Enter dropped the filter.
            EXPECT_EQ (browser.grid->ids, listed) << "Enter lists every object";
            EXPECT_EQ (browser.display.entryText, juce::String (typed));
            app.screenshot (c.family, juce::String (c.family) + ": " + juce::String (typed) + " typed and chosen");
        }
        // Time for a delayed message to come out; checking at once would pass even if something
        // were sent a moment later.
        app.pumpFor (200);
        EXPECT_TRUE (sentSince (from).isEmpty()) << sentSince (from).joinIntoString (" ");

        main().closeScreen (c.screenCode);
        EXPECT_FALSE (browser.isVisible());
        EXPECT_EQ (browser.getBounds(), c.parking);
        // The place in the window is remembered apart from the bounds, which now hold the parking
        // square.
        EXPECT_EQ (browser.homeRectangle, placed);
    }
}

TEST_F (BrowsersInTheWindow, HidingBringsBackTheCoveredScreenAndAResizedWindowStillCloses)
{
    // Taken once and used in each pass, so the selector object has to outlive the closing of all
    // screens.
    auto& programSelector = *main().screen<iPrgSelClass>();
    ASSERT_TRUE (programSelector.isShowing());
    for (const auto& c : objectBrowsers)
    {
        SCOPED_TRACE (c.family);
        // Each pass starts from no open screen and then opens the program selector, so that it is
        // the one the browser covers.
        main().closeAllScreens();
        main().openScreen (ScreenCode::programSelector, { 0, 0, 1 });
        auto& browser = openOn (c, 1);
        EXPECT_EQ (app.windowSession().screens.previous, ScreenCode::programSelector);
        main().closeScreen (c.screenCode);
        EXPECT_TRUE (app.pumpUntil ([&] { return programSelector.isShowing(); })) << "the covered screen returns";
        EXPECT_FALSE (browser.isVisible());

        // Opened alone and laid out again twice: both screen codes are the browser's own.
        main().closeAllScreens();
        main().openScreen (c.screenCode, { 0, 0, 1 });
        app.window().setSize (1100, 800);
        app.pumpFor (100);
        app.window().setSize (1024, 768);
        app.pumpFor (100);
        EXPECT_EQ (app.windowSession().screens.current, c.screenCode);
        const int buttons = browser.categoryButtons.size();
        // With the browser's own code as the previous screen too, bringing back the covered screen
        // would mean showing the browser that is being hidden. The pump after this gives such a
        // return the time to happen.
        main().closeScreen (c.screenCode);
        app.pumpFor (100);
        EXPECT_FALSE (browser.isVisible()) << "a browser being hidden never shows itself again";
        EXPECT_EQ (browser.getBounds(), c.parking);

        // The button count was taken after the layouts, so this catches buttons added by opening
        // an existing browser again.
        main().openScreen (c.screenCode, { 0, 0, 1 });
        EXPECT_EQ (browser.categoryButtons.size(), buttons) << "a later opening adds no buttons";
        main().closeScreen (c.screenCode);
    }
}

TEST_F (BrowsersInTheWindow, TheSongBrowserOnAnEmptyBank)
{
    auto& store = app.engine().qor.songs.store;
    // Emptied before the browser is opened, so that its grid is filled from a store without
    // objects.
    store.release();
    ASSERT_TRUE (store.listIds (4, 0).isEmpty());
    main().openScreen (ScreenCode::songs, { 0, 0, 1 });
    auto* browser = main().screen<SngSelClass>();
    ASSERT_NE (browser, nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return browser->isShowing(); }));
    EXPECT_EQ (app.windowSession().screens.current, ScreenCode::songs);
    ASSERT_NE (browser->grid, nullptr);
    EXPECT_TRUE (browser->grid->ids.isEmpty());
    EXPECT_EQ (browser->grid->typeCode, SelectorTypeCode::songs);

    const auto from = mark();
    // The plus key, the knob and a typed number are three ways to move the selection. With no rows
    // each must leave it at -1, the value for no selected row.
    app.click (keyOf (browser->keypad, KeypadId::plus));
    app.wheel (browser->knob, { 60, 60 }, 1.0f);
    typeAndEnter (*browser, 5);
    app.pumpFor (200);
    EXPECT_EQ (browser->grid->selectedRow, -1);
    EXPECT_TRUE (sentSince (from).isEmpty());
    app.screenshot ("songs", "the song browser on an empty bank, 5 typed");

    main().closeScreen (ScreenCode::songs);
    EXPECT_FALSE (browser->isVisible());
    EXPECT_EQ (browser->getBounds(), juce::Rectangle<int> (-3300, -3000, 50, 50));
}

TEST_F (BrowsersInTheWindow, TheAlgorithmBrowserHasAGridOverTheAlgorithms)
{
    main().openScreen (ScreenCode::algorithms, { 0, 0, 1 });
    auto* browser = main().screen<AlgSelClass>();
    ASSERT_NE (browser, nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return browser->isShowing(); }));
    ASSERT_NE (browser->grid, nullptr);
    EXPECT_EQ (browser->grid->typeCode, SelectorTypeCode::algorithms);
    // Compares addresses: the grid works on the engine's own store, not on a copy with the same
    // contents.
    EXPECT_EQ (browser->grid->store, &app.engine().qor.algorithms.store);
    EXPECT_EQ (app.windowSession().screens.current, ScreenCode::algorithms);
    const auto ids = browser->grid->ids;
    EXPECT_EQ (ids, app.engine().qor.algorithms.store.listIds (4, 0));

    const auto from = mark();
    if (!ids.isEmpty())
    {
        const int typed = ids.getLast();
        typeAndEnter (*browser, typed);
        EXPECT_TRUE (app.pumpUntil ([&] { return browser->grid->selectedId == typed; }));
    }
    app.wheel (browser->knob, { 60, 60 }, -1.0f);
    app.pumpFor (200);
    EXPECT_TRUE (sentSince (from).isEmpty());
    app.screenshot ("algorithms", "the algorithm browser");
}

TEST_F (BrowsersInTheWindow, TheProgramListOverTheProgramWindowSelectsAndSends)
{
    // Counted from 0, as openScreen and the instrument take it, while engine.currentChannel counts
    // from 1: channel 2 here is 3 there.
    constexpr int channel = 2;
    auto& engine = app.engine();
    engine.currentChannel = channel + 1;
    main().openScreen (ScreenCode::programWindow, { 0, channel, 1 });
    auto* window = main().screen<PrgSelClass>();
    ASSERT_NE (window, nullptr);
    ASSERT_NE (window->getListPanel(), nullptr) << "built with the window";
    auto& list = *window->getListPanel();
    EXPECT_FALSE (list.isVisible()) << "nothing in the window shows it";

    // The flag alone shows nothing; opening the window again is what makes it act on the flag.
    window->listPanelShown = true;
    main().openScreen (ScreenCode::programWindow, { 0, channel, 1 });
    ASSERT_TRUE (app.pumpUntil ([&] { return list.isShowing(); }));
    EXPECT_EQ (list.getBounds(), window->getLocalBounds());
    EXPECT_TRUE (window->programDisplay.isAlwaysOnTop()) << "the typed number stays above the list";
    app.click (*list.bankButtons[ProgPanel::allBanks]);
    app.screenshot ("program list", "the program list over the program window: every program");
    app.click (*list.categoryButtons[4]);
    ASSERT_TRUE (app.pumpUntil ([&] { return list.categoryButtons[4]->isLit(); }));
    app.screenshot ("program list", "the program list on ORGAN");

    const auto from = mark();
    // These are positions in the array, not button ids: 3 is at index 2, 0 at index 10 and Enter
    // at index 11.
    for (auto* key : { list.keypadButtons[2], list.keypadButtons[10], list.keypadButtons[10] }) // "3", "0", "0"
        app.click (*key);
    app.click (*list.keypadButtons[11]);
    // The last two bytes before F7 hold 300 in seven-bit parts: 2 * 128 + 44, with 44 written as
    // 2C.
    EXPECT_TRUE (waitForAllSince (from, { "F0074603002002022CF7" })) << sentSince (from).joinIntoString (" ");
    EXPECT_TRUE (app.pumpUntil ([&] { return app.instrument().channelProgram (channel) == 300; }));
    // The window reloads a moment after the channel's program changed.
    EXPECT_TRUE (app.pumpUntil ([&] { return window->program == 300 && !window->isRefreshPending(); }));
    app.screenshot ("program list", "300 typed and entered: sent on channel 3");

    app.click (list.closeButton);
    EXPECT_TRUE (app.pumpUntil ([&] { return !list.isVisible(); }));
    // Closing has to clear the flag as well as hide the list, since an opening with the flag set
    // would show it again.
    EXPECT_FALSE (window->listPanelShown);
}
