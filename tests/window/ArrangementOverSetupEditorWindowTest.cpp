// An arrangement that holds Program mode, applied from the library while the setup editor is
// open: the editor gives way, and the instrument, the mode row, the tabs and the current
// arrangement all end in Program mode (the editor's own return to Multi mode stays out of it).
#include "SetupEditorFlow.h"

#include "app/DraxonAudioProcessor.h"
#include "format/ArrangementFormat.h"
#include "library/LibClass.h"
#include "library/Lib_Manager_Comp.h"
#include "library/Plugin_Bank.h"
#include "panels/ChMixerComp.h"
#include "selectors/StpSelClass.h"

namespace
{
    class ArrangementOverSetupEditor : public SetupEditorFlow
    {
    protected:
        // Row `row` of a library page's list, pressed where its name is.
        void pressRow (juce::Component& list, int row) { app.clickAt (list, { 40, row * 34 + 17 }); }

        // The playing mode the current arrangement holds, as a save would store it.
        int modeInCurrentArrangement()
        {
            juce::MemoryBlock chunk;
            app.processor().getCurrentProgramStateInformation (chunk);
            const auto record =
                ArrangementFormat::settingsChunkRecord (static_cast<const uint8_t*> (chunk.getData()), chunk.getSize());
            if (!record)
                return -1;
            return ArrangementFormat::readField (record->data(), record->size(), ArrangementFormat::fields[17]);
        }
    };
} // namespace

TEST_F (ArrangementOverSetupEditor, AProgramModeArrangementAppliedFromTheLibraryEndsInProgramMode)
{
    struct Case
    {
        const char* name;
        // Chooses the arrangement on its page and presses APPLY.
        std::function<void (Lib_Manager_Comp&)> apply;
    };
    const Case cases[] = {
        { "a PRESET BANK slot",
          [&] (Lib_Manager_Comp& content)
          {
              auto& page = *content.getPresetBankPage();
              pressRow (page.getList(), 0); // "EDM"
              ASSERT_TRUE (app.pumpUntil ([&] { return page.getPreview().isVisible(); }));
              app.click (*page.button (Plugin_Bank::apply));
          } },
        { "a LIBRARY entry",
          [&] (Lib_Manager_Comp& content)
          {
              app.click (*content.button (Lib_Manager_Comp::libraryPage));
              ASSERT_NE (content.getLibraryPage(), nullptr);
              auto& page = *content.getLibraryPage();
              pressRow (page.getList(), 1); // "Hip Hop"
              ASSERT_TRUE (app.pumpUntil ([&] { return page.getPreview().isVisible(); }));
              app.click (*page.button (LibClass::apply));
          } },
    };

    ASSERT_NO_FATAL_FAILURE (startInProgramMode());
    auto& main = app.mainComp();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // MULTI, then EDIT in the setup selector, and the setup read.
        clickTab (AppBar::multiTab);
        ASSERT_TRUE (app.pumpUntil (
            [&] { return main.screen<StpSelClass>() != nullptr && main.screen<StpSelClass>()->isShowing(); }));
        auto* edit = button ("EDIT");
        ASSERT_NE (edit, nullptr);
        app.click (*edit);
        ASSERT_TRUE (app.pumpUntil ([&] { return editor() != nullptr && editor()->isShowing(); }));
        ASSERT_TRUE (app.pumpUntil ([&] { return editor()->progressBar == nullptr; }, 20000));
        ASSERT_TRUE (waitUntilInputListens());
        ASSERT_EQ (app.instrument().playingMode(), 2);

        // The caption bar's settings button, the arrangement, APPLY, and DONE.
        app.click (main.getAppBar().settingsButton);
        ASSERT_TRUE (app.pumpUntil ([&] { return main.screen<Lib_Manager_Win>() != nullptr; }));
        auto& content = *main.screen<Lib_Manager_Win>()->getContent();
        app.pumpFor (100);
        const auto from = mark();
        ASSERT_NO_FATAL_FAILURE (c.apply (content));
        app.click (*content.button (Lib_Manager_Comp::done));
        ASSERT_TRUE (app.pumpUntil ([&] { return main.screen<Lib_Manager_Win>() == nullptr; }));

        // The mode check after the arrangement leaves the player on the mixer.
        ASSERT_TRUE (app.pumpUntil (
            [&]
            {
                return main.getPendingRow() == 0 && main.screen<ChMixerComp>() != nullptr &&
                       main.screen<ChMixerComp>()->isShowing() && !editor()->isShowing();
            }));
        app.pumpFor (300);
        const auto sent = sentSince (from);
        EXPECT_TRUE (sent.contains ("B07701")) << sent.joinIntoString (" ");
        EXPECT_FALSE (sent.contains ("B07702")) << "Multi mode sent after the arrangement's Program mode";
        EXPECT_EQ (app.instrument().playingMode(), 1);
        EXPECT_EQ (app.processor().parameterValue (DraxonAudioProcessor::playingModeRow), 1);
        EXPECT_TRUE (tab (AppBar::programTab).isLit());
        EXPECT_FALSE (tab (AppBar::multiTab).isLit());
        EXPECT_EQ (modeInCurrentArrangement(), 1);
        EXPECT_FALSE (main.screen<StpSelClass>() != nullptr && main.screen<StpSelClass>()->isShowing());
        app.screenshot ("main window",
                        juce::String ("Program mode after ") + c.name + " applied over the setup editor");
        ASSERT_TRUE (waitUntilInputListens());
    }
}
