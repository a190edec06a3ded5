// What the player reads on the screens, each text in a place of its own: the FX chain
// selector's title on its display, a favourite's category line under its picture, a controller
// that the program sets to none in the program window, and the start's box of the files it
// could not read, inside the window with its warning sign beside the text.
#include <sys/stat.h>

#include "PlayerFiles.h"
#include "ProgramEditorFlow.h"

#include "model/FileLocations.h"
#include "model/SettingsFile.h"
#include "selectors/FavoriteCont.h"
#include "selectors/FxcSelClass.h"
#include "selectors/PrgSelClass.h"
#include "support/TestPrograms.h"
#include "widgets/FavBut.h"

namespace
{
    // The gold of the displays' small lines over black, at any strength its anti-aliased edges
    // give it, black itself included.
    bool isGoldOnBlack (juce::Colour c)
    {
        const float r = c.getRed(), g = c.getGreen();
        return c.getBlue() <= 12 && std::abs (g - r * (float) 0xa3 / (float) 0xd0) <= 10.0f;
    }

    // That gold, strong enough to be seen as a letter.
    bool isGoldShade (juce::Colour c) { return isGoldOnBlack (c) && c.getRed() > 60; }

    // The warning sign's red over the box's blue-grey: nothing else in the box is red.
    bool isSignRed (juce::Colour c) { return c.getRed() > c.getGreen() + 40 && c.getRed() > c.getBlue() + 40; }

    int countPixels (const juce::Image& image, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& is)
    {
        int count = 0;
        area = area.getIntersection (image.getBounds());
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += is (image.getPixelAt (x, y)) ? 1 : 0;
        return count;
    }
} // namespace

class ScreenTexts : public ProgramEditorFlow
{
protected:
    static constexpr int channel = 2;

    // Where a component shows in the window's screenshot.
    juce::Rectangle<int> inShot (juce::Component& c) { return app.window().getLocalArea (&c, c.getLocalBounds()); }
};

TEST_F (ScreenTexts, TheFxChainSelectorsTitleStandsOnItsDisplaysThirdLine)
{
    chooseChannel (channel);
    const int program = listedProgram (false);
    ASSERT_NE (program, 0);
    pickProgram (channel, program);
    auto* editor = pressEdit();
    ASSERT_NE (editor, nullptr);
    auto& aux1 = *editor->fxPage.controls[ProgComm_FXCont::aux1Chain];
    ASSERT_TRUE (app.pumpUntil ([&] { return aux1.isShowing(); }));
    app.click (aux1);

    auto& main = app.mainComp();
    ASSERT_TRUE (app.pumpUntil (
        [&] { return main.screen<FxcSelClass>() != nullptr && main.screen<FxcSelClass>()->isShowing(); }));
    auto& selector = *main.screen<FxcSelClass>();
    ASSERT_EQ (selector.display.text3, "Ch. 3   AUX 1");
    const auto shot = app.screenshot ("fx chains", "AUX 1 of channel 3: the title on the display");

    // From x 140 of the display, in the band above the chain's name; nothing on the backdrop
    // under the display.
    const auto display = inShot (selector.display);
    const juce::Rectangle<int> thirdLine (display.getX() + 140, display.getY(), display.getWidth() - 140, 26);
    const juce::Rectangle<int> underneath (display.getX(), display.getBottom(), display.getWidth(), 24);
    EXPECT_GT (countPixels (shot, thirdLine, isGoldShade), 20) << "the title is on the display";
    EXPECT_EQ (countPixels (shot, underneath, isGoldShade), 0) << "a title under the display";
}

TEST_F (ScreenTexts, AFavouritesCategoryLineStandsUnderItsShortenedPicture)
{
    // 32 program favourites, every slot filled.
    const auto ids = app.engine().qor.programBank->store.listIds (4, 0);
    ASSERT_GE (ids.size(), 64);
    ASSERT_TRUE (PlayerFiles::writeProgramFavourites (ids));

    auto& selector = *app.mainComp().screen<iPrgSelClass>();
    app.click (*selector.actionButton (iPrgSelClass::favouritesAction));
    ASSERT_TRUE (
        app.pumpUntil ([&] { return selector.getFavorites() != nullptr && selector.getFavorites()->isShowing(); }));
    auto& popup = *selector.getFavorites();
    app.pumpFor (100);
    const auto shot = app.screenshot ("favourites", "every slot: the category line under the picture");

    // The strip of the category line and the mark holds only their gold on black.
    int slotsLookedAt = 0;
    for (int i = 0; i < FavoriteCont::slotCount; ++i)
    {
        auto& display = *popup.slot (i).display;
        ASSERT_TRUE (display.isShowing()) << "slot " << i + 1;
        const auto area = inShot (display);
        if (!inShot (popup).contains (area))
            continue;
        ++slotsLookedAt;
        const juce::Rectangle<int> line (area.getX(), area.getBottom() - LCD_Comp::favouriteLineHeight, area.getWidth(),
                                         LCD_Comp::favouriteLineHeight);
        EXPECT_EQ (countPixels (shot, line, [] (juce::Colour c) { return !isGoldOnBlack (c); }), 0)
            << "slot " << i + 1 << ": the picture under the category line";
        EXPECT_GT (countPixels (shot, line, isGoldShade), 0) << "slot " << i + 1 << ": no category line";
    }
    EXPECT_EQ (slotsLookedAt, FavoriteCont::slotCount) << "every slot in full view";
}

TEST_F (ScreenTexts, AControllerTheProgramSetsToNoneSaysSoInTheProgramWindow)
{
    // Controller 74 has no value in the program's table, 71 has 5.
    constexpr int program = 4030;
    app.engine().qor.programBank->store.replaceObject (
        program, TestPrograms::make ({ { 30, 2 } }, { { 1, 0, "Brightness" }, { 2, 0, "Resonance" } },
                                     TestPrograms::padded ({ { 1, 1, -1, 74 }, { 1, 2, 5, 71 } })));
    chooseChannel (channel);
    typeProgram (channel, program);
    app.click (*app.mainComp().screen<iPrgSelClass>()->actionButton (iPrgSelClass::parametersAction));

    PrgSelClass* window = nullptr;
    ASSERT_TRUE (app.pumpUntil (
        [&]
        {
            window = app.mainComp().screen<PrgSelClass>();
            return window != nullptr && window->isShowing() && window->program == program;
        }));
    const auto textOf = [&] (int controller)
    {
        for (int i = 0; i < window->usedControlCount; ++i)
            if (window->quickControls[i]->getItem() == ControlMap::controllerRow (channel, controller))
                return window->quickControls[i]->getDisplayText();
        return juce::String ("no control");
    };
    EXPECT_EQ (textOf (74), "NONE");
    EXPECT_EQ (textOf (71), "5");
    app.screenshot ("program window", "a controller set to none");
}

//==============================================================================

TEST (StartNotice, ALongListOfUnreadFilesStaysInsideTheWindowWithItsSignBesideTheText)
{
    WholeWindowHarness app;
    const auto home = PlayerFiles::longHomeIn (app.home().home());
    ASSERT_TRUE (home.createDirectory());
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1); // restored by the harness's home

    // Two files set aside, and pipes where the ports file and the two banks belong, each named
    // by its long path: more lines than the window has room for.
    ASSERT_TRUE (programFolder().createDirectory());
    ASSERT_TRUE (settingsFile().replaceWithText (SettingsFile::join (SettingsFile::defaults()).dropLastCharacters (3)));
    ASSERT_TRUE (favoritesFile().replaceWithText ("abc"));
    const juce::File pipes[] = { portsFile(), programDataFile(), setupDataFile() };
    for (const auto& pipe : pipes)
    {
        pipe.deleteFile(); // the ports file the harness saved for the start
        ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0644), 0) << pipe.getFullPathName();
    }
    app.start();

    auto* box = app.waitForNotice();
    ASSERT_NE (box, nullptr);
    for (const auto& file : { settingsFile(), favoritesFile(), portsFile(), programDataFile(), setupDataFile() })
        EXPECT_TRUE (box->getDescription().contains (file.getFullPathName())) << file.getFileName();

    const auto window = app.window().getScreenBounds();
    EXPECT_GE (box->getScreenY(), window.getY()) << "the box's top above the window";
    EXPECT_LE (box->getScreenBounds().getBottom(), window.getBottom()) << "the box's foot below the window";

    // The sign keeps to the column left of the text.
    const auto picture = box->createComponentSnapshot (box->getLocalBounds(), true, 1.0f);
    constexpr int signColumn = 80;
    EXPECT_GT (countPixels (picture, picture.getBounds().withWidth (signColumn), isSignRed), 200) << "no sign";
    EXPECT_EQ (countPixels (picture, picture.getBounds().withTrimmedLeft (signColumn), isSignRed), 0)
        << "the sign reaches into the text";
    app.screenshot ("file safety", "five files left unread, told at start inside the window");

    ASSERT_TRUE (app.dismissNotice (*box));
}
