/*
 * Drives the object display and the favourite button around it through presses, object data and
 * painting, then compares event codes, texts and pixels. The display's eventCode is read straight
 * after each simulated press, while the button's codes are collected by a change listener and need
 * the message loop to be pumped first. A press on the button's display comes out as the button's
 * own code. The painting tests render into images and compare them with the picture sheet, with a
 * computed colour or with a second rendering, so they need no stored reference pictures.
 */
#include <gtest/gtest.h>

#include "MouseDriver.h"
#include "support/TempHome.h"
#include "widgets/CategoryPictures.h"
#include "widgets/FavBut.h"
#include "widgets/LCD_Comp.h"

TEST (ObjectDisplay, PressesReportTheRegionTheyHitAndReleasesReport506)
{
    // The size passed in is not kept in the compact mode: 212 by 103 goes in, and the display
    // measures 216 by 48.
    LCD_Comp display (LCD_Comp::compact, 212, 103);
    EXPECT_EQ (display.getWidth(), 216);
    EXPECT_EQ (display.getHeight(), 48);

    // Each entry is x, y and the expected code. At x 70 the height decides, 503 at y 20 and 502 at
    // y 40, while the points at x 20 and x 62 both give 501.
    const std::tuple<int, int, int> cases[] = { { 70, 20, 503 }, { 70, 40, 502 }, { 20, 20, 501 }, { 62, 32, 501 } };
    for (auto [x, y, code] : cases)
    {
        MouseDriver::press (display, x, y);
        EXPECT_EQ (display.eventCode, code) << x << "," << y;
        MouseDriver::release (display, x, y);
        EXPECT_EQ (display.eventCode, 506);
    }
    // The point that gave 502 above now gives 507, because favouriteMode replaces the region codes
    // there.
    display.favouriteMode = true;
    MouseDriver::press (display, 70, 40);
    EXPECT_EQ (display.eventCode, 507);
}

TEST (ObjectDisplay, NumbersAndCategoryLinesAreShownAsTheInstrumentWould)
{
    // The 212 by 103 content is centred in the larger display: (280 - 212) / 2 = 34 and (150 -
    // 103) / 2 = 23, rounded down.
    LCD_Comp display (LCD_Comp::program, 280, 150);
    EXPECT_EQ (juce::Point<int> (display.contentX, display.contentY), juce::Point<int> (34, 23));

    // Number 0 stands for no object, so its text stays empty instead of showing "0".
    display.setObjectInfo (0, 1, 2, "Grand", "a", "b", "c");
    EXPECT_EQ (display.numberText, "");
    display.setObjectInfo (12, 1, 2, "Grand", "a", "b", "c");
    EXPECT_EQ (display.numberText, "12");
    display.showEntry = true;
    // Setting a number ends the entry state but leaves the name and texts of the last
    // setObjectInfo in place; text3 holds "b", the middle one of the three strings after the name.
    display.setNumber (40);
    EXPECT_FALSE (display.showEntry);
    EXPECT_EQ (display.name + display.text3, "Grandb");

    // The category names are the model's; a variant adds its name where it has one.
    const std::tuple<int, int, const char*> lines[] = {
        { 1, 2, "PIANO: Japanese" },
        { 1, 4, "PIANO" },
        { 5, 2, "STRINGS/PAD: Pad" },
        { 6, 2, "BRASS/WIND" },
        { 8, 1, "GUITAR/BASS: Acoustic" },
        { 9, 2, "DRUM/PERC: Perc" },
        { 0, 0, "-----------" },
        { 11, 0, "FM" },
        { 20, 1, "20" },
        { -3, 0, "-3" },
        { 14, 2, "14" },
    };
    // A variant without a name leaves the bare category name, as with 6/2. A category without a
    // name falls back to its number as text, negative ones included, and category 0 gives the
    // dashes.
    for (const auto& [category, variant, line] : lines)
        EXPECT_EQ (LCD_Comp::categoryLine (category, variant), line) << category << "/" << variant;
}

TEST (ObjectDisplay, TheProgramPictureComesFromItsCategoryCell)
{
    LCD_Comp display (LCD_Comp::program, 212, 103);
    // Unnamed categories (above the model's names, or negative) show the blank picture.
    for (auto [category, sub, column, row] : { std::tuple{ 1, 2, 1, 1 },
                                               { 5, 2, 6, 0 },
                                               { 6, 0, 10, 0 },
                                               { 11, 3, 12, 0 },
                                               { 20, 3, 0, 0 },
                                               { 40, 9, 0, 0 },
                                               { -2, 1, 0, 0 } })
    {
        // The number is fixed and the texts are empty, so only category and sub choose the
        // picture.
        display.setObjectInfo (7, category, sub, {}, {}, {}, {});
        juce::Image image (juce::Image::ARGB, 212, 103, true);
        {
            juce::Graphics g (image);
            display.paintEntireComponent (g, false);
        }
        // Below the name band the display shows the picture itself, pixel for pixel.
        int differing = 0;
        // The sheet image1 is a grid of 212 by 103 cells. Category 5 with sub 2 expects column 6,
        // row 0, so its pixels start at x = 6 * 212 = 1272. Rows 53 to 102 are compared, and
        // mismatches are counted so that a wrong cell gives one failure instead of thousands.
        for (int y = 53; y < 103; ++y)
            for (int x = 0; x < 212; ++x)
                differing += image.getPixelAt (x, y) != display.image1.getPixelAt (212 * column + x, 103 * row + y);
        EXPECT_EQ (differing, 0) << category << "/" << sub;
    }
}

TEST (FavouriteButton, APressReports501AndAHeldPress504)
{
    struct Codes : juce::ChangeListener
    {
        explicit Codes (FavBut& b)
            : button (b)
        {
        }
        // The code is read when the message is delivered, not when it was sent, so two changes
        // before one delivery would be recorded once, with the later code.
        void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.add (button.eventCode); }
        FavBut& button;
        juce::Array<int> codes;
    };

    FavBut button;
    Codes codes (button);
    button.addChangeListener (&codes);

    MouseDriver::press (button, 0, 0);
    MouseDriver::release (button, 0, 0);
    // Press and release both happen before the message is delivered, and the listener still finds
    // 501, so the release does not overwrite the code. The release must also have stopped the hold
    // timer, or a 504 would follow.
    EXPECT_TRUE (pumpUntil ([&] { return codes.codes.size() == 1; }));
    EXPECT_FALSE (button.isTimerRunning());

    // A press on the display itself reaches the button through the display's 507.
    MouseDriver::press (*button.display, 50, 50);
    // This press is not released, so the hold timer runs out: the tap's 501 is followed by a
    // second 501 and then by 504.
    EXPECT_TRUE (pumpUntil ([&] { return codes.codes.size() == 3; }));
    EXPECT_EQ (codes.codes, juce::Array<int> ({ 501, 501, 504 }));
    // The listener is destroyed before the button, being declared after it, so it is removed while
    // both still exist.
    button.removeChangeListener (&codes);
}

TEST (FavouriteButton, EmptySlotsHideTheirDisplayAndTheFrameMarksTheCurrentOne)
{
    FavBut button;
    // Object number 0 marks an empty slot, even though a category and a name are given.
    button.setObject (0, 1, "x", "", 0, "");
    EXPECT_FALSE (button.display->isVisible());
    button.setObject (5, 1, "Grand", "", 1, "");
    EXPECT_TRUE (button.display->isVisible());
    EXPECT_EQ (button.display->numberText, "5");
    // The fifth argument of setObject becomes the display's mode.
    EXPECT_EQ (button.display->mode, 1);

    for (bool highlighted : { false, true })
    {
        button.highlighted = highlighted;
        juce::Image image (juce::Image::ARGB, 214, 105, true);
        juce::Graphics g (image);
        button.paint (g);
        // Only the button's own paint runs, without its child display, and y 0 lies on the frame's
        // top edge. The frame colour is laid over black at 0xcc / 255 = 0.8, so the highlighted
        // cyan ends up with green and blue near 204, and the other case stays black.
        EXPECT_EQ (image.getPixelAt (100, 0),
                   juce::Colours::black.interpolatedWith (juce::Colour (highlighted ? 0xff00ffffu : 0xff000000u),
                                                          0xcc / 255.0f))
            << highlighted;
    }
}

TEST (FavouriteButton, AHoldLapsesWhenThePopupIsHiddenAndAnUnchangedObjectIsNotRepainted)
{
    struct Codes : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            // The cast holds because this listener is registered with a FavBut and nothing else.
            codes.add (static_cast<FavBut*> (source)->eventCode);
        }
        juce::Array<int> codes;
    } codes;

    juce::Component popup;
    popup.setVisible (true);
    FavBut button;
    popup.addAndMakeVisible (button);
    button.addChangeListener (&codes);

    MouseDriver::press (button, 0, 0);
    ASSERT_TRUE (pumpUntil ([&] { return codes.codes.size() == 1; }));
    // Hiding the parent leaves the button's own visible flag set, so the hold has to notice that
    // the button is no longer showing. No release is sent before the timer stops.
    popup.setVisible (false); // a tap that switched the mode hid the popup
    ASSERT_TRUE (pumpUntil ([&] { return !button.isTimerRunning(); }));
    // The timer has stopped, but a 504 might still be queued; the condition must stay false for
    // the whole wait.
    EXPECT_FALSE (holdsWithin ([&] { return codes.codes.size() > 1; }, 300));
    EXPECT_EQ (codes.codes, juce::Array<int> ({ 501 }));
    MouseDriver::release (button, 0, 0);

    button.setObject (300, 1, "Grand", "PIANO", 0, "Plio");
    button.display->showEntry = true; // a refill would clear it
    button.setObject (300, 1, "Grand", "PIANO", 0, "Plio");
    EXPECT_TRUE (button.display->showEntry);
    // One differing argument, here the number, is enough to have the display filled again.
    button.setObject (301, 1, "Grand", "PIANO", 0, "Plio");
    EXPECT_EQ (button.display->number, 301);
    button.removeChangeListener (&codes);
}

// A slot's display is no taller than its picture: the category line (lower left) and the mark
// line (lower right) must still land inside it.
TEST (FavouriteButton, TheCategoryAndMarkLinesShowWithinTheSlot)
{
    // Builds a fresh slot for each call and returns a strip of its display as a separate image, so
    // its coordinates start at 0, 0 whichever area was cut out.
    auto lowerRows = [] (int category, const juce::String& mark, juce::Rectangle<int> area)
    {
        FavBut button;
        button.setObject (5, category, "Grand", "", LCD_Comp::program, mark);
        const auto image = button.display->createComponentSnapshot (button.display->getLocalBounds());
        return image.getClippedImage (area).createCopy();
    };
    // Walks the size of the first image only, so both images must come from areas of equal size.
    auto same = [] (const juce::Image& a, const juce::Image& b)
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;
        return true;
    };
    // The bottom 14 rows, 89 to 102, split into two halves of 106 pixels.
    const juce::Rectangle<int> lowerLeft (0, 103 - 14, 106, 14), lowerRight (106, 103 - 14, 106, 14);

    // Two categories on the same picture, so that only their lines tell them apart.
    ASSERT_EQ (CategoryPictures::cellFor (20, 0), CategoryPictures::cellFor (14, 0));
    // Neither category has a name, so the lines read "20" and "14"; a line drawn below the
    // display's edge would leave the two strips identical.
    EXPECT_FALSE (same (lowerRows (20, {}, lowerLeft), lowerRows (14, {}, lowerLeft))) << "the category line";
    // Category and picture are the same on both sides here, so the mark is the only thing that can
    // differ.
    EXPECT_FALSE (same (lowerRows (20, {}, lowerRight), lowerRows (20, "FAV 3", lowerRight))) << "the mark line";
}
