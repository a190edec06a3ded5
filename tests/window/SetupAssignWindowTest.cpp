#include "WindowFlow.h"

#include "app/MainComp.h"
#include "setup_editor/SetupEdit.h"
#include "setup_editor/pages/BlockPage.h"
#include "setup_editor/pages/Setp_Ribbon.h"
#include "setup_editor/pages/Setp_Riff.h"
#include "widgets/i_Control.h"

// The controller assignment pages of the setup editor in the whole window: each tab opened by
// the mouse, one field of each kind of block changed, and the parameter messages checked at
// the simulated instrument.
class SetupAssignInTheWindow : public WindowFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        clickTab (AppBar::multiTab);
        ASSERT_TRUE (app.pumpUntil ([&] { return tab (AppBar::multiTab).isLit(); }));
        ASSERT_TRUE (waitUntilInputListens());
        auto& main = app.mainComp();
        main.openScreen (ScreenCode::setupEditor, { 0, 0, 1 });
        editor = main.screen<SetupEdit>();
        ASSERT_NE (editor, nullptr);
        ASSERT_TRUE (app.pumpUntil ([&] { return editor->isShowing(); }));
    }

    StsBut& pageTab (int pageId)
    {
        for (auto* t : editor->tabButtons)
            if (t->getButtonId() == pageId)
                return *t;
        ADD_FAILURE() << "no tab for page " << pageId;
        return *editor->tabButtons[0];
    }

    template <typename Page> Page* shownPage()
    {
        auto* page = dynamic_cast<Page*> (editor->getPage());
        return page != nullptr && page->isShowing() ? page : nullptr;
    }

    // Opens a tab and lets the instrument's answer (if any) settle.
    template <typename Page> Page& openTab (int pageId)
    {
        app.click (pageTab (pageId));
        EXPECT_TRUE (app.pumpUntil ([&] { return shownPage<Page>() != nullptr && editor->currentPageId == pageId; }));
        app.pumpFor (200);
        return *shownPage<Page>();
    }

    // Builds a page no tab offers, as the window's builder does for its id.
    template <typename Page> Page& buildDirectly (int pageId)
    {
        editor->buildPage (editor->currentZone, pageId);
        EXPECT_TRUE (app.pumpUntil ([&] { return shownPage<Page>() != nullptr; }));
        app.pumpFor (200);
        return *shownPage<Page>();
    }

    // The value a click on a short list gives: the next one, wrapping to the first.
    static int nextValue (const MarvolenCont& field)
    {
        return field.value >= field.binding.max ? field.binding.min : field.value + 1;
    }

    // The parameter message a field sends, as the seven controller messages on MIDI channel 1.
    static juce::StringArray parameterMessage (int sendMode, int part, int kind, int block, int field, int value)
    {
        auto cc = [] (int number, int v)
        { return juce::String::toHexString (0xb00000 | (number << 8) | v).toUpperCase(); };
        const int word = value + 8192;
        return { cc (0x6e, sendMode), cc (0x6f, part),      cc (0x70, kind),       cc (0x71, block),
                 cc (0x72, field),    cc (0x76, word >> 7), cc (0x77, word & 0x7f) };
    }

    juce::String zoneRequest (int zone)
    {
        return "F0074603" +
               juce::String::toHexString (app.engine().getPortHolder()->sysexDeviceId)
                   .paddedLeft ('0', 2)
                   .toUpperCase() +
               "0B00000002" + juce::String::toHexString (zone).paddedLeft ('0', 2).toUpperCase() + "00F7";
    }

    // Clicks a field and checks that exactly its parameter message followed, in order.
    void clickAndExpect (MarvolenCont& field, const juce::StringArray& expected)
    {
        const auto from = mark();
        app.click (field);
        ASSERT_TRUE (waitForAllSince (from, expected)) << field.label << ": " << sentSince (from).joinIntoString (" ");
        const auto sent = sentSince (from);
        const int at = sent.indexOf (expected[0]);
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ (sent[at + i], expected[i]) << field.label;
    }

    SetupEdit* editor = nullptr;
};

TEST_F (SetupAssignInTheWindow, EveryAssignmentTabShowsItsBlocksForTheCurrentZone)
{
    struct Case
    {
        int pageId;
        const char* tab;
        int blocks;
    };
    const Case cases[] = {
        { 2, "WHEEL", 3 }, { 3, "SLIDER", 5 }, { 13, "CC PEDAL", 1 },
        { 17, "KNOB", 5 }, { 4, "SWITCH", 9 }, { 8, "SW PEDAL", 4 },
    };
    if (editor->zoneButtons[1]->isVisible())
    {
        app.click (*editor->zoneButtons[1]);
        ASSERT_TRUE (app.pumpUntil ([&] { return editor->currentZone == 1; }));
    }
    const int zone = editor->currentZone;

    for (const auto& c : cases)
    {
        EXPECT_EQ (pageTab (c.pageId).getText(), c.tab);
        const auto from = mark();
        auto& page = openTab<BlockPage> (c.pageId);
        EXPECT_EQ (page.blocks.size(), c.blocks) << c.tab;
        for (auto* block : page.blocks)
            EXPECT_EQ (block->modeField().binding.address.part, zone) << c.tab << " " << block->title;
        EXPECT_TRUE (sentSince (from).contains (zoneRequest (zone))) << c.tab;
        EXPECT_TRUE (editor->commandButton (StsButId::close)->isShowing()) << c.tab << ": CLOSE stays above the page";
        app.screenshot ("setup assignments", juce::String (c.tab) + " of zone " + juce::String (zone + 1));
    }
}

TEST_F (SetupAssignInTheWindow, OneFieldOfEachBlockKindSendsItsParameter)
{
    const int zone = editor->currentZone;

    // A slider block's Mode: kind 2, the controller as block, field byte 14; the zone follows.
    auto& wheel = openTab<BlockPage> (2);
    auto& pitchUpMode = wheel.blocks[0]->modeField();
    auto expected = parameterMessage (5, zone, 2, 0, 14, nextValue (pitchUpMode));
    expected.add (zoneRequest (zone));
    clickAndExpect (pitchUpMode, expected);

    // A switch block's Mode: kind 3, field byte 17.
    auto& switches = openTab<BlockPage> (4);
    auto& switch1Mode = switches.blocks[4]->modeField();
    clickAndExpect (switch1Mode, parameterMessage (5, zone, 3, 8, 17, nextValue (switch1Mode)));

    // A key trigger block's Type.
    auto& keys = buildDirectly<Setp_KeyTrig> (12);
    auto& key1Type = *keys.blocks[0]->controls[1];
    clickAndExpect (key1Type, parameterMessage (5, zone, 3, 18, 6, nextValue (key1Type)));
    app.screenshot ("setup assignments", "key triggers (no tab), built directly");

    // A ribbon section's Spring: a common byte, send mode 4, always part 0.
    auto& ribbon = buildDirectly<Setp_Ribbon> (18);
    auto& spring = *ribbon.blocks[0]->controls[1];
    clickAndExpect (spring, parameterMessage (4, 0, 1, 0, 1, nextValue (spring)));
    app.screenshot ("setup assignments", "ribbon (no tab), built directly");

    // The riff's Active: kind 6, part 0 whatever the zone.
    auto& riff = buildDirectly<Setp_Riff> (5);
    auto& active = riff.field (Setp_Riff::active);
    const int activeValue = nextValue (active);
    clickAndExpect (active, parameterMessage (5, 0, 6, 0, 0, activeValue));
    EXPECT_EQ (riff.field (Setp_Riff::loop).isVisible(), activeValue != 0);
    if (activeValue == 0)
    {
        app.pumpFor (600); // a second press this soon would be a double click, asking for value entry
        app.click (active);
    }
    ASSERT_TRUE (app.pumpUntil ([&] { return riff.field (Setp_Riff::loop).isVisible(); }));
    app.screenshot ("setup assignments", "riff (no tab), built directly, active");
}

TEST_F (SetupAssignInTheWindow, ALongFieldOfABlockOpensValueEntryOnThatField)
{
    auto& knobs = openTab<BlockPage> (17);
    auto& knob1 = *knobs.blocks[0];
    if (knob1.mode != 0)
    {
        app.click (knob1.modeField());
        ASSERT_TRUE (app.pumpUntil ([&] { return knob1.mode == 0; }));
    }
    auto& scale = *knob1.controls[2];
    ASSERT_TRUE (scale.isShowing());
    app.click (scale);
    auto& main = app.mainComp();
    ASSERT_TRUE (
        app.pumpUntil ([&] { return main.screen<i_Control>() != nullptr && main.screen<i_Control>()->isShowing(); }));
    EXPECT_EQ (main.screen<i_Control>()->target.getComponent(), &scale);
    EXPECT_EQ (knobs.entryBlock(), 0);
    EXPECT_EQ (knobs.entryField(), 2);
    app.screenshot ("setup assignments", "value entry for Knob 1's Scale");
}
