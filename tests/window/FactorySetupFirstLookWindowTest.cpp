/*
 * Drives the running window from program mode into the setup editor, then compares what the
 * controls show with the engine's setup edit buffer. The fixture does the navigation and gives the
 * test two views of the same data: the page now open, cast to its type, and the zone behind it.
 * The test walks five zones on the zone page first, then switches to the mix page and checks four
 * strips against the first four zones.
 */
#include "SetupEditorFlow.h"

#include "setup_editor/pages/Setp_Mix.h"
#include "setup_editor/pages/Setp_Zone.h"

// What a player sees first in the setup editor: the first factory setup, opened with MULTI and
// EDIT, reads as a playable setup, and every field shows the zone's bytes as they are, not a
// value pushed into the field's range.
class FactorySetupFirstLook : public SetupEditorFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        clickTab (AppBar::multiTab);
        ASSERT_TRUE (waitUntilInputListens());
        ASSERT_TRUE (app.pumpUntil ([&] { return button ("EDIT") != nullptr; }));
        app.click (*button ("EDIT"));
        ASSERT_TRUE (app.pumpUntil ([&] { return editor() != nullptr && editor()->isShowing(); }));
        settle();
    }

    subObjZone& zoneInBuffer (int z) { return *app.engine().qor.setupEditBuffer->zones[z]; }

    template <typename Page> Page& page()
    {
        // The cast sees only the page open at the moment of the call, so switch tabs and settle
        // before asking for another type.
        auto* p = dynamic_cast<Page*> (editor()->getPage());
        EXPECT_NE (p, nullptr);
        return *p;
    }
};

TEST_F (FactorySetupFirstLook, ZonesPlayAndEveryZoneFieldShowsItsBytes)
{
    ASSERT_EQ (app.instrument().currentSetup(), 1);
    ASSERT_TRUE (app.engine().qor.setupBank->setupName (1).contains ("Stage Split"));
    auto& zonePage = page<Setp_Zone>();
    for (int z = 0; z < 5; ++z)
    {
        SCOPED_TRACE ("zone " + juce::String (z + 1));
        // The editor must open on the first zone: it is checked without a click, so the zone
        // assertion below also proves the opening state.
        if (z > 0)
        {
            app.click (*editor()->zoneButtons[z]);
            settle();
        }
        ASSERT_EQ (zonePage.zone, z);
        EXPECT_TRUE (zonePage.active) << "the zone plays";
        EXPECT_TRUE (zonePage.controls[Setp_Zone::transpose]->isShowing());
        for (int row = 0; row < Setp_Zone::rowCount; ++row)
        {
            const auto& control = *zonePage.controls[row];
            // Each control's own binding says which zone parameter to read, so the rows need no
            // table of expected values here.
            EXPECT_EQ (control.value, zoneInBuffer (z).getZoneParam (control.binding.address.subIndex))
                << control.label << ": the field's own value, not one pushed into its range";
        }
        const int transpose = zonePage.controls[Setp_Zone::transpose]->value;
        // Whole octaves only, up to two either way: -24, -12, 0, 12 and 24 pass, while 7 fails
        // because 7 % 12 is 7.
        EXPECT_TRUE (transpose >= -24 && transpose <= 24 && transpose % 12 == 0) << transpose << " ST";
        EXPECT_EQ (zonePage.controls[Setp_Zone::velocityHigh]->value, 127) << "every velocity plays";
        if (z < 2)
            app.screenshot ("setup editor", "Zerva Stage Split, ZONE " + juce::String (z + 1) + " as it opens");
    }

    for (auto* tab : editor()->tabButtons)
        if (tab->getButtonId() == SetupPageId::mix)
            app.click (*tab);
    settle();
    auto& mix = page<Setp_Mix>();
    for (int r = 0; r < 4; ++r)
    {
        SCOPED_TRACE ("strip " + juce::String (r + 1));
        EXPECT_EQ (mix.statusControls[r]->value, 2);
        EXPECT_TRUE (mix.transposeControls[r]->isShowing());
        // The parameter index is fixed here instead of taken from the control's binding, so a
        // strip bound to another parameter or zone fails wherever the values differ.
        EXPECT_EQ (mix.transposeControls[r]->value, zoneInBuffer (r).getZoneParam (21));
        EXPECT_LE (std::abs (mix.transposeControls[r]->value), 24);
        EXPECT_EQ (mix.volumeControls[r]->value, zoneInBuffer (r).getZoneParam (26));
    }
    app.screenshot ("setup editor", "Zerva Stage Split, MIX as it opens");
}
