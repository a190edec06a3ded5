// The program window in the real window against the simulated instrument: opened with
// PARAMETERS, its quick-edit controls reach the instrument and follow it, and program changes on
// the instrument reload it once per burst.
#include "ProgramEditorFlow.h"

#include "selectors/PrgSelClass.h"
#include "support/TestPrograms.h"

class ProgramWindowOnTheInstrument : public ProgramEditorFlow
{
protected:
    static constexpr int channel = 2;

    // A program of the window's channel in an empty slot of the program's bank.
    int install (int id, int category, bool organ, std::vector<TestPrograms::TableRow> table,
                 std::vector<TestPrograms::NamedEntry> named = {})
    {
        const auto record =
            TestPrograms::make ({ { 30, category }, { 157, organ ? 'x' : 0 } }, named, TestPrograms::padded (table));
        app.engine().qor.programBank->store.replaceObject (id, record);
        return id;
    }

    // As the player opens the window: the channel chosen on the mixer band, the program typed on
    // the selector's keypad, then PARAMETERS.
    PrgSelClass& openWith (int program)
    {
        chooseChannel (channel);
        typeProgram (channel, program);
        pressParameters();
        PrgSelClass* window = nullptr;
        EXPECT_TRUE (app.pumpUntil (
            [&]
            {
                window = app.mainComp().screen<PrgSelClass>();
                return window != nullptr && window->isShowing() && window->program == program;
            }));
        if (window == nullptr)
            throw std::runtime_error ("no program window");
        return *window;
    }

    void pressParameters()
    {
        auto* parameters = app.mainComp().screen<iPrgSelClass>()->actionButton (iPrgSelClass::parametersAction);
        ASSERT_TRUE (parameters != nullptr && parameters->isShowing());
        app.click (*parameters);
    }

    StsCont& control (int i) { return *app.mainComp().screen<PrgSelClass>()->quickControls[i]; }
};

TEST_F (ProgramWindowOnTheInstrument, AKnobSendsItsRowAndFollowsTheInstrumentsController)
{
    auto& window = openWith (
        install (4020, 2, false, { { 1, 1, 0, 74 }, { 1, 2, 0, 64 }, { 2, 3, 0, 91 } }, { { 1, 0, "Brightness" } }));
    const auto& main = app.mainComp();
    EXPECT_EQ (window.getBounds(), juce::Rectangle<int> (16, 126, main.getWidth() - 32, MainComp::footerTop - 126));
    EXPECT_EQ (app.windowSession().screens.current, 122);
    app.screenshot ("program window", "an ordinary program with three controllers");

    // The knob of controller 74, dragged up: the instrument hears the controller.
    auto& knob = control (7);
    app.drag (knob, { 37, 40 }, { 37, 10 });
    const int row = ControlMap::controllerRow (channel, 74);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.engine().controlMap.value (row) > 0; }));
    EXPECT_TRUE (app.pumpUntil ([&] { return app.instrument().controllerValue (channel, 74) == knob.getValue(); }));
    EXPECT_EQ (knob.getValue(), app.engine().controlMap.value (row));

    // The level slider reaches the instrument's strip as a parameter change.
    auto& level = control (0);
    app.drag (level, { 20, 90 }, { 20, 40 });
    const int levelRow = ControlMap::stripRow (channel, StripPosition::level);
    EXPECT_TRUE (app.pumpUntil (
        [&] {
            return app.instrument().stripValue (channel, StripPosition::level) ==
                   app.engine().controlMap.value (levelRow);
        }));
    EXPECT_EQ (level.getValue(), app.engine().controlMap.value (levelRow));

    // The player turns the controller on the instrument: the knob follows.
    app.instrument().playController (channel, 74, 99);
    EXPECT_TRUE (app.pumpUntil ([&] { return knob.getValue() == 99; }));

    // The pointer over the knob names the program's parameter on its controller.
    app.moveMouse (knob, { 30, 30 });
    EXPECT_TRUE (app.pumpUntil ([&] { return window.hoverLabel.text == "Brightness"; }));
    app.screenshot ("program window", "hovered: the caption names the controller");
}

TEST_F (ProgramWindowOnTheInstrument, ADrawbarSendsItsControllerAndFollowsTheInstrument)
{
    auto& window = openWith (install (4021, 4, true, { { 1, 1, 0, 74 }, { 1, 2, 0, 12 } }));
    ASSERT_EQ (window.panelKind, PrgSelClass::organPanelKind);
    EXPECT_EQ (window.programDisplay.text4, "Vux");

    auto& drawbar = control (7); // 16'
    app.drag (drawbar, { 17, 120 }, { 17, 60 });
    const int row = ControlMap::controllerRow (channel, 12);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.engine().controlMap.value (row) > 0; }));
    EXPECT_TRUE (app.pumpUntil ([&] { return app.instrument().controllerValue (channel, 12) == drawbar.getValue(); }));

    app.instrument().playController (channel, 12, 100);
    EXPECT_TRUE (app.pumpUntil ([&] { return drawbar.getValue() == 100; }));
    app.instrument().playController (channel, 81, 127);
    EXPECT_TRUE (app.pumpUntil ([&] { return control (17).getValue() == 127; })) << "the chorus switch";
    app.pumpFor (100);
    app.screenshot ("program window", "an organ program: drawbars and switches");
}

TEST_F (ProgramWindowOnTheInstrument, ProgramChangesOnTheInstrumentReloadTheWindowOncePerBurst)
{
    auto& window = openWith (install (4022, 1, false, {}));
    const int burst[] = { 5, 6, 7 };
    for (const int program : burst)
        app.instrument().playProgramChange (channel, program);
    // The burst is one when the message thread next drains, however slow the input's thread.
    ASSERT_TRUE (app.instrument().waitUntilHeard());

    bool sawEarlier = false;
    EXPECT_TRUE (app.pumpUntil (
        [&]
        {
            sawEarlier = sawEarlier || window.program == burst[0] || window.program == burst[1];
            return window.program == burst[2];
        }));
    EXPECT_FALSE (sawEarlier) << "only the last program of the burst is loaded";
    EXPECT_EQ (window.programDisplay.number, burst[2]);

    // A press on the display puts the window out of sight until the next opening.
    app.click (window.programDisplay);
    EXPECT_TRUE (app.pumpUntil ([&] { return !window.isVisible(); }));
    EXPECT_TRUE (app.mainComp().isOpen (ScreenCode::programWindow));
    pressParameters();
    EXPECT_TRUE (app.pumpUntil ([&] { return window.isShowing() && window.program == burst[2]; }));
}

TEST_F (ProgramWindowOnTheInstrument, AFullPanelAndAWideWindow)
{
    std::vector<TestPrograms::TableRow> table;
    for (int c = 33; c < 90; ++c)
        table.push_back ({ 1 + c % 4, c, c, c });
    const int full = install (4023, 7, false, table);
    auto& window = openWith (full);
    EXPECT_EQ (window.usedControlCount, PrgSelClass::controlCount);
    app.pumpFor (100);
    app.screenshot ("program window", "a full panel: 43 program controllers");

    // 1,200 pixels of window: the panel's picture reaches the right edge.
    app.window().setSize (1232 + app.window().getWidth() - app.mainComp().getWidth(), app.window().getHeight());
    ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().getWidth() == 1232; }));
    app.mainComp().openScreen (ScreenCode::programWindow, { 0, channel, full });
    EXPECT_EQ (window.getWidth(), 1200);
    app.pumpFor (100);
    app.screenshot ("program window", "1,200 wide");

    const int organ = install (4024, 4, true, { { 1, 1, 0, 74 }, { 2, 2, 0, 12 }, { 2, 3, 0, 71 } });
    app.mainComp().selectProgram (channel, organ, true);
    EXPECT_TRUE (app.pumpUntil ([&] { return window.program == organ; }));
    EXPECT_EQ (window.panelKind, PrgSelClass::organPanelKind);
    EXPECT_EQ (window.usedControlCount, 27) << "controller 12 is the 16' drawbar only";
    app.pumpFor (100);
    app.screenshot ("program window", "an organ program, 1,200 wide");

    // Closing in Program mode brings the mixer back.
    app.mainComp().closeScreen (ScreenCode::programWindow);
    EXPECT_FALSE (window.isVisible());
    EXPECT_TRUE (app.mainComp().isOpen (ScreenCode::mixer));
}
