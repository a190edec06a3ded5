// A ribbon edit made while the instrument still owes the ribbon page the answer to a request
// made before it: on a loaded machine the player's click often lands there. The late answer,
// the first zone's reply that follows it and a re-read asked for after the edit all show the
// player's value, never the one from before the edit.
#include "SetupEditorFlow.h"

#include "setup_editor/SetupPage.h"
#include "setup_editor/pages/Setp_Ribbon.h"

namespace
{
    const juce::String headerRequest = "F0074603000B000000000000F7";
    const juce::String firstZoneRequest = "F0074603000B000000020000F7";
    constexpr size_t parameterMessageLength = 7; // controllers 110-114, 118 and 119

    struct RibbonEdit
    {
        const char* name;
        int block; // -1: the page's Number of Sections
        int field;
    };
    const RibbonEdit ribbonEdits[] = {
        { "SpringOfSector1", 0, 1 },
        { "ConfigurationOfSector1", 0, 0 },
        { "NumberOfSections", -1, 0 },
    };
} // namespace

class RibbonEditInTheWindow : public SetupEditorFlow,
                              public ::testing::WithParamInterface<RibbonEdit>
{
protected:
    Setp_Ribbon* ribbon()
    {
        auto* page = dynamic_cast<Setp_Ribbon*> (editor()->getPage());
        return page != nullptr && page->isShowing() ? page : nullptr;
    }

    MarvolenCont& editedField()
    {
        auto& page = *ribbon();
        const auto& edit = GetParam();
        return edit.block < 0 ? page.sections : *page.blocks[edit.block]->controls[edit.field];
    }

    // Zone 1's button: the page shows the buffer again and asks for the setup's header.
    void clickFirstZone() { app.click (*editor()->zoneButtons[0]); }

    void expectShown (int value, const char* when)
    {
        EXPECT_EQ (editedField().value, value) << when;
        if (GetParam().block < 0)
        {
            EXPECT_EQ (ribbon()->blocks[2]->isVisible(), value != 0) << when;
        }
    }
};

TEST_P (RibbonEditInTheWindow, ShowsThePlayersValueThroughEveryLaterReply)
{
    ASSERT_NO_FATAL_FAILURE (openOnTheFirstSetup());
    // No tab offers the ribbon page: it is built as the editor's builder builds it.
    editor()->buildPage (editor()->currentZone, SetupPageId::ribbon);
    ASSERT_TRUE (app.pumpUntil ([&] { return ribbon() != nullptr; }));
    settle();

    auto& field = editedField();
    ASSERT_TRUE (field.isShowing());
    const int before = field.value;
    const int after = before >= field.binding.max ? field.binding.min : before + 1;

    // The instrument owes the page its header when the player clicks the field.
    app.instrument().holdReplies (true);
    const auto asked = mark();
    clickFirstZone();
    ASSERT_TRUE (waitForAllSince (asked, { headerRequest }));
    const auto edited = mark();
    app.click (field);
    ASSERT_EQ (field.value, after);
    ASSERT_TRUE (app.pumpUntil ([&] { return mark() >= edited + parameterMessageLength; }));

    app.instrument().holdReplies (false);
    // The page asks for the first zone once it has taken the header in.
    ASSERT_TRUE (waitForAllSince (edited, { firstZoneRequest }));
    expectShown (after, "the header asked for before the edit");
    settle();
    expectShown (after, "the first zone's reply after that header");
    app.screenshot ("ribbon edits", juce::String (GetParam().name) + ", after a late reply");

    const auto reread = mark();
    clickFirstZone();
    ASSERT_TRUE (waitForAllSince (reread, { headerRequest, firstZoneRequest }));
    settle();
    expectShown (after, "a re-read asked for after the edit");
    app.screenshot ("ribbon edits", juce::String (GetParam().name) + ", read again");
}

INSTANTIATE_TEST_SUITE_P (Fields, RibbonEditInTheWindow, ::testing::ValuesIn (ribbonEdits),
                          [] (const ::testing::TestParamInfo<RibbonEdit>& edit) { return edit.param.name; });
