// The details of the six object browsers as a player meets them in the real window: the number
// typed on the keypad shows on the display, each browser carries the filter buttons of its own
// kind, and each parks at its own place when it is hidden.
#include "WindowFlow.h"

#include "app/MainComp.h"
#include "events/ScreenCode.h"
#include "selectors/AlgSelClass.h"
#include "selectors/KmpSelClass.h"
#include "selectors/PatInSelClass.h"
#include "selectors/PatShSelClass.h"
#include "selectors/PatVlSelClass.h"
#include "selectors/SngSelClass.h"

namespace
{
    struct BrowserKind
    {
        const char* family;
        int screenCode;
        ObjectBrowser* (*get) (MainComp&);
        bool categoryValues; // the buttons of the category values 0 to 20, ids 100 to 120
        bool openerButtons;  // the id-25 and "ALL" buttons that each opener but the algorithms' adds
        juce::Point<int> parking;
        juce::Point<int> displayAt; // in the content block
    };

    const BrowserKind browserKinds[] = {
        { "songs",
          ScreenCode::songs,
          [] (MainComp& m) -> ObjectBrowser* { return m.screen<SngSelClass>(); },
          false,
          true,
          { -3300, -3000 },
          { 116, 30 } },
        { "algorithms",
          ScreenCode::algorithms,
          [] (MainComp& m) -> ObjectBrowser* { return m.screen<AlgSelClass>(); },
          false,
          false,
          { -3100, -3000 },
          { 160, 44 } },
        { "key maps",
          ScreenCode::keyMaps,
          [] (MainComp& m) -> ObjectBrowser* { return m.screen<KmpSelClass>(); },
          true,
          true,
          { -3300, -3000 },
          { 160, 44 } },
        { "intonation tables",
          ScreenCode::intonationTables,
          [] (MainComp& m) -> ObjectBrowser* { return m.screen<PatInSelClass>(); },
          false,
          true,
          { -3400, -3000 },
          { 160, 44 } },
        { "shift patterns",
          ScreenCode::shiftPatterns,
          [] (MainComp& m) -> ObjectBrowser* { return m.screen<PatShSelClass>(); },
          false,
          true,
          { -3900, -3000 },
          { 160, 44 } },
        { "velocity patterns",
          ScreenCode::velocityPatterns,
          [] (MainComp& m) -> ObjectBrowser* { return m.screen<PatVlSelClass>(); },
          true,
          true,
          { -3500, -3000 },
          { 160, 44 } },
    };

    // The ids of the category buttons in list order after one opening.
    juce::Array<int> categoryIdsAfterOneOpening (const BrowserKind& kind)
    {
        juce::Array<int> ids;
        for (int id = 0; id <= 19; ++id)
            ids.add (id);
        ids.addArray ({ 25, 32, 33 });
        if (kind.categoryValues)
            for (int id = 100; id <= 120; ++id)
                ids.add (id);
        ids.add (200);
        if (kind.openerButtons)
            ids.addArray ({ 25, 200 });
        return ids;
    }

    juce::String idsText (const juce::Array<int>& ids)
    {
        juce::StringArray texts;
        for (const int id : ids)
            texts.add (juce::String (id));
        return texts.joinIntoString (" ");
    }
} // namespace

class BrowserDetailsInTheWindow : public WindowFlow
{
protected:
    void SetUp() override { startInProgramMode(); }

    MainComp& main() { return app.mainComp(); }

    // No control of the window opens a browser: it is opened as the main editor opens it.
    ObjectBrowser& openOn (const BrowserKind& kind, int objectId)
    {
        main().openScreen (kind.screenCode, { 0, 0, objectId });
        auto* browser = kind.get (main());
        EXPECT_NE (browser, nullptr) << kind.family;
        app.pumpUntil ([&] { return browser->isShowing(); });
        return *browser;
    }

    static StsBut& keyOf (ObjectBrowser& browser, int id)
    {
        for (auto* b : browser.keypad)
            if (b->getButtonId() == id)
                return *b;
        throw std::runtime_error ("no key " + std::to_string (id));
    }
};

TEST_F (BrowserDetailsInTheWindow, EveryBrowserShowsTheNumberTypedOnItsKeypad)
{
    for (const auto& kind : browserKinds)
    {
        SCOPED_TRACE (kind.family);
        auto& browser = openOn (kind, 1);
        app.click (keyOf (browser, KeypadId::clear));
        for (const int digit : { 4, 0, 9 })
            app.click (keyOf (browser, digit));
        ASSERT_TRUE (app.pumpUntil ([&] { return browser.display.entryText == "409"; }));
        EXPECT_TRUE (browser.display.isShowing()) << "the typed number is seen";
        // On the black backdrop beside the grid, where the content block puts it.
        EXPECT_EQ (browser.display.getBounds().toString(),
                   juce::Rectangle<int> (216, 48)
                       .withPosition (kind.displayAt.translated (browser.contentBlock.getX(), 0))
                       .toString());
        EXPECT_EQ (main().getComponentAt (
                       main().getLocalPoint (&browser.display, browser.display.getLocalBounds().getCentre())),
                   &browser.display)
            << "nothing covers it";
        app.screenshot (kind.family, juce::String (kind.family) + ": 409 typed on the keypad");
        main().closeScreen (kind.screenCode);

        // The typed number is kept while the browser is closed.
        openOn (kind, 1);
        EXPECT_TRUE (browser.display.showEntry) << "kept across closing and opening";
        EXPECT_EQ (browser.display.entryNumber, 409);
        EXPECT_EQ (browser.display.entryText, "409");
        EXPECT_TRUE (browser.display.isShowing());
        app.screenshot (kind.family, juce::String (kind.family) + ": 409 still typed after opening again");
        main().closeScreen (kind.screenCode);
    }
}

TEST_F (BrowserDetailsInTheWindow, EachBrowserHasTheFilterButtonsOfItsKindAndParksAtItsOwnPlace)
{
    for (const auto& kind : browserKinds)
    {
        SCOPED_TRACE (kind.family);
        auto& browser = openOn (kind, 1);
        juce::Array<int> ids;
        for (auto* button : browser.categoryButtons)
            ids.add (button->getButtonId());
        EXPECT_EQ (idsText (ids), idsText (categoryIdsAfterOneOpening (kind)));
        for (auto* button : browser.categoryButtons)
        {
            const int id = button->getButtonId();
            EXPECT_FALSE (id >= 100 && id <= 120 && button->isVisible()) << "a category value is never offered";
        }

        main().closeScreen (kind.screenCode);
        EXPECT_FALSE (browser.isVisible());
        EXPECT_EQ (browser.getBounds().toString(),
                   juce::Rectangle<int> (kind.parking.x, kind.parking.y, 50, 50).toString());
    }
}
