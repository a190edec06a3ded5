// The library page after a delete, in the whole window: what the list shows highlighted and
// what the page acts on are one. After a delete nothing is highlighted, so APPLY, RENAME and
// DELETE are gone until the player presses an entry again; nothing acts on an entry the player
// cannot see chosen.
#include "LibraryFlow.h"

#include "library/StsFile.h"
#include "library/TextInputCont.h"

#include <vector>

namespace
{
    class LibraryDelete : public LibraryFlow<>
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE (startPastTheStartUpPanel());
            content = openLibraryWindow();
            ASSERT_NE (content, nullptr);
            ASSERT_NE (showLibraryPage (*content), nullptr);
        }

        LibClass& page() { return *content->getLibraryPage(); }
        StsFile& list() { return page().getList(); }

        void pressRow (int row) { app.clickAt (list(), { 40, row * EntryList::rowHeight + EntryList::rowHeight / 2 }); }

        void answer (int id)
        {
            auto* dialog = page().getDialog();
            ASSERT_NE (dialog, nullptr);
            ASSERT_TRUE (dialog->isVisible());
            app.click (id == TextInputCont::okId ? dialog->okButton : dialog->cancelButton);
        }

        bool dialogShows() { return page().getDialog() != nullptr && page().getDialog()->isVisible(); }

        void addEntry (const juce::String& name)
        {
            app.click (*page().button (LibClass::addCurrent));
            ASSERT_NE (page().getDialog(), nullptr);
            page().getDialog()->textField.setText (name);
            answer (TextInputCont::okId);
        }

        void deleteRow (int row)
        {
            pressRow (row);
            app.click (*page().button (LibClass::removeEntry));
            ASSERT_TRUE (dialogShows());
            answer (TextInputCont::okId);
        }

        juce::StringArray names()
        {
            juce::StringArray all;
            for (int i = 0; i < list().getNumEntries(); ++i)
                all.add (entryName (*list().getEntry (i)));
            return all;
        }

        // The rows the list draws with the chosen face, read from its picture as the player sees it.
        std::vector<int> highlightedRows()
        {
            const auto picture = list().createComponentSnapshot (list().getLocalBounds());
            const juce::Colour chosenFace (0xFF7B7F95);
            std::vector<int> rows;
            for (int i = 0; i < juce::jmin (list().visibleRows(), list().getNumRows()); ++i)
                if (picture.getPixelAt (list().listWidth - 20, i * EntryList::rowHeight + 8) == chosenFace)
                    rows.push_back (list().firstVisibleRow + i);
            return rows;
        }

        bool shows (int id) { return page().button (id)->isVisible(); }

        // Presses where APPLY, RENAME and DELETE stand, as a player would on buttons that are
        // not there: nothing is asked and nothing goes to the instrument.
        void pressTheEntryCommandsWhereTheyStood()
        {
            const auto sent = app.sentToInstrument().size();
            for (const auto id : { LibClass::apply, LibClass::renameEntry, LibClass::removeEntry })
            {
                SCOPED_TRACE (id);
                auto& where = *page().button (id);
                app.clickAt (page(), where.getBounds().getCentre());
                EXPECT_FALSE (dialogShows());
            }
            EXPECT_FALSE (app.holdsWithin ([&] { return app.sentToInstrument().size() > sent; }, 1000))
                << "something went to the instrument";
        }

        Lib_Manager_Comp* content = nullptr;
    };
} // namespace

TEST_F (LibraryDelete, NothingIsChosenAfterADeleteUntilTheNextPress)
{
    for (const auto* name : { "Fourth", "Fifth", "Sixth" })
        addEntry (name);
    ASSERT_EQ (list().getNumEntries(), 6);

    // The first row, a middle row, and the last row (no entry moves up into its place).
    for (const int row : { 0, 2, 3 })
    {
        SCOPED_TRACE (row);
        const auto before = names();
        pressRow (row);
        ASSERT_EQ (highlightedRows(), std::vector<int>{ row });
        app.click (*page().button (LibClass::removeEntry));
        ASSERT_TRUE (dialogShows());
        EXPECT_EQ (page().getDialog()->title.getText(), "Delete " + before[row] + " ?");
        answer (TextInputCont::okId);

        auto after = before;
        after.remove (row);
        ASSERT_EQ (names(), after);
        EXPECT_TRUE (highlightedRows().empty());
        EXPECT_EQ (list().selectedEntry, -1);
        for (const auto id : { LibClass::apply, LibClass::renameEntry, LibClass::removeEntry })
            EXPECT_FALSE (shows (id)) << id;
        for (const auto id : { LibClass::load, LibClass::save, LibClass::clearAll, LibClass::addCurrent })
            EXPECT_TRUE (shows (id)) << id;
        if (row == 2)
            app.screenshot ("library delete", "after a delete: no entry chosen, no APPLY, RENAME or DELETE");

        pressTheEntryCommandsWhereTheyStood();
        EXPECT_EQ (names(), after);

        // A press chooses again: that entry is highlighted and the commands are back for it.
        const auto again = juce::jmin (row, after.size() - 1);
        pressRow (again);
        EXPECT_EQ (highlightedRows(), std::vector<int>{ again });
        for (const auto id : { LibClass::apply, LibClass::renameEntry, LibClass::removeEntry })
            EXPECT_TRUE (shows (id)) << id;
        app.click (*page().button (LibClass::removeEntry));
        ASSERT_TRUE (dialogShows());
        EXPECT_EQ (page().getDialog()->title.getText(), "Delete " + after[again] + " ?");
        answer (TextInputCont::cancelId);
        EXPECT_EQ (names(), after);
    }
}

TEST_F (LibraryDelete, DeletingEveryEntryLeavesOnlyLoadAndAddCurrent)
{
    // The last row each time: no entry moves up into its place.
    while (list().getNumEntries() > 1)
    {
        ASSERT_NO_FATAL_FAILURE (deleteRow (list().getNumEntries() - 1));
        EXPECT_FALSE (shows (LibClass::apply)) << list().getNumEntries() << " left";
    }
    ASSERT_NO_FATAL_FAILURE (deleteRow (0));
    ASSERT_EQ (list().getNumEntries(), 0);
    for (const auto id :
         { LibClass::apply, LibClass::renameEntry, LibClass::removeEntry, LibClass::save, LibClass::clearAll })
        EXPECT_FALSE (shows (id)) << id;
    EXPECT_TRUE (shows (LibClass::load));
    EXPECT_TRUE (shows (LibClass::addCurrent));
    EXPECT_FALSE (page().getPreview().isVisible()) << "the preview still shows a deleted entry";
    app.screenshot ("library delete", "every entry deleted: only LOAD and ADD CURRENT");
    pressTheEntryCommandsWhereTheyStood();
}
