#include <gtest/gtest.h>

#include "library/EntryList.h"
#include "support/PumpMessages.h"

namespace
{
    // A list of rows named "Row 1" to "Row n", the row map showing the entries back to front
    // so that a row and the entry it shows differ.
    struct NamedList final : public EntryList
    {
        explicit NamedList (int rows, int visible = 4)
        {
            for (int i = 0; i < rows; ++i)
                rowMap.add (rows - 1 - i);
            listWidth = 302;
            setSize (334, visible * rowHeight);
        }
        juce::String rowName (int entry) const override { return "Entry " + juce::String (entry); }
    };

    juce::MouseEvent eventAt (juce::Component& c, int x, int y)
    {
        const juce::Point<float> at ((float) x, (float) y);
        return { juce::Desktop::getInstance().getMainMouseSource(),
                 at,
                 juce::ModifierKeys::leftButtonModifier,
                 0.0f,
                 0.0f,
                 0.0f,
                 0.0f,
                 0.0f,
                 &c,
                 &c,
                 juce::Time(),
                 at,
                 juce::Time(),
                 1,
                 false };
    }

    void press (EntryList& list, int x, int y) { list.mouseDown (eventAt (list, x, y)); }

    void wheel (EntryList& list, float deltaY)
    {
        juce::MouseWheelDetails details{};
        details.deltaY = deltaY;
        list.mouseWheelMove (eventAt (list, 100, 10), details);
    }

    juce::Image paintOf (EntryList& list)
    {
        juce::Image image (juce::Image::ARGB, list.getWidth(), list.getHeight(), true);
        juce::Graphics g (image);
        list.paint (g);
        return image;
    }

    class EntryListTest : public ::testing::Test
    {
    protected:
        const juce::ScopedJuceInitialiser_GUI gui;
    };
} // namespace

TEST_F (EntryListTest, APressInTheRowAreaSelectsTheRowUnderItOrTheLast)
{
    struct Case
    {
        const char* what;
        int rows, scrolledTo, x, y;
        int row, entry; // expected; entry -1 and no report when nothing is selected
    };
    const Case cases[] = {
        { "second row", 6, 0, 40, 40, 1, 4 },
        { "below the last row", 3, 0, 40, 130, 2, 0 },
        { "top row after scrolling", 10, 5, 40, 5, 5, 4 },
        { "far left of the scroll bar", 6, 0, 271, 40, 1, 4 },
        { "empty list", 0, 0, 40, 5, -1, -1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        NamedList list (c.rows);
        list.scrollTo (c.scrolledTo);
        press (list, c.x, c.y);
        EXPECT_EQ (list.selectedRow, c.row);
        EXPECT_EQ (list.selectedEntry, c.entry);
        const auto reports = c.entry < 0 ? 0 : 1;
        ASSERT_EQ (list.events.size(), reports);
        if (reports == 1)
        {
            EXPECT_EQ (ControlEvent::kind (list.events[0]), EntryList::rowSelected);
            EXPECT_EQ (ControlEvent::value (list.events[0]), c.entry);
        }
    }
}

TEST_F (EntryListTest, AnEmptyListKeepsTheEntryItLastSelected)
{
    NamedList list (0);
    list.selectedEntry = 2;
    press (list, 40, 5);
    EXPECT_EQ (list.selectedEntry, 2);
}

TEST_F (EntryListTest, ADoubleClickReportsWithTheSelectedEntry)
{
    NamedList list (5);
    press (list, 40, 80);
    list.mouseDoubleClick (eventAt (list, 40, 80));
    ASSERT_EQ (list.events.size(), 2);
    EXPECT_EQ (ControlEvent::kind (list.events[1]), EntryList::doubleClicked);
    EXPECT_EQ (ControlEvent::value (list.events[1]), 2);
}

TEST_F (EntryListTest, TheTrackStepsOneRowAtOnceThenRepeatsUntilRelease)
{
    NamedList list (10);
    paintOf (list); // places the thumb
    press (list, 315, 120);
    EXPECT_EQ (list.scrollPosition, 1);
    EXPECT_EQ (list.firstVisibleRow, 1);
    EXPECT_TRUE (list.isStepping());
    list.mouseUp (eventAt (list, 315, 120));
    EXPECT_FALSE (list.isStepping());

    list.scrollTo (6);
    paintOf (list);
    press (list, 315, 5);
    EXPECT_EQ (list.scrollPosition, 5);
    list.mouseUp (eventAt (list, 315, 5));
    EXPECT_FALSE (list.isStepping());
}

TEST_F (EntryListTest, TheRepeatKeepsSteppingWhileTheButtonIsHeld)
{
    NamedList list (10);
    paintOf (list);
    press (list, 315, 120);
    const auto deadline = juce::Time::getMillisecondCounter() + 5000;
    while (list.scrollPosition < 3 && juce::Time::getMillisecondCounter() < deadline)
        pumpMessagesFor (20);
    EXPECT_GE (list.scrollPosition, 3);
    list.mouseUp (eventAt (list, 315, 120));
}

TEST_F (EntryListTest, ThePressesOfAListThatFitsChangeNothingRightOfTheRows)
{
    NamedList list (3);
    press (list, 315, 120);
    wheel (list, -1.0f);
    EXPECT_EQ (list.scrollPosition, 0);
    EXPECT_FALSE (list.isStepping());
    EXPECT_TRUE (list.events.isEmpty());
}

TEST_F (EntryListTest, DraggingTheThumbReachesTheLastRowsAndNoFurther)
{
    struct Case
    {
        int dragY, position;
    };
    // Four rows of ten shown: the thumb travels 4 x 34 - 43 = 93 pixels over 6 positions.
    const Case cases[] = { { 500, 6 }, { 23 + 94, 6 }, { 23 + 47, 3 }, { 10, 0 }, { -300, 0 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.dragY);
        NamedList list (10);
        paintOf (list);
        press (list, 315, 20);
        list.mouseDrag (eventAt (list, 315, c.dragY));
        EXPECT_EQ (list.scrollPosition, c.position);
        EXPECT_EQ (list.firstVisibleRow, c.position);
    }
}

TEST_F (EntryListTest, ARowPressDraggedOutsideScrollsOneRowPerMovement)
{
    NamedList list (10);
    press (list, 40, 10);
    for (int i = 0; i < 8; ++i)
        list.mouseDrag (eventAt (list, 40, 200));
    EXPECT_EQ (list.scrollPosition, 6);
    list.mouseDrag (eventAt (list, 40, -5));
    EXPECT_EQ (list.scrollPosition, 5);
    EXPECT_EQ (list.selectedRow, 0); // the selection stays where the press put it
}

TEST_F (EntryListTest, AWheelEventMovesOneRowWhateverItsSize)
{
    NamedList list (10);
    wheel (list, -40.0f);
    EXPECT_EQ (list.scrollPosition, 1);
    wheel (list, 0.0f);
    EXPECT_EQ (list.scrollPosition, 1);
    wheel (list, 0.01f);
    EXPECT_EQ (list.scrollPosition, 0);
}

TEST_F (EntryListTest, RowsAreDrawnAsBoxesWithTheSelectedOneLit)
{
    NamedList list (10);
    const auto normal = list.renderRow (0, false);
    const auto lit = list.renderRow (0, true);
    ASSERT_EQ (normal.getBounds(), juce::Rectangle<int> (0, 0, 298, 34));
    EXPECT_EQ (normal.getPixelAt (150, 1).getARGB(), 0xFF373535u);
    EXPECT_EQ (normal.getPixelAt (150, 33).getARGB(), 0xFF373535u);
    EXPECT_EQ (normal.getPixelAt (250, 17).getARGB(), 0xFF3B3B43u);
    EXPECT_EQ (lit.getPixelAt (250, 17).getARGB(), 0xFF7B7F95u);
    EXPECT_EQ (normal.getPixelAt (250, 4).getARGB(), 0xFF000000u); // the box's outline
}

TEST_F (EntryListTest, TheScrollBarShowsOnlyWhenRowsAreHidden)
{
    NamedList fits (4), hides (5);
    const auto withoutBar = paintOf (fits);
    const auto withBar = paintOf (hides);
    EXPECT_EQ (withoutBar.getPixelAt (316, 100).getARGB(), 0xFF373535u);
    EXPECT_NE (withBar.getPixelAt (316, 10), withoutBar.getPixelAt (316, 10));   // the thumb at the top
    EXPECT_NE (withBar.getPixelAt (316, 100), withoutBar.getPixelAt (316, 100)); // the track below it
}
