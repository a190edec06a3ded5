// The setup editor as a player meets it against the simulated instrument: what it asks the
// instrument for and how often, the re-read of the zones covering the window, a zone imported
// from another setup landing alike in the editor and on the instrument, the number of the setup
// chosen in the selector, and the COMMON page's tempo frame.
#include "SetupEditorFlow.h"

#include "format/SetupLayout.h"
#include "model/BankClasses.h"
#include "model/ObjMultiClass.h"
#include "selectors/StpSelClass.h"
#include "setup_editor/Stp_Copy.h"
#include "setup_editor/pages/Setp_Common.h"
#include "widgets/SmallWidgets.h"

namespace
{
    const juce::String headerRequest = "F0074603000B000000000000F7";
    const juce::String zoneRequestPrefix = "F0074603000B00000002";
} // namespace

class SetupEditorRequestsWindow : public SetupEditorFlow
{
protected:
    static constexpr int chosenSetup = 42;

    void SetUp() override
    {
        startInProgramMode();
        // Setup 42, which the flows choose, is a copy of the first factory setup when the factory
        // bank leaves its number free.
        auto& setups = app.engine().qor.setupBank->store;
        if (setups.objectSize (chosenSetup) <= 0)
            setups.replaceObject (chosenSetup, setups.extractObject (setups.listIds (4, 0).getFirst()));
        ASSERT_TRUE (waitUntilInputListens());
    }

    // Makes setup 42 one without zones, in the program's bank and on the instrument alike.
    void makeTheChosenSetupZoneless()
    {
        auto& setups = app.engine().qor.setupBank->store;
        auto data = setups.extractObject (chosenSetup);
        ASSERT_GT (data.getSize(), (size_t) SetupLayout::zoneCount.offset);
        data[SetupLayout::zoneCount.offset] = 0;
        setups.replaceObject (chosenSetup, data);
        app.instrument().setSetupBytes (chosenSetup, data);
    }

    StpSelClass* selector() { return app.mainComp().screen<StpSelClass>(); }
    ObjMultiClass& buffer() { return *app.engine().qor.setupEditBuffer; }

    // MULTI, then the setup typed on the selector's keypad and entered.
    void chooseInTheSelector (int setup)
    {
        clickTab (AppBar::multiTab);
        ASSERT_TRUE (app.pumpUntil ([&] { return selector() != nullptr && selector()->isShowing(); }));
        ASSERT_TRUE (waitUntilInputListens());
        for (auto d : juce::String (setup))
            app.click (*selector()->keypadButton (d == '0' ? 10 : (int) (d - '1')));
        app.click (*selector()->keypadButton (11)); // Enter
        ASSERT_TRUE (app.pumpUntil ([&] { return app.instrument().currentSetup() == setup; }));
        ASSERT_TRUE (app.pumpUntil ([&] { return selector()->display.number == setup; }));
    }

    // EDIT in the selector, and every answer to the editor's first requests taken in.
    void openTheEditor()
    {
        app.click (*selector()->actionButton (StpSelClass::editAction));
        ASSERT_TRUE (app.pumpUntil ([&] { return editor() != nullptr && editor()->isShowing(); }));
        settle();
    }

    StsBut& tabOfPage (int pageId)
    {
        for (auto* tab : editor()->tabButtons)
            if (tab->getButtonId() == pageId)
                return *tab;
        ADD_FAILURE() << pageId;
        return *editor()->tabButtons[0];
    }

    int countSince (size_t from, const std::function<bool (const juce::String&)>& match)
    {
        int n = 0;
        for (const auto& m : sentSince (from))
            n += match (m) ? 1 : 0;
        return n;
    }
    int headerRequestsSince (size_t from)
    {
        return countSince (from, [] (const juce::String& m) { return m == headerRequest; });
    }
    int zoneRequestsSince (size_t from)
    {
        return countSince (from, [] (const juce::String& m) { return m.startsWith (zoneRequestPrefix); });
    }

    // What a press in the window at the middle of this component would reach.
    juce::Component* hitAtMiddleOf (juce::Component& c)
    {
        auto& main = app.mainComp();
        return main.getComponentAt (main.getLocalPoint (&c, c.getLocalBounds().getCentre()));
    }
};

//==============================================================================
TEST_F (SetupEditorRequestsWindow, ASetupWithoutZonesOnCommonAsksOnceForEachChange)
{
    makeTheChosenSetupZoneless();
    chooseInTheSelector (chosenSetup);
    openTheEditor();
    ASSERT_EQ (SetupZoneCount::of (buffer()).raw, 0);

    const auto from = mark();
    app.click (tabOfPage (SetupPageId::common));
    ASSERT_TRUE (app.pumpUntil ([&] { return headerRequestsSince (from) >= 1; }));
    settle();
    // A second change: the page shown again asks again, once.
    app.click (tabOfPage (SetupPageId::common));

    // Every answer to a header request would bring one more, without end.
    EXPECT_FALSE (app.holdsWithin ([&] { return headerRequestsSince (from) > 2; }, 5000))
        << headerRequestsSince (from) << " header requests";
    EXPECT_EQ (headerRequestsSince (from), 2);
    for (auto* zone : editor()->zoneButtons)
        EXPECT_FALSE (zone->isVisible());
    app.screenshot ("setup editor requests", "COMMON of a setup without zones, asked once");
}

TEST_F (SetupEditorRequestsWindow, TheZonesReReadCoversTheWindowAndEndsWithTheEditor)
{
    chooseInTheSelector (1);
    openTheEditor();
    auto& close = *editor()->commandButton (StsButId::close);
    // The instrument answers slowly, so the re-read stands while the player looks.
    app.instrument().setReplyDelay (400);

    app.click (tabOfPage (SetupPageId::mix));
    ASSERT_TRUE (app.pumpUntil ([&] { return editor()->progressBar != nullptr && editor()->receiving; }));
    auto* bar = editor()->progressBar.get();
    EXPECT_EQ (hitAtMiddleOf (close), bar) << "CLOSE lies above the re-read";
    EXPECT_EQ (hitAtMiddleOf (tabOfPage (SetupPageId::zone)), bar);
    app.screenshot ("setup editor requests", "MIX, the zones being read: the bar covers the window");

    // A press where CLOSE shows reaches the bar, which ends the re-read: the editor stays.
    app.clickAt (close, close.getLocalBounds().getCentre());
    ASSERT_TRUE (app.pumpUntil ([&] { return editor()->progressBar == nullptr; }));
    app.pumpFor (200);
    EXPECT_TRUE (editor()->isShowing());
    EXPECT_FALSE (editor()->receiving);

    // Another re-read, and the editor closed under it by another screen.
    app.click (tabOfPage (SetupPageId::mix));
    ASSERT_TRUE (app.pumpUntil ([&] { return editor()->progressBar != nullptr && editor()->receiving; }));
    clickTab (AppBar::mixerTab);
    ASSERT_TRUE (app.pumpUntil ([&] { return !editor()->isShowing(); }));
    const auto closedAt = mark();
    app.pumpUntil ([&] { return app.instrument().answeredCount() >= (int) app.sentToInstrument().size(); }, 8000);
    app.pumpFor (1200); // the replies still on their way arrive, 400 ms apart
    EXPECT_EQ (zoneRequestsSince (closedAt), 0) << sentSince (closedAt).joinIntoString (" ");
    EXPECT_FALSE (editor()->receiving);
    EXPECT_EQ (editor()->progressBar, nullptr);
}

TEST_F (SetupEditorRequestsWindow, AnImportedZoneIsTheSameInTheEditorAndOnTheInstrument)
{
    chooseInTheSelector (1);
    openTheEditor();
    const int zones = SetupZoneCount::of (buffer()).usable();
    ASSERT_GE (zones, 2);
    app.click (*editor()->zoneButtons[1]);
    settle();
    ASSERT_EQ (editor()->currentZone, 1);

    app.click (*button ("IMPORT ZONE"));
    auto& main = app.mainComp();
    ASSERT_TRUE (
        app.pumpUntil ([&] { return main.screen<Stp_Copy>() != nullptr && main.screen<Stp_Copy>()->isShowing(); }));
    auto& panel = *main.screen<Stp_Copy>();

    // A source setup other than the edited one with at least three zones; its third zone goes in.
    ObjMultiClass probe;
    int source = 0;
    for (const int id : panel.setupGrid.ids)
    {
        app.engine().qor.setupBank->loadSetup (id, probe);
        if (id != 1 && ZonesArray::zoneCountOf (probe) >= 3)
        {
            source = id;
            break;
        }
    }
    ASSERT_NE (source, 0);
    clickGridRow (panel.setupGrid, source);
    ASSERT_TRUE (app.pumpUntil ([&] { return panel.sourceSetup == source && panel.zoneOverview.isVisible(); }));
    const auto sourceZone = panel.sourceBuffer->zones[2]->getZoneData();
    ASSERT_GT (sourceZone.getSize(), 3u);
    const int ownNumber = (uint8_t) buffer().zones[1]->getZoneData()[3];
    ASSERT_NE ((int) (uint8_t) sourceZone[3], ownNumber) << "the source zone carries another number";

    app.clickAt (panel.zoneOverview, { 10, 8 + 2 * ZonesArray::rowPitch + 14 });
    ASSERT_TRUE (app.pumpUntil ([&] { return panel.statusLabel.getText().endsWith (" - Copied."); }));
    // The instrument takes the zone in: everything but its number is the source zone's.
    const auto withoutNumber = [] (Bytes zone)
    {
        if (zone.size() > 3)
            zone[3] = 0;
        return zone;
    };
    ASSERT_TRUE (app.pumpUntil (
        [&]
        { return withoutNumber (app.instrument().setupZoneBytes (1)) == withoutNumber (bytesOfBlock (sourceZone)); }));
    EXPECT_EQ ((int) (uint8_t) buffer().zones[1]->getZoneData()[3], ownNumber);
    EXPECT_EQ (app.instrument().setupZoneBytes (1), bytesOfBlock (buffer().zones[1]->getZoneData()))
        << "the editor and the instrument hold the same zone";

    // Back in the editor, the zone read from the instrument again is still the one shown.
    app.click (panel.closeButton);
    ASSERT_TRUE (app.pumpUntil ([&] { return main.screen<Stp_Copy>() == nullptr && editor()->isShowing(); }));
    app.click (*editor()->zoneButtons[1]);
    settle();
    EXPECT_EQ ((int) (uint8_t) buffer().zones[1]->getZoneData()[3], ownNumber);
    app.screenshot ("setup editor requests", "zone 2 after IMPORT ZONE, read back from the instrument");
}

TEST_F (SetupEditorRequestsWindow, TheSetupChosenInTheSelectorIsTheOneTheEditorNames)
{
    chooseInTheSelector (chosenSetup);
    openTheEditor();
    EXPECT_EQ (editor()->lcd->number, chosenSetup) << "the editor's display";
    EXPECT_EQ (editor()->reportedSetupNumber(), chosenSetup) << "WRITE and IMPORT ZONE carry it";
    app.screenshot ("setup editor requests", "the editor of setup 42 chosen in the selector");
}

TEST_F (SetupEditorRequestsWindow, TheCommonPagesTempoFrameStaysOnItsPanel)
{
    chooseInTheSelector (1);
    openTheEditor();
    app.click (tabOfPage (SetupPageId::common));
    settle();
    auto* page = dynamic_cast<Setp_Common*> (editor()->getPage());
    ASSERT_NE (page, nullptr);
    ASSERT_TRUE (page->controls[Setp_Common::tempo]->isVisible()) << "the tempo shows on an internal clock";
    app.screenshot ("setup editor requests", "COMMON, the tempo frame on its panel");

    // Below the panel's 275 pixels the page is bare.
    const auto shot = page->createComponentSnapshot (page->getLocalBounds());
    const auto bare = juce::Colour (0xff191919);
    int marked = 0;
    for (int y = 276; y < 300; ++y)
        for (int x = 0; x < shot.getWidth(); ++x)
            marked += shot.getPixelAt (x, y) != bare ? 1 : 0;
    EXPECT_EQ (marked, 0) << "pixels drawn below the panel";
}
