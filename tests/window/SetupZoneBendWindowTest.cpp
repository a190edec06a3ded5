// The zone page's pitch bend ranges in the whole window: the instrument takes each change, and
// the zone record that the editor keeps (and writes back to the instrument) stays as it was,
// since the bend ranges are not among the zone values the editor stores.
#include "SetupEditorFlow.h"

#include "model/BankClasses.h"
#include "setup_editor/ParamChangeText.h"
#include "setup_editor/pages/Setp_Zone.h"
#include "widgets/MarvolenCont.h"
#include "widgets/i_Control.h"

namespace
{
    class SetupZoneBend : public SetupEditorFlow
    {
    protected:
        void SetUp() override { ASSERT_NO_FATAL_FAILURE (openOnTheFirstSetup()); }

        i_Control* entry() { return app.mainComp().screen<i_Control>(); }

        Bytes zoneBytes (int zone)
        {
            return bytesOfBlock (app.engine().qor.setupEditBuffer->zones[zone]->getZoneData());
        }
    };
} // namespace

TEST_F (SetupZoneBend, BendRangesReachTheInstrumentButLeaveTheStoredZoneAlone)
{
    auto* zonePage = dynamic_cast<Setp_Zone*> (editor()->getPage());
    ASSERT_NE (zonePage, nullptr);

    struct Case
    {
        int zone;
        Setp_Zone::Row row;
        int field;
    };
    for (const auto c : { Case{ 0, Setp_Zone::pitchBendUp, 3 }, Case{ 0, Setp_Zone::pitchBendDown, 34 },
                          Case{ 1, Setp_Zone::pitchBendUp, 3 }, Case{ 1, Setp_Zone::pitchBendDown, 34 } })
    {
        SCOPED_TRACE (juce::String (c.zone) + " " + juce::String (c.field));
        if (zonePage->zone != c.zone)
        {
            app.click (*editor()->zoneButtons[c.zone]);
            ASSERT_TRUE (app.pumpUntil ([&] { return zonePage->zone == c.zone; }));
            ASSERT_TRUE (waitUntilRead());
        }
        auto& control = *zonePage->controls[c.row];
        ASSERT_TRUE (control.isShowing()) << "the zone plays, so its bend ranges show";
        const auto before = zoneBytes (c.zone);
        const int valueBefore = control.value;

        const auto from = mark();
        // A click on the box asks for value entry; the player types the range on its keypad.
        app.click (control);
        ASSERT_TRUE (app.pumpUntil ([&] { return entry() != nullptr && entry()->isShowing(); }));
        for (const auto* key : { valueBefore == 7 ? "9" : "7", "ENTER" })
        {
            StsBut* button = nullptr;
            for (auto* b : entry()->keypad)
                if (b->getText() == key)
                    button = b;
            ASSERT_NE (button, nullptr) << key;
            app.click (*button);
        }
        if (entry()->isShowing())
        {
            // A press on the veil beside the column closes the panel.
            app.clickAt (*entry(), { 100, 300 });
            ASSERT_TRUE (app.pumpUntil ([&] { return !entry()->isShowing(); }));
        }
        ASSERT_NE (control.value, valueBefore) << "the entry set the range";
        ASSERT_TRUE (waitForAllSince (from, paramChangeMessages ({ 5, c.zone, 0, 0, c.field }, control.value)));
        EXPECT_EQ (zoneBytes (c.zone), before);
    }
    app.screenshot ("setup zone bend", "ZONE, zone 2 with both bend ranges moved");
}
