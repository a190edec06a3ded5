#include "ProgramEditorFlow.h"

// The program editor follows the kind of the channel's program: EDIT opens the editor that fits
// the program the channel holds then, and when the instrument brings a program of the other
// kind while the editor shows, the other editor takes its place.
class ProgramEditorKind : public ProgramEditorFlow
{
};

TEST_F (ProgramEditorKind, AProgramOfTheOtherKindFromTheInstrumentSwitchesTheEditor)
{
    const int channel = 2;
    auto& main = app.mainComp();
    chooseChannel (channel);
    const int plain = listedProgram (false);
    const int organ = listedProgram (true);
    const int otherPlain = listedProgram (false, plain);
    ASSERT_NE (plain, 0);
    ASSERT_NE (organ, 0) << "the factory bank holds an organ program";
    ASSERT_NE (otherPlain, 0);
    pickProgram (channel, plain);
    auto* opened = pressEdit();
    ASSERT_NE (opened, nullptr);
    EXPECT_FALSE (opened->organ);
    EXPECT_EQ (opened->channel, channel);

    struct Step
    {
        const char* what;
        int program;
        bool organ;
    };
    const Step steps[] = { { "the instrument's dial brings an organ program", organ, true },
                           { "and an ordinary program again", otherPlain, false } };
    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.what);
        const int requests = app.instrument().programRequestsFor (channel);
        app.instrument().playProgramChange (channel, step.program);
        ASSERT_TRUE (app.pumpUntil (
            [&]
            {
                auto* editor = shownEditor();
                return editor != nullptr && editor->organ == step.organ;
            }))
            << "the editor of the program's kind shows";
        auto* editor = shownEditor();
        EXPECT_EQ (editor->channel, channel);
        EXPECT_TRUE (main.isOpen (ScreenCode::organProgramEditor) == step.organ &&
                     main.isOpen (ScreenCode::programEditor) == !step.organ)
            << "one editor open at a time";
        ProgramEditorBase* other = step.organ ? static_cast<ProgramEditorBase*> (main.screen<ProgramEdit>())
                                              : static_cast<ProgramEditorBase*> (main.screen<ProgramVuxEdit>());
        EXPECT_TRUE (other == nullptr || !other->isVisible());
        EXPECT_TRUE (app.pumpUntil ([&] { return app.instrument().programRequestsFor (channel) > requests; }))
            << "the editor asks for the program it now shows";
        app.pumpFor (200);
        app.screenshot ("program editor", juce::String ("editor switched: ") + step.what);
    }

    // The editor closes back to the channel's selector as ever.
    auto* close = app.find<StsBut> (
        [&] (StsBut& b) { return b.getText() == "CLOSE" && b.isShowing() && shownEditor()->isParentOf (&b); });
    ASSERT_NE (close, nullptr);
    app.click (*close);
    ASSERT_TRUE (app.pumpUntil ([&] { return main.screen<iPrgSelClass>()->isShowing(); }));
    EXPECT_EQ (shownEditor(), nullptr);
}
