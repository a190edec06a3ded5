#include "support/ScreenReports.h"
#include "ProgramEditorFlow.h"

#include "midi/MidiCntrState.h"
#include "model/BankClasses.h"
#include "panels/MixerStrips.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/ProgramVuxEdit.h"
#include "selectors/iPrgSelClass.h"
#include "widgets/MarvolenCont.h"
#include "widgets/i_Control.h"
#include "widgets/i_Grid.h"

// The program editor as the main window opens and closes it, and the value entry panel as the
// editor asks for it, driven by the mouse and checked at the simulated instrument. Only the
// editors' shell is relied on here (which class opens, CLOSE, the value entry word), not their
// pages.
class ProgramEditorShell : public ProgramEditorFlow
{
protected:
    // The shell's tests need the start only, not the end of the mode switch's quiet time.
    void SetUp() override { startInProgramMode(); }

    // Picks, in the selector's list, the first program that is (or is not) an organ program, and
    // waits until the channel plays it.
    int pickProgram (int channel, bool organ)
    {
        auto& selector = *app.mainComp().screen<iPrgSelClass>();
        auto& store = app.engine().qor.programBank->store;
        for (const int id : selector.grid.ids)
            if (isOrganRecord (store.extractObject (id)) == organ)
            {
                clickGridRow (selector.grid, id);
                app.pumpUntil ([&] { return ProgramEditorBase::isOrganProgram (app.engine(), channel) == organ; });
                return id;
            }
        return 0;
    }

    // The selector's EDIT, as the selector reports it.
    void edit (int channel, int program)
    {
        app.mainComp().programSelectorEvent (
            ControlEvent::make (SelectorEventKind::edit, 0, SelectorTypeCode::programs, channel, program));
    }

    StsBut* closeButtonOf (juce::Component& editor)
    {
        return app.find<StsBut> ([&] (StsBut& b)
                                 { return b.getText() == "CLOSE" && b.isShowing() && editor.isParentOf (&b); });
    }
};

//==============================================================================
TEST_F (ProgramEditorShell, EditOpensTheEditorThatFitsTheProgramAndCloseGoesBackToTheSelector)
{
    struct Case
    {
        const char* name;
        int channel;
        bool organ;
    };
    const Case cases[] = { { "an ordinary program on channel 1", 0, false },
                           { "an organ program on channel 3", 2, true } };

    auto& main = app.mainComp();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        chooseChannel (c.channel);
        const int program = pickProgram (c.channel, c.organ);
        ASSERT_NE (program, 0) << "the factory bank holds such a program";
        ASSERT_EQ (ProgramEditorBase::isOrganProgram (app.engine(), c.channel), c.organ);

        edit (c.channel, program);
        ProgramEditorBase* opened = c.organ ? static_cast<ProgramEditorBase*> (main.screen<ProgramVuxEdit>())
                                            : static_cast<ProgramEditorBase*> (main.screen<ProgramEdit>());
        ASSERT_NE (opened, nullptr);
        ASSERT_TRUE (app.pumpUntil ([&] { return opened->isShowing(); }));
        EXPECT_EQ (opened->channel, c.channel);
        EXPECT_FALSE (main.screen<iPrgSelClass>()->isVisible());
        ProgramEditorBase* other = c.organ ? static_cast<ProgramEditorBase*> (main.screen<ProgramEdit>())
                                           : static_cast<ProgramEditorBase*> (main.screen<ProgramVuxEdit>());
        EXPECT_TRUE (other == nullptr || !other->isVisible()) << "one editor at a time";
        EXPECT_EQ (c.organ ? main.isOpen (ScreenCode::organProgramEditor) : main.isOpen (ScreenCode::programEditor),
                   true);
        app.screenshot ("program editor", juce::String ("EDIT on ") + c.name);

        auto* close = closeButtonOf (*opened);
        ASSERT_NE (close, nullptr);
        app.click (*close);
        ASSERT_TRUE (app.pumpUntil ([&] { return main.screen<iPrgSelClass>()->isShowing(); }));
        EXPECT_EQ (main.screen<iPrgSelClass>()->channel, app.engine().currentChannel.load() - 1)
            << "the selector of the current channel";
        EXPECT_EQ (main.screen<iPrgSelClass>()->channel, c.channel);
        EXPECT_FALSE (opened->isVisible());
        EXPECT_FALSE (main.isOpen (ScreenCode::programEditor) || main.isOpen (ScreenCode::organProgramEditor));
        app.screenshot ("program editor", juce::String ("CLOSE after ") + c.name);
    }
}

//==============================================================================
namespace
{
    // What an editor page does with its controls towards the main window: a control's request
    // for value entry becomes the editor's report of its value entry word with the control.
    class StandInPage final : public juce::Component,
                              public juce::ChangeListener
    {
    public:
        StandInPage (ProgramEditorBase& e, ScreenListener& m)
            : editor (e)
            , mainEditor (m)
        {
        }
        ~StandInPage() override
        {
            for (auto* control : controls)
                control->removeChangeListener (this);
        }

        MarvolenCont& add (std::unique_ptr<MarvolenCont> control)
        {
            control->addChangeListener (this);
            addAndMakeVisible (*control);
            return *controls.add (control.release());
        }

        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            for (auto* control : controls)
                if (source == control)
                {
                    const auto words = control->events;
                    control->events.clearQuick();
                    for (const auto word : words)
                        if (ControlEvent::kind (word) == MarvolenContEventKind::valueEntryRequest)
                            reportLater (mainEditor,
                                         { editor.getScreenCode(),
                                           ControlEvent::make (MarvolenContEventKind::valueEntryRequest,
                                                               control->binding.address.subIndex, 0, editor.channel, 0),
                                           control });
                }
        }

    private:
        ProgramEditorBase& editor;
        ScreenListener& mainEditor;
        juce::OwnedArray<MarvolenCont> controls;
    };
} // namespace

// A layer's key map (0 to 8,191, picked on the keypad) and the program's output pan (-64 to
// 64, picked in the list): the panel sets the control and the instrument receives the value at
// the control's address.
TEST_F (ProgramEditorShell, ValueEntrySetsAControlFromItsListAndTheInstrumentReceivesIt)
{
    struct Case
    {
        const char* label;
        int subIndex, group, sendMode, kind, block, field, min, max, formatCode, look;
        bool pickOnKeypad; // the largest listed value typed; else the sixth row clicked in the list
    };
    const Case cases[] = {
        { "Key Map 1", 0, 355, 2, 10, 0, 10, 0, 8191, 2700, MarvolenContLook::bareText, true },
        { "Out Pan", 58, 122, 1, 1, 0, 22, -64, 64, 107, MarvolenContLook::knob, false },
    };

    auto& main = app.mainComp();
    const int channel = 0;
    chooseChannel (channel);
    const int program = pickProgram (channel, false);
    ASSERT_NE (program, 0);
    edit (channel, program);
    auto* editor = main.screen<ProgramEdit>();
    ASSERT_NE (editor, nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return editor->isShowing(); }));

    StandInPage page (*editor, main);
    page.setBounds (40, 200, 400, 120);
    editor->addAndMakeVisible (page);

    for (size_t i = 0; i < std::size (cases); ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE (c.label);
        auto& control = page.add (std::make_unique<MarvolenCont> (&app.engine()));
        control.label = c.label;
        control.binding.address.subIndex = (uint8_t) c.subIndex;
        control.binding.address.group = (uint16_t) c.group;
        control.binding.address.sendMode = (uint8_t) c.sendMode;
        control.binding.address.kind = c.kind;
        control.binding.address.block = c.block;
        control.binding.address.field = c.field;
        control.binding.address.channel = (uint8_t) channel;
        control.binding.formatCode = c.formatCode;
        control.binding.min = c.min;
        control.binding.max = c.max;
        control.value = c.min;
        control.setupControl (20 + 200 * (int) i, 10, c.look == MarvolenContLook::knob ? 60 : 150,
                              c.look == MarvolenContLook::knob ? 80 : 20, c.look);

        // A narrow box asks for the panel on a press, a knob on a double click.
        if (c.look == MarvolenContLook::knob)
            app.doubleClickAt (control, control.getLocalBounds().getCentre());
        else
            app.click (control);
        ASSERT_TRUE (app.pumpUntil (
            [&] { return main.screen<i_Control>() != nullptr && main.screen<i_Control>()->isShowing(); }));
        auto& panel = *main.screen<i_Control>();
        auto& list = *panel.grid;
        ASSERT_GT (list.rowCount, 0);
        EXPECT_EQ (panel.nameLabel->getText(), c.label);
        app.screenshot ("value entry", juce::String ("opened for ") + c.label);

        int picked = 0;
        if (c.pickOnKeypad)
        {
            picked = list.values.getLast();
            for (const auto digit : juce::String (picked))
                app.click (*app.find<StsBut> (
                    [&] (StsBut& b)
                    { return b.getText() == juce::String::charToString (digit) && panel.isParentOf (&b); }));
            app.click (*app.find<StsBut> ([&] (StsBut& b) { return b.getText() == "ENTER" && panel.isParentOf (&b); }));
        }
        else
        {
            const int row = list.top + 5;
            ASSERT_LT (row, list.rowCount);
            picked = list.values[row];
            app.clickAt (list, { 40, (row - list.top) * list.rowHeight + list.rowHeight / 2 });
        }

        const SimulatedZerva::ParameterAddress address{ c.sendMode, 0, c.kind, c.block, c.field };
        EXPECT_TRUE (app.pumpUntil ([&] { return app.instrument().parameterSent (channel, address) == picked; }))
            << "picked " << picked << ", the instrument holds "
            << app.instrument().parameterSent (channel, address).value_or (-99999);
        EXPECT_EQ (control.value, picked);
        EXPECT_EQ (panel.valueLabel->getText(), app.engine().qor.formatValue (c.formatCode, picked));
        app.screenshot ("value entry", juce::String (c.label) + ": " + juce::String (picked) + " picked");

        // A press beside the column puts the panel away.
        app.clickAt (panel, { 100, 400 });
        ASSERT_TRUE (app.pumpUntil ([&] { return !panel.isShowing(); }));
    }
}
