// The program window's list panel driven through the window, as the main editor wires it.
#include "SelectorFixture.h"

#include "selectors/PrgSelClass.h"
#include "widgets/MouseDriver.h"
#include "widgets/WindowSession.h"

// A window with its list panel attached, shown for channel 3 over the programs of SelectorFixture.
// The tests press the panel's buttons, and what the window then reports to its listener passes
// through relay into recorder.
class ProgramList : public SelectorFixture
{
protected:
    ProgramList()
    {
        window.setScreenListener (&relay);
        window.attachListPanel (std::make_unique<ProgPanel> (&engine, screens));
        window.setBounds (16, 126, 992, 580);
        window.listPanelShown = true;
        // The window has its bounds by now, and the panel is laid out to that size. Channel 3
        // given here is the fourth number of each recorded word.
        panel().showAt (3, window.getWidth(), window.getHeight());
    }

    ProgPanel& panel() { return *window.getListPanel(); }

    // Declared before the window, so it outlives it: the window owns the panel, and the panel is
    // given this history.
    ScreenHistory screens;

    void press (StsBut* button)
    {
        ASSERT_NE (button, nullptr);
        MouseDriver::press (*button, 5, 5);
        MouseDriver::release (*button, 5, 5);
        // Runs the message loop, so that whatever a click leaves to a message has happened before
        // the next check.
        settle();
    }
    StsBut* key (int place) { return panel().keypadButtons[place]; }
    void type (const char* digits)
    {
        // Places 0 to 8 hold the digits 1 to 9 and place 10 holds 0, so '7' is place 6. The clear
        // key sits between them at 9.
        for (auto* d = digits; *d != 0; ++d)
            press (key (*d == '0' ? 10 : *d - '1'));
    }
    static constexpr int clearKey = 9, enterKey = 11, plusKey = 12, minusKey = 13;

    struct Relay final : ScreenListener
    {
        explicit Relay (Recorder& r)
            : recorder (r)
        {
        }
        void screenEvent (const ScreenEvent& e) override { recorder.programSelectorEvent (e.word); }
        Recorder& recorder;
    };

    PrgSelClass window{ &engine };
    Recorder recorder;
    Relay relay{ recorder };
};

TEST_F (ProgramList, ChildrenStandAtTheirHomes)
{
    struct Case
    {
        const char* name;
        juce::Component* child;
        juce::Rectangle<int> bounds;
        bool visible;
    };
    // Category buttons that are not offered are parked at x -1000 and hidden, so both their bounds
    // and their visibility are checked.
    const Case cases[] = {
        { "grid", &panel().grid, { 0, 0, 274, 544 }, true },
        { "CLOSE", &panel().closeButton, { 838, 518, 60, 36 }, true },
        { "1", key (0), { 760, 17, 44, 34 }, true },
        { "Enter", key (enterKey), { 852, 125, 44, 34 }, true },
        { "-", key (minusKey), { 640, 125, 44, 34 }, true },
        { "ALL", panel().bankButtons[ProgPanel::allBanks], { 380, 220, 74, 34 }, true },
        { "PIANO", panel().categoryButtons[1], { 490, 218, 86, 34 }, true },
        { "ORGAN", panel().categoryButtons[4], { 490, 266, 86, 34 }, true },
        { "MISC", panel().categoryButtons[10], { 592, 362, 86, 34 }, true },
        { "- - - - -", panel().categoryButtons[0], { -1000, 208, 86, 34 }, false },
        { "FM", panel().categoryButtons[11], { -1000, 208, 86, 34 }, false },
        { "14", panel().categoryButtons[14], { -1000, 208, 86, 34 }, false },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (c.child->getBounds(), c.bounds) << c.name;
        EXPECT_EQ (c.child->isVisible(), c.visible) << c.name;
    }
    EXPECT_EQ (panel().categoryButtons[4]->labelColour, juce::Colour (0xff00abdf));
    EXPECT_EQ (panel().getBounds(), window.getLocalBounds());
    EXPECT_EQ (screens.current, ScreenCode::programSelector);
}

TEST_F (ProgramList, FiltersLightOneButtonAndListTheGrid)
{
    struct Case
    {
        StsBut* button;
        juce::Array<int> listed;
    };
    // Each listing follows from the button alone, not from the one pressed before: PIANO after ALL
    // includes the user piano 4100, and ORGAN after USER still finds 300.
    const Case cases[] = {
        { panel().bankButtons[ProgPanel::allBanks], { 1, 2, 3, 300, 301, 4100 } },
        { panel().categoryButtons[1], { 1, 2, 3, 4100 } },
        { panel().bankButtons[ProgPanel::userBank], { 4100 } },
        { panel().categoryButtons[4], { 300 } },
        { panel().bankButtons[ProgPanel::factoryBank], { 1, 2, 3, 300, 301 } },
    };
    for (const auto& c : cases)
    {
        press (c.button);
        EXPECT_EQ (panel().grid.ids, c.listed) << c.button->getText();
        int lit = 0;
        // Both groups are counted together, since banks and categories exclude each other:
        // lighting PIANO must put out ALL.
        for (auto* group : { &panel().bankButtons, &panel().categoryButtons })
            for (auto* b : *group)
                lit += b->isLit() ? 1 : 0;
        EXPECT_EQ (lit, 1) << c.button->getText();
        EXPECT_TRUE (c.button->isLit());
    }
    EXPECT_EQ (recorder.take(), "");
}

TEST_F (ProgramList, TheKeypadTypesIntoTheWindowsDisplayAndEnterSelectsThroughTheWindow)
{
    type ("30");
    EXPECT_EQ (window.programDisplay.entryText, "30");
    type ("00");
    EXPECT_EQ (window.programDisplay.entryText, "3000") << "a fifth digit is dropped";
    press (key (clearKey));
    type ("300");
    press (key (enterKey));
    // Each word reads kind, item, group, channel, value. Enter reports the selection (14) and then
    // the commit (7), both for program 300 on channel 3.
    EXPECT_EQ (recorder.take(), "14 11 11 3 300, 7 11 11 3 300");
    press (key (plusKey));
    EXPECT_EQ (recorder.take(), "14 11 11 3 301, 7 11 11 3 301");
    press (key (minusKey));
    EXPECT_EQ (recorder.take(), "14 11 11 3 300, 7 11 11 3 300");
    // Ids shared across groups: "-" and ALL (200), "0", FACTORY and CLOSE (0).
    press (panel().bankButtons[ProgPanel::allBanks]);
    EXPECT_EQ (recorder.take(), "");
    EXPECT_TRUE (panel().isVisible());
}

TEST_F (ProgramList, CloseHidesAndParksTheListAndClearsTheFlag)
{
    // Closing also moves the list out of the window's area, and the recorder stays empty because
    // no program was chosen.
    press (&panel().closeButton);
    EXPECT_FALSE (panel().isVisible());
    EXPECT_FALSE (window.listPanelShown);
    EXPECT_EQ (panel().getBounds(), juce::Rectangle<int> (-2000, -100, 50, 50));
    EXPECT_EQ (recorder.take(), "");
}
