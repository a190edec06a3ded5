// The favourites popup, the program window's program list and the FX chain selector at the
// window's default size, as a player meets them: every slot within reach, a list that opens on
// named programs in full view, and a selector whose frame stays on the screen.
#include "PlayerFiles.h"
#include "WindowFlow.h"

#include "model/BankClasses.h"
#include "model/FileLocations.h"
#include "program_editor/ProgramEdit.h"
#include "selectors/FavoriteCont.h"
#include "selectors/FxcSelClass.h"
#include "selectors/PrgSelClass.h"
#include "selectors/iPrgSelClass.h"
#include "widgets/FavBut.h"

class FavouritesAndListsWindow : public WindowFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
        ASSERT_TRUE (app.pumpUntil ([&] { return selector().isShowing(); }));
    }

    iPrgSelClass& selector() { return *app.mainComp().screen<iPrgSelClass>(); }
    StsBut& action (int place) { return *selector().actionButton (place); }

    // Whether a press at the component's centre lands on it (or on a child of it) in the window.
    bool reachable (juce::Component& target)
    {
        auto& window = app.window();
        if (!window.getScreenBounds().contains (target.getScreenBounds()))
            return false;
        const auto centre = window.getLocalPoint (&target, target.getLocalBounds().getCentre());
        auto* hit = window.getComponentAt (centre);
        return hit == &target || (hit != nullptr && target.isParentOf (hit));
    }
};

TEST_F (FavouritesAndListsWindow, EveryFavouriteSlotShowsAndTheLastOneRecallsItsProgram)
{
    // 32 program favourites, as a player who has filled them all left them.
    const auto ids = app.engine().qor.programBank->store.listIds (4, 0);
    ASSERT_GE (ids.size(), 64);
    ASSERT_TRUE (PlayerFiles::writeProgramFavourites (ids));

    app.click (action (iPrgSelClass::favouritesAction));
    ASSERT_TRUE (
        app.pumpUntil ([&] { return selector().getFavorites() != nullptr && selector().getFavorites()->isShowing(); }));
    auto& popup = *selector().getFavorites();
    for (int i = 0; i < FavoriteCont::slotCount; ++i)
    {
        auto& slot = popup.slot (i);
        EXPECT_TRUE (popup.getLocalBounds().contains (slot.getBounds())) << "slot " << i << " is cut";
        EXPECT_TRUE (reachable (slot)) << "slot " << i << " is out of reach";
        EXPECT_FALSE (slot.getBounds().intersects (popup.getCloseButton().getBounds())) << i;
        if (i > 0)
        {
            // Left to right, then top to bottom, in four columns.
            const auto before = popup.slot (i - 1).getBounds();
            if (i % 4 == 0)
            {
                EXPECT_GT (slot.getY(), before.getBottom() - 1) << i;
            }
            else
            {
                EXPECT_TRUE (slot.getY() == before.getY() && slot.getX() > before.getRight()) << i;
            }
        }
    }
    EXPECT_TRUE (reachable (popup.getCloseButton()));
    EXPECT_EQ (popup.slot (31).display->number, ids[63]);
    app.screenshot ("favourites", "all 32 favourites at the default window size");

    // The last slot, as the player taps it, plays its program on the selector's channel.
    const int channel = selector().channel;
    app.click (popup.slot (31));
    EXPECT_TRUE (app.pumpUntil ([&] { return app.instrument().channelProgram (channel) == ids[63]; }))
        << sentSince (0).joinIntoString (" ");
    EXPECT_EQ (popup.highlightedSlot(), 31);
    EXPECT_EQ (favoritesFile().getSize(), 96);
}

TEST_F (FavouritesAndListsWindow, TheProgramListOpensOnNamedProgramsBesideTheWindowsDisplay)
{
    auto& main = app.mainComp();
    app.click (action (iPrgSelClass::parametersAction));
    ASSERT_TRUE (app.pumpUntil (
        [&] { return main.screen<PrgSelClass>() != nullptr && main.screen<PrgSelClass>()->isShowing(); }));
    auto& window = *main.screen<PrgSelClass>();
    auto& list = *window.getListPanel();
    ASSERT_TRUE (app.pumpUntil ([&] { return window.programDisplay.number == window.program; }));
    const auto displayAlone = window.programDisplay.getBounds();

    // No control of the window shows the list yet: its flag stands in for one. A press on the
    // display puts the window away; PARAMETERS brings it back, now with the list over it.
    window.listPanelShown = true;
    app.click (window.programDisplay);
    ASSERT_TRUE (app.pumpUntil ([&] { return !window.isShowing(); }));
    app.click (action (iPrgSelClass::parametersAction));
    ASSERT_TRUE (app.pumpUntil ([&] { return list.isShowing(); }));

    auto& grid = list.grid;
    EXPECT_GT (grid.rowCount, 0);
    EXPECT_EQ (grid.rowCount, grid.ids.size()) << "rows without a program";
    EXPECT_TRUE (list.bankButtons[ProgPanel::allBanks]->isLit());
    EXPECT_EQ (grid.selectedId, window.program) << "the channel's own program is marked";
    EXPECT_TRUE (juce::isPositiveAndBelow (grid.selectedRow - grid.firstRow, grid.visibleRows()));
    for (int row = 0; row < grid.visibleRows() && grid.firstRow + row < grid.ids.size(); ++row)
        EXPECT_TRUE (app.engine().qor.programBank->programName (grid.ids[grid.firstRow + row]).trim().isNotEmpty())
            << row;

    // The display that takes typed numbers stands in full view, clear of every row.
    EXPECT_TRUE (window.programDisplay.isShowing());
    EXPECT_FALSE (window.programDisplay.getBounds().intersects (grid.getBoundsInParent()));
    EXPECT_TRUE (window.getLocalBounds().contains (window.programDisplay.getBounds()));
    for (int row = 0; row < 5; ++row)
    {
        const juce::Point<int> centre (grid.getX() + 120, grid.getY() + row * grid.rowHeight + grid.rowHeight / 2);
        EXPECT_EQ (list.getComponentAt (centre), &grid) << "row " << row << " is covered";
    }
    app.screenshot ("program list", "the program list as it opens: every program, the display beside it");

    // A typed number shows on the display over the list; Enter plays it.
    const int typed = grid.ids[1];
    for (auto digit : juce::String (typed))
        app.click (*list.keypadButtons[digit == '0' ? 10 : (int) (digit - '1')]);
    EXPECT_EQ (window.programDisplay.entryText.getIntValue(), typed);
    app.click (*list.keypadButtons[11]);
    EXPECT_TRUE (app.pumpUntil ([&] { return app.instrument().channelProgram (window.channel) == typed; }));

    app.click (list.closeButton);
    ASSERT_TRUE (app.pumpUntil ([&] { return !list.isVisible(); }));
    EXPECT_EQ (window.programDisplay.getBounds(), displayAlone) << "back over the quick-edit panel";
}

TEST_F (FavouritesAndListsWindow, TheFxChainSelectorsFrameStaysOnTheScreen)
{
    auto& main = app.mainComp();
    app.click (action (iPrgSelClass::editAction));
    ASSERT_TRUE (app.pumpUntil (
        [&] { return main.screen<ProgramEdit>() != nullptr && main.screen<ProgramEdit>()->fxPage.isShowing(); }, 8000));
    app.pumpFor (300);
    app.click (*main.screen<ProgramEdit>()->fxPage.controls[ProgComm_FXCont::insertChain]);
    ASSERT_TRUE (app.pumpUntil (
        [&] { return main.screen<FxcSelClass>() != nullptr && main.screen<FxcSelClass>()->isShowing(); }));
    auto& screen = *main.screen<FxcSelClass>();

    EXPECT_GE (screen.contentBlock.getX(), 0);
    EXPECT_LE (screen.contentBlock.getRight(), screen.getWidth());
    EXPECT_TRUE (app.window().getScreenBounds().contains (screen.getScreenBounds()));
    for (auto* child : screen.getChildren())
    {
        if (child->isVisible())
        {
            EXPECT_TRUE (screen.contentBlock.contains (child->getBounds())) << child->getName();
        }
    }
    for (auto* button : { screen.closeButton, screen.selectNoneButton })
        EXPECT_TRUE (reachable (*button)) << button->getText();
    app.screenshot ("fx chains", "the selector's frame whole at the default window size");

    app.click (*screen.closeButton);
    EXPECT_TRUE (app.pumpUntil ([&] { return main.screen<FxcSelClass>() == nullptr; }));
}
