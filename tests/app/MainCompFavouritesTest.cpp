// The main editor's side of the program favourites: a held slot's value entry, and a program
// favourite recalled from the setup favourites.
#include "MainCompFixture.h"

#include "controlmap/ControlMap.h"
#include "model/FileLocations.h"
#include "selectors/iPrgSelClass.h"
#include "widgets/i_Control.h"

class MainCompFavourites : public MainCompFixture
{
};

TEST_F (MainCompFavourites, AHeldSlotOpensTheValueEntryOnTheNumberControl)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::programSelector, { 0, 2, 1 });
    // The same event is sent twice, before and after the favourites are opened, so the open popup
    // is the only difference between the two outcomes.
    main.programSelectorEvent (ControlEvent::make (19, 0, 11, 2, 0)); // no popup yet: nothing
    EXPECT_FALSE (main.isOpen (ScreenCode::valueEntry));

    auto& selector = *main.screen<iPrgSelClass>();
    selector.openFavorites();
    main.programSelectorEvent (ControlEvent::make (19, 0, 11, 2, 0));
    ASSERT_NE (main.screen<i_Control>(), nullptr);
    EXPECT_TRUE (main.isOpen (ScreenCode::valueEntry));
    // The entry must be aimed at the number control of the favourites popup that is open; with
    // another target the typed number would go elsewhere.
    EXPECT_EQ (main.screen<i_Control>()->target.getComponent(), &selector.getFavorites()->getNumberControl());
    EXPECT_EQ (main.screen<i_Control>()->nameLabel->getText(), "Program Assign");
}

TEST_F (MainCompFavourites, AProgramFavouriteFromTheSetupFavouritesIsPressedHereAndSent)
{
    juce::MemoryBlock bytes (96, true);
    // The program number takes two bytes, high byte first: 0x01 and 0x2C make 0x012C, or 256 + 44
    // = 300. The file is written before makeEditor builds the processor, so it is in place
    // whenever the favourites are read.
    bytes[22] = 0x01; // slot 7: program 300
    bytes[23] = 0x2C;
    favoritesFile().getParentDirectory().createDirectory();
    ASSERT_TRUE (favoritesFile().replaceWithData (bytes.getData(), bytes.getSize()));

    auto& main = makeEditor();
    // The current channel counts from 1, while the event, the strip rows and the simulated
    // instrument count from 0. Channel 3 here is therefore the 2 in the lines below.
    engine().currentChannel = 3;
    main.setupSelectorEvent (ControlEvent::make (24, 7, 114, 2, 300));

    auto* selector = main.screen<iPrgSelClass>();
    ASSERT_NE (selector, nullptr);
    EXPECT_TRUE (main.isOpen (ScreenCode::programSelector));
    auto* favourites = selector->getFavorites();
    ASSERT_NE (favourites, nullptr);
    EXPECT_TRUE (favourites->isVisible());
    EXPECT_EQ (favourites->getBounds(), selector->getLocalBounds());
    // The highlight and the send may be finished only by later messages, so both are waited for
    // instead of being checked straight after the call.
    EXPECT_TRUE (pumpUntil ([&] { return favourites->highlightedSlot() == 7; }));
    const int row = ControlMap::stripRow (2, StripPosition::program);
    // Both ends are checked: the control map holds 300 for the channel, and the instrument has
    // received it.
    EXPECT_TRUE (pumpUntil ([&] { return engine().controlMap.value (row) == 300 && zerva.channelProgram (2) == 300; }));
}
