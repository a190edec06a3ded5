// The two program editor windows: the words they queue, what they ask of the instrument and
// when, IMPORT LAYER's menu, and the organ editor's drawbars taken from the parameter table.
#include "ProgramEditorFixture.h"
#include "support/ScreenReports.h"
#include "widgets/WindowSession.h"

namespace
{
    // A program table block (no named controllers) after `layers` layers, with entries of
    // { value, controller }.
    juce::MemoryBlock organProgram (const std::vector<std::pair<int, int>>& entries)
    {
        // Room for the empty named list (4), the head with the count (4) and four bytes for each
        // entry.
        juce::MemoryBlock program ((size_t) (ProgramLayout::vptStart (0) + 8 + 4 * entries.size()), true);
        program[60] = 0;
        program[157] = 'x';
        const auto table = (size_t) ProgramLayout::vptStart (0) + 4; // an empty named list is 4 bytes
        program[table + 3] = (char) entries.size();
        for (size_t i = 0; i < entries.size(); ++i)
        {
            // Bytes 0 and 1 of the entry, its subsystem and id, stay 0. Only the value and the
            // controller matter here.
            program[table + 4 + 4 * i + 2] = (char) entries[i].first;
            program[table + 4 + 4 * i + 3] = (char) entries[i].second;
        }
        return program;
    }
} // namespace

class ProgramEditorWindows : public ProgramEditorFixture
{
protected:
    // Handed to the windows that the tests create. As a fixture member it outlives them.
    ScreenHistory screens;
    std::vector<int> menuItems;
    // The item number that the next menu returns, counted from 1. 0 stands for a menu closed
    // without a choice.
    int answer = 0;

    // Replaces the menu with a function that records the offered items and returns at once, so no
    // popup opens. It reads answer when the menu runs, so a test can change it after this call.
    void answerMenus()
    {
        engine().valueMenuRunner = [this] (const juce::PopupMenu& menu)
        {
            // Cleared for each menu, so menuItems holds only the items of the latest one.
            menuItems.clear();
            for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
                menuItems.push_back (it.getItem().itemID - MidiCntrState::valueMenuIdOffset);
            // 0 is passed on without the offset, because that is how a dismissed popup reports
            // itself.
            return answer == 0 ? 0 : answer + MidiCntrState::valueMenuIdOffset;
        };
    }
};

TEST_F (ProgramEditorWindows, ButtonsQueueOneWordEachWithTheChannelAndProgram)
{
    ProgramEdit window (&engine(), screens);
    load (4, programBytes (3));
    // Row 11 of a channel's 16 holds its program number, so channel 4 has it in row 75.
    engine().controlMap.setValue (4 * 16 + 11, 42);
    window.open (4, contentArea());
    ScreenReports reports (window);
    struct Case
    {
        int buttonId, kind;
    };
    const Case cases[] = { { StsButId::close, 13 }, { StsButId::info, 16 }, { StsButId::write, 20 } };
    for (const auto& c : cases)
    {
        window.stsbutClicked (nullptr, c.buttonId);
        const auto words = reports.take();
        ASSERT_EQ (words.size(), 1);
        // The kind stands from bit 48, the row within the channel (11) from bit 20, the channel
        // from bit 16 and the program number below. For channel 4 and program 42 the low part is
        // 0xB4002A.
        EXPECT_EQ (words[0], ((uint64_t) c.kind << 48) + (11ull << 20) + (4ull << 16) + 42u);
    }
    // A program row of 0 must still give program number 1.
    engine().controlMap.setValue (4 * 16 + 11, 0);
    EXPECT_EQ (window.programNumber(), 1);
}

TEST_F (ProgramEditorWindows, ImportLayerOffersTheProgramsLayersUpToThirtyTwo)
{
    ProgramEdit window (&engine(), screens);
    ScreenReports reports (window);
    answerMenus();
    struct Case
    {
        int layers, offered;
    };
    // programBytes() writes the count as given but holds at most 32 layers, so 40 claims more
    // layers than exist and -1 is stored as 0xFF. The menu must stop at 32 and offer nothing for
    // the negative count.
    const Case cases[] = { { 3, 3 }, { 32, 32 }, { 40, 32 }, { 0, 0 }, { -1, 0 } };
    for (const auto& c : cases)
    {
        load (0, programBytes (c.layers));
        window.open (0, contentArea());
        answer = 0;
        window.stsbutClicked (nullptr, StsButId::edit);
        ASSERT_EQ ((int) menuItems.size(), c.offered) << c.layers;
        if (c.offered > 0)
        {
            // The items are numbered from 1, so the last number equals the number offered.
            EXPECT_EQ (menuItems.back(), c.offered);
        }
    }

    load (0, programBytes (3));
    // Discards what the loop above may have queued, so the next take() sees only the word of this
    // choice.
    reports.take();
    answer = 3;
    window.stsbutClicked (nullptr, StsButId::edit);
    const auto words = reports.take();
    ASSERT_EQ (words.size(), 1);
    EXPECT_EQ (ControlEvent::kind (words[0]), 22);
    EXPECT_EQ (ControlEvent::item (words[0]), 2) << "the third layer, counted from 0";
}

TEST_F (ProgramEditorWindows, ValueEntryPassesTheRequestingControlOrNothing)
{
    ProgramEdit window (&engine(), screens);
    load (0, programBytes (2));
    window.open (0, contentArea());
    ScreenReports reports (window);

    // The request starts at a control on a page, and the window has to pass on both the word and
    // the control that asked.
    auto& gain = *window.commonPage.controls[ProgComm_CommonCont::outGain];
    gain.postValueEntryRequest (gain.binding.address.subIndex, 122 * 16);
    settle();
    const auto words = reports.take();
    ASSERT_EQ (words.size(), 1);
    EXPECT_EQ (ControlEvent::kind (words[0]), 19);
    EXPECT_EQ (reports.lastControl, &gain);

    // The same path from a control one level deeper, inside a row of the layer list.
    auto& level = *window.layerList.rows[1]->level;
    level.postValueEntryRequest (level.binding.address.subIndex, 0);
    settle();
    EXPECT_EQ (reports.take().size(), 1);
    EXPECT_EQ (reports.lastControl, &level);

    // A page that names no control of its own: nothing goes to the main window.
    window.commonPage.entryIndex = 99;
    // The word is queued by hand, and 99 is not the index of a control on this page. The window
    // must drop the word and still empty the page's queue, or it would come up again with the next
    // message.
    window.commonPage.events.add (ControlEvent::make (19, 55, 122, 0, 0));
    window.commonPage.sendChangeMessage();
    settle();
    EXPECT_TRUE (reports.take().isEmpty());
    EXPECT_TRUE (window.commonPage.events.isEmpty());
}

TEST_F (ProgramEditorWindows, LayerRepliesReloadWithoutAskingAgain)
{
    ProgramEdit window (&engine(), screens);
    load (3, programBytes (2));
    zerva.setSilent (true); // its own layers would race the one this test sends
    window.open (3, contentArea());
    // Opening the window asks for the program exactly once. Waiting for that request first makes
    // the count below meaningful.
    ASSERT_TRUE (pumpUntil ([&] { return zerva.programRequestsFor (3) == 1; }, 2000));
    const int asked = 1;

    // A layer arriving for the channel (a copy, an answer) shows at once.
    auto layer = engine().qor.editBuffers[3]->getLayerData (1);
    // Byte 208 is the layer's level, a signed byte.
    layer[208] = (char) -5;
    engine().qor.editBuffers[3]->setLayerData (layer, 1);
    ASSERT_TRUE (pumpUntil ([&] { return window.layerList.rows[1]->level->value == -5; }, 2000));
    // The reload after a layer's arrival must not send a new request, as each answer would then
    // lead to the next question.
    EXPECT_EQ (zerva.programRequestsFor (3), asked);
}

TEST_F (ProgramEditorWindows, OrganEditorReadsEveryTableEntryForItsDrawbars)
{
    // Controllers 12, 22, 12, 0 with 40, 200, 90, 70, then 13 with 50 as the last entry.
    load (5, organProgram ({ { 40, 12 }, { 200, 22 }, { 90, 12 }, { 70, 0 }, { 50, 13 } }));
    ProgramVuxEdit organ (&engine(), screens);
    organ.open (5, contentArea());
    ASSERT_TRUE (organ.isVisible());
    // The first entry of a controller wins: drawbar 0 takes 40 from controller 12 and not the
    // later 90. Drawbar 1 takes 50 from controller 13, the last entry, and drawbar 2 takes 200
    // from controller 22, limited to 127. Drawbars without an entry read 0.
    const int expected[] = { 40, 50, 127, 0, 0, 0, 0, 0, 0 };
    for (int k = 0; k < B3drawers::drawbarCount; ++k)
    {
        EXPECT_EQ (organ.drawbars.drawbars[k]->getValue(), expected[k]) << k;
        // The item is the control map row of the controller: 256 + 5 * 128 for channel 5, plus the
        // controller number. Drawbar 0 with controller 12 has row 908.
        EXPECT_EQ (organ.drawbars.drawbars[k]->getItem(), 256 + 640 + B3drawers::controllers[(size_t) k]);
        EXPECT_EQ (engine().controlMap.value (organ.drawbars.rowOf (k)), expected[k]);
    }
    // The table's controllers in their order: the repeated 12 is kept and controller 0 is left
    // out.
    EXPECT_EQ (organ.drawbars.vptControllers, (juce::Array<int>{ 12, 22, 12, 13 }));

    ProgramEdit plain (&engine(), screens);
    plain.open (5, contentArea());
    EXPECT_FALSE (plain.isVisible()) << "an organ program opens in the organ editor only";
}

TEST_F (ProgramEditorWindows, DrawbarsFollowOnlyTheirOwnChannelsRows)
{
    ProgramVuxEdit organ (&engine(), screens);
    // The drawbars work without the window being opened. They only need their channel.
    organ.drawbars.setChannel (4);
    organ.drawbars.parameterChanged (ControlMap::controllerRow (4, 12), 77);
    // Controller 13 belongs to drawbar 1, but this row is channel 0's, so the 66 must not show on
    // a drawbar set to channel 4.
    organ.drawbars.parameterChanged (ControlMap::controllerRow (0, 13), 66);
    organ.drawbars.parameterChanged (ControlMap::controllerRow (4, 71), 55);
    EXPECT_EQ (organ.drawbars.drawbars[0]->getValue(), 77);
    for (int k = 1; k < B3drawers::drawbarCount; ++k)
        EXPECT_NE (organ.drawbars.drawbars[k]->getValue(), 66);
}
