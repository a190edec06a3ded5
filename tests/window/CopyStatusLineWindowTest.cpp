// The status line of the layer and zone copy panels after a copy, reached as the player reaches
// it (EDIT, then IMPORT LAYER or IMPORT ZONE, a source, a row): the source, the row and its
// name, and " - Copied." right after the name, with none of the name field's blank padding
// between them.
#include "WindowFlow.h"

#include "app/MainComp.h"
#include "midi/MidiCntrState.h"
#include "model/BankClasses.h"
#include "program_editor/LayerSumCont.h"
#include "program_editor/Prg_Copy.h"
#include "program_editor/ProgramEdit.h"
#include "setup_editor/SetupEdit.h"
#include "setup_editor/Stp_Copy.h"

class CopyStatusLine : public WindowFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
    }

    // EDIT in the selector of the tab, and the editor's requests answered.
    void editFrom (int tabRole)
    {
        if (!tab (tabRole).isLit())
        {
            clickTab (tabRole);
            ASSERT_TRUE (waitUntilInputListens());
            app.pumpFor (300);
        }
        auto* edit = button ("EDIT");
        ASSERT_NE (edit, nullptr);
        app.click (*edit);
        ASSERT_TRUE (app.pumpUntil ([&] { return button ("WRITE") != nullptr; }, 8000));
        app.pumpFor (500);
    }

    static void expectCopiedRightAfterTheName (const juce::String& status, const juce::String& expected)
    {
        EXPECT_EQ (status, expected);
        EXPECT_FALSE (status.contains ("  - Copied.")) << "a gap before the copy's word: [" << status << "]";
    }
};

TEST_F (CopyStatusLine, ALayerCopyReadsTheLayerNameAndCopied)
{
    auto& main = app.mainComp();
    editFrom (AppBar::programTab);
    ASSERT_NE (main.screen<ProgramEdit>(), nullptr);
    ASSERT_TRUE (main.screen<ProgramEdit>()->isShowing()) << "channel 1 plays no organ program";

    // IMPORT LAYER offers the layers in a menu: the player picks layer 1.
    app.engine().valueMenuRunner = [] (const juce::PopupMenu&) { return 1 + MidiCntrState::valueMenuIdOffset; };
    app.click (*button ("IMPORT LAYER"));
    ASSERT_TRUE (
        app.pumpUntil ([&] { return main.screen<Prg_Copy>() != nullptr && main.screen<Prg_Copy>()->isShowing(); }));
    auto& panel = *main.screen<Prg_Copy>();

    // A source whose first layer's name is padded with blanks, as stored names are.
    auto& store = app.engine().qor.programBank->store;
    int source = 0;
    juce::String layerName;
    for (const int id : panel.grid.ids)
    {
        const auto data = store.extractObject (id);
        if (Prg_Copy::layersHeld (data) < 1)
            continue;
        layerName = ButtonLayerClass::layerNameOf (Prg_Copy::layerBlock (data, 0));
        if (layerName.endsWith (" ") && layerName.trim().isNotEmpty())
        {
            source = id;
            break;
        }
    }
    ASSERT_NE (source, 0);
    clickGridRow (panel.grid, source);
    ASSERT_TRUE (app.pumpUntil ([&] { return panel.sourceProgram == source && panel.layerList.isVisible(); }));

    auto& row = *panel.layerList.buttons[0];
    app.clickAt (row, { 200, row.getHeight() / 2 });
    ASSERT_TRUE (app.pumpUntil ([&] { return panel.statusLabel.getText().endsWith ("Copied."); }));
    expectCopiedRightAfterTheName (panel.statusLabel.getText(), store.objectName (source).trim() +
                                                                    ": layer 1: " + layerName.trimEnd() + " - Copied.");
    app.screenshot ("layer copy", "the status line after copying layer 1");
}

TEST_F (CopyStatusLine, AZoneCopyReadsTheProgramNameAndCopied)
{
    auto& main = app.mainComp();
    editFrom (AppBar::multiTab);
    auto* editor = main.screen<SetupEdit>();
    ASSERT_NE (editor, nullptr);
    app.click (*editor->commandButton (SetupEdit::importZoneId));
    ASSERT_TRUE (
        app.pumpUntil ([&] { return main.screen<Stp_Copy>() != nullptr && main.screen<Stp_Copy>()->isShowing(); }));
    auto& panel = *main.screen<Stp_Copy>();

    const int source = panel.setupGrid.ids[panel.setupGrid.ids[0] == 1 ? 1 : 0];
    clickGridRow (panel.setupGrid, source);
    ASSERT_TRUE (app.pumpUntil ([&] { return panel.sourceSetup == source && panel.zoneOverview.isVisible(); }));
    const auto& program = *panel.zoneOverview.programFields[0];
    const auto programText = app.engine().qor.formatValue (program.binding.formatCode, program.value);
    ASSERT_TRUE (programText.endsWith (" ")) << "the stored name is padded with blanks: [" << programText << "]";

    app.clickAt (panel.zoneOverview, { 10, 8 + 14 });
    ASSERT_TRUE (app.pumpUntil ([&] { return panel.statusLabel.getText().endsWith ("Copied."); }));
    expectCopiedRightAfterTheName (panel.statusLabel.getText(),
                                   panel.sourceName + ": zone 1: " + programText.trimEnd() + " - Copied.");
    app.screenshot ("zone copy", "the status line after copying zone 1");
}
