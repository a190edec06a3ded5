// A channel goes from a program with a parameter table to one without: the controllers the
// first program named keep what the player made of them, in the controllers panel and as host
// parameters, instead of taking the first program's values again.
#include "WindowFlow.h"

#include "app/DraxonAudioProcessor.h"
#include "controlmap/ControlMap.h"
#include "format/ProgramVpt.h"
#include "panels/kontrols.h"
#include "selectors/iPrgSelClass.h"

namespace
{
    // A factory program whose table gives one of the controllers panel's knobs a value, and
    // one without a table.
    struct ProgramPair
    {
        int withTable = 0, controller = -1, value = -1;
        int withoutTable = 0;
    };

    ProgramPair findPrograms (MidiCntrState& engine)
    {
        const auto& store = engine.qor.programBank->store;
        const std::array<int, 5> knobControllers{ 71, 73, 72, 17, 18 };
        ProgramPair found;
        for (int id = 2; id < 1000 && (found.withTable == 0 || found.withoutTable == 0); ++id)
        {
            if (store.objectSize (id) < 21)
                continue;
            const auto data = store.extractObject (id);
            const auto program = ByteView::of (data);
            if (ProgramVpt::tableSize (program) < 20)
            {
                if (found.withoutTable == 0)
                    found.withoutTable = id;
                continue;
            }
            if (found.withTable != 0)
                continue;
            // The first row that may name a controller names it.
            std::array<bool, 128> taken{};
            for (int n = 0; n < ProgramVpt::tableRows (program); ++n)
            {
                const auto row = ProgramVpt::tableRow (program, n);
                if (row.controller < 0 || row.controller > 127 || row.destination < 1 || row.destination > 4 ||
                    taken[(size_t) row.controller])
                    continue;
                taken[(size_t) row.controller] = true;
                if (row.value >= 0 &&
                    std::find (knobControllers.begin(), knobControllers.end(), row.controller) != knobControllers.end())
                {
                    found = { id, row.controller, row.value, found.withoutTable };
                    break;
                }
            }
        }
        return found;
    }
} // namespace

class ProgramWithoutTable : public WindowFlow
{
protected:
    iPrgSelClass& selector() { return *app.mainComp().screen<iPrgSelClass>(); }

    // The number typed on the selector's keypad and Enter.
    void choose (int program)
    {
        for (auto d : juce::String (program))
            app.click (*selector().keypadButton (d == '0' ? 10 : (int) (d - '1')));
        app.click (*selector().keypadButton (11));
    }
};

TEST_F (ProgramWithoutTable, KeepsTheControllersThePreviousProgramsTableNamed)
{
    ASSERT_NO_FATAL_FAILURE (startInProgramMode());
    ASSERT_TRUE (waitUntilInputListens());
    auto& engine = app.engine();
    const auto programs = findPrograms (engine);
    ASSERT_NE (programs.withTable, 0);
    ASSERT_NE (programs.withoutTable, 0);

    const int channel = selector().channel;
    const int programRow = ControlMap::stripRow (channel, StripPosition::program);
    const int row = ControlMap::controllerRow (channel, programs.controller);
    choose (programs.withTable);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.processor().parameterValue (programRow) == programs.withTable; }));
    ASSERT_TRUE (app.pumpUntil ([&] { return app.processor().parameterValue (row) == programs.value; }));
    const auto tableName = engine.controlMap.nameCode (row);

    // The player moves that controller on the instrument, then chooses the program without a table.
    const int moved = (programs.value + 40) % 128;
    ASSERT_TRUE (waitUntilInputListens());
    app.instrument().playController (channel, programs.controller, moved);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.processor().parameterValue (row) == moved; }));
    choose (programs.withoutTable);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.processor().parameterValue (programRow) == programs.withoutTable; }));
    app.pumpFor (300);

    EXPECT_EQ (app.processor().parameterValue (row), moved) << tableName << " took the previous program's value";
    EXPECT_FLOAT_EQ (app.processor().getParameter (row), (float) moved / 127.0f);
    EXPECT_EQ (engine.qor.editBuffers[channel]->fxParams.tableRowCount, 0);

    // The controllers panel on that channel shows the player's value.
    clickTab (AppBar::controlsTab);
    auto* panel = app.mainComp().screen<kontrols>();
    ASSERT_TRUE (app.pumpUntil ([&] { return panel != nullptr && panel->isShowing(); }));
    app.click (*panel->channelButtons[channel]);
    ASSERT_EQ (panel->shownChannel, channel);
    StsCont* shown = nullptr;
    for (auto* list : { &panel->sliders, &panel->knobs, &panel->switches })
        for (auto* control : *list)
            if (control->getItem() == row)
                shown = control;
    ASSERT_NE (shown, nullptr);
    EXPECT_EQ (shown->getValue(), moved);
    app.screenshot ("controllers panel", "controller " + juce::String (programs.controller) + " keeps the player's " +
                                             juce::String (moved) + " after a program without a parameter table");
}
