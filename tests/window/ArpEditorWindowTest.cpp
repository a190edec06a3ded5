#include "WindowFlow.h"
#include "format/ArpRecord.h"
#include "program_editor/ProgramEdit.h"

// The arpeggiator editor in the whole window: opened by a program editor's ARP, filled from
// the simulated instrument's arpeggiator, a preset chosen from the list, a step dragged.
class ArpEditorInTheWindow : public WindowFlow
{
protected:
    static constexpr int channel = 2; // the third MIDI channel

    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
    }

    // The instrument's record for the channel with one setting changed.
    void instrumentHolds (int byte, int value)
    {
        auto record = app.instrument().arpRecord (channel);
        record[(size_t) (ArpRecord::headerSize + byte)] = (uint8_t) value;
        app.instrument().setArpRecord (channel, record);
    }

    // The editor of the channel's program with its arpeggiator page open.
    Edit_Arp& openArp()
    {
        auto& main = app.mainComp();
        EXPECT_FALSE (ProgramEditorBase::isOrganProgram (app.engine(), channel));
        main.openScreen (ScreenCode::programEditor, { 0, channel });
        editor = main.screen<ProgramEdit>();
        EXPECT_TRUE (app.pumpUntil ([&] { return editor->isShowing(); }));
        app.click (*button ("ARP"));
        EXPECT_TRUE (app.pumpUntil ([&] { return editor->arpPage != nullptr && editor->arpPage->isShowing(); }));
        return *editor->arpPage;
    }

    int value (Edit_Arp& page, int control) { return page.panel.control (control).value; }

    ProgramEdit* editor = nullptr;
};

TEST_F (ArpEditorInTheWindow, ArpShowsTheInstrumentsArpeggiatorInEachMode)
{
    namespace B = ArpRecord::Byte;
    instrumentHolds (B::beats, 24);
    instrumentHolds (B::keyZoneLow, 48);
    auto& page = openArp();
    EXPECT_EQ (page.getBounds(), editor->getLocalBounds()) << "the page covers the whole editor";
    ASSERT_TRUE (app.pumpUntil ([&] { return value (page, ArpControl::beats) == 24; }));
    EXPECT_EQ (value (page, ArpControl::keyZoneLow), 48);
    EXPECT_EQ (value (page, ArpControl::mode), 0);
    EXPECT_TRUE (page.panel.control (ArpControl::latch).isShowing());
    app.screenshot ("arp editor", "Classic, as the instrument holds it");

    // A press on the panel's own surface asks again: the instrument now holds Off.
    instrumentHolds (B::mode, 0xFF);
    app.clickAt (page.panel, { 500, 400 });
    ASSERT_TRUE (app.pumpUntil ([&] { return value (page, ArpControl::mode) == -1; }));
    EXPECT_FALSE (page.panel.control (ArpControl::latch).isVisible());
    app.screenshot ("arp editor", "Off");

    // CLOSE ends the page.
    app.click (page.panel.closeButton);
    EXPECT_TRUE (app.pumpUntil ([&] { return editor->arpPage == nullptr; }));
}

TEST_F (ArpEditorInTheWindow, APresetGoesToTheInstrumentAndThePageShowsIt)
{
    auto& page = openArp();
    app.click (page.panel.presetBox);
    ASSERT_TRUE (app.pumpUntil ([&] { return page.getChooser() != nullptr && page.getChooser()->isShowing(); }));
    auto& list = page.getChooser()->grid;
    app.screenshot ("arp editor", "the preset chooser");

    const int row = list.getPresetIds().indexOf (12);
    ASSERT_GE (row, 0) << "the factory bank holds preset 12";
    ASSERT_LT (row, ArpPGrid::visibleRows);
    const auto from = mark();
    app.clickAt (list, { 120, row * Edit_Arp::listRowHeight + 17 });
    EXPECT_TRUE (waitForAllSince (
        from, { "B26E01", "B26F00", "B2700A", "B27100", "B27202", "B27640", "B2770C", "F00746030002000002060000F7" }));
    EXPECT_TRUE (sentSince (from).joinIntoString (" ").contains (
        "B26E01 B26F00 B2700A B27100 B27202 B27640 B2770C F00746030002000002060000F7"))
        << "the preset with control 22's address, then the request";

    // The instrument loads the preset, a step sequence of 20 steps, and the page follows.
    ASSERT_TRUE (app.pumpUntil ([&] { return page.panel.sequencer.getNumSteps() == 20; }));
    EXPECT_EQ (page.panel.presetBox.value, 12);
    EXPECT_EQ (value (page, ArpControl::numberSteps), 20);
    app.clickAt (*page.getChooser(), { 20, 20 });
    ASSERT_TRUE (app.pumpUntil ([&] { return page.getChooser() == nullptr; }));
    EXPECT_TRUE (page.panel.sequencer.isShowing());
    EXPECT_TRUE (page.panel.scrollBar.isShowing());
    app.screenshot ("arp editor", "Step, preset 12's 20 steps");

    // The bar's right arrow moves the view one step on.
    auto& bar = page.panel.scrollBar;
    app.clickAt (bar, { bar.getWidth() - 6, bar.getHeight() / 2 });
    EXPECT_TRUE (app.pumpUntil ([&] { return page.panel.sequencer.getFirstVisibleStep() == 1; }));
}

TEST_F (ArpEditorInTheWindow, AStepDragSendsTheStepAndTheInstrumentKeepsIt)
{
    namespace B = ArpRecord::Byte;
    app.instrument().setArpRecord (channel, SimulatedZerva::arpPresetRecord (12));
    auto& page = openArp();
    auto& seq = page.panel.sequencer;
    ASSERT_TRUE (app.pumpUntil ([&] { return seq.isShowing() && seq.getNumSteps() == 20; }));

    // The Velocity row unfolds on a press on it.
    app.clickAt (seq.velocityRow, { 20, 10 });
    ASSERT_TRUE (app.pumpUntil ([&] { return !seq.velocityRow.folded; }));
    app.screenshot ("arp editor", "Step, the Velocity row unfolded");

    // Step 2 dragged up by 43 pixels: 20 more (about 2.15 pixels a unit).
    const int before = seq.velocityRow.stepValue (2);
    const auto from = mark();
    app.drag (seq.velocityRow, { 2 * 54 + 27, 200 }, { 2 * 54 + 27, 157 });
    const int after = seq.velocityRow.stepValue (2);
    EXPECT_EQ (after, before + 20);
    const auto wire = (after + 8192);
    const auto hex = [] (int b) { return juce::String::toHexString (b).paddedLeft ('0', 2).toUpperCase(); };
    EXPECT_TRUE (waitForAllSince (from, { "B26E01", "B26F00", "B27006", "B27102", "B27223",
                                          "B276" + hex ((wire >> 7) & 127), "B277" + hex (wire & 127) }));
    EXPECT_TRUE (app.pumpUntil (
        [&]
        {
            const auto now = app.instrument().arpRecord (channel);
            return (int8_t) now[(size_t) (ArpRecord::headerSize + ArpRecord::velocityOffset (20, 2))] == after;
        }));
    app.screenshot ("arp editor", "Step, step 3's velocity dragged");
}
