// The controllers panel and its channel strips: binding, layout, incoming rows and user moves.
#include "app/MainCompFixture.h"
#include "panels/kontrols.h"

TEST (ChannelCntrClass, DrawsSliderValuesAsIndicatorsAndMeterFrames)
{
    juce::ScopedJuceInitialiser_GUI gui;
    const std::pair<int, int> frames[] = {
        { 0, 0 }, { 1, 0 }, { 2, 1 }, { 14, 1 }, { 15, 2 }, { 126, 9 }, { 127, 10 }
    };
    for (const auto& [value, frame] : frames)
        EXPECT_EQ (ChannelCntrClass::meterFrame (value), frame) << value;

    ChannelCntrClass strip (0);
    strip.scale = 0.5f;
    EXPECT_EQ (strip.indicatorTop (0), 51);
    EXPECT_EQ (strip.indicatorTop (64), 33);
    EXPECT_EQ (strip.indicatorTop (127), 17);
    EXPECT_EQ (strip.handleTop (strip.getValue (ChannelCntrClass::pitchIndicator)), 45);
    EXPECT_EQ (strip.handleTop (strip.getValue (ChannelCntrClass::modulationIndicator)), 60);

    for (const int ignored : { -1, 9, 10, 13 })
        strip.setValue (ignored, 99);
    for (const int index : { 9, 10 })
        EXPECT_EQ (strip.getValue (index), 0);
    strip.setValue (4, 200); // the low byte, read back signed
    EXPECT_EQ (strip.getValue (4), -56);
}

class ControllersPanel : public MainCompFixture
{
protected:
    void SetUp() override
    {
        MainCompFixture::SetUp();
        makeProcessor();
        panel = std::make_unique<kontrols> (&engine());
    }
    void TearDown() override
    {
        panel = nullptr;
        MainCompFixture::TearDown();
    }
    int row (int channel, int controller) const { return ControlMap::controllerRow (channel, controller); }
    std::unique_ptr<kontrols> panel;
};

TEST_F (ControllersPanel, BindsItsColumnsToThePanelRowsOfTheShownChannel)
{
    EXPECT_EQ (panel->sliders.size(), 12);
    EXPECT_EQ (panel->controlCount, 12);
    EXPECT_EQ (panel->sliders[0]->getItem(), 268);
    EXPECT_EQ (panel->knobs[0]->getItem(), 327);
    EXPECT_EQ (panel->switches[0]->getItem(), 336);
    EXPECT_EQ (panel->sliders[9]->getItem(), 11);
    engine().controlMap.setValue (row (5, 24), 77);
    panel->selectChannel (5);
    EXPECT_EQ (panel->sliders[4]->getItem(), row (5, 24));
    EXPECT_EQ (panel->sliders[4]->channel, 5);
    EXPECT_EQ (panel->sliders[4]->getValue(), 77);
    EXPECT_EQ (panel->switches[4]->caption, "1");
}

TEST_F (ControllersPanel, LaysOutAroundItsContentOrigin)
{
    const std::pair<int, int> widths[] = { { 992, 21 }, { 951, 0 }, { 950, 0 }, { 949, 0 }, { 948, -1 } };
    for (const auto& [width, origin] : widths)
    {
        panel->layoutFor (16, 64, width, 704);
        EXPECT_EQ (panel->originX, origin) << width;
    }
    panel->layoutFor (16, 64, 992, 704);
    EXPECT_EQ (panel->sliders[4]->getBounds(), juce::Rectangle<int> (91, 126, 40, 178));
    EXPECT_EQ (panel->strips[5]->getBounds(), juce::Rectangle<int> (21 + 239, 20 + 416, 230, 80));
    EXPECT_LT (panel->sliders[3]->getRight(), 0);
}

TEST_F (ControllersPanel, ShowsIncomingRowsWhereThePanelShowsThem)
{
    panel->controllerChanged (row (5, 24), 90); // another channel's slider: its strip only
    EXPECT_EQ (panel->strips[5]->getValue (4), 90);
    EXPECT_NE (panel->sliders[4]->getValue(), 90);
    panel->controllerChanged (row (5, 14), 50); // another channel's knob: shown nowhere
    EXPECT_NE (panel->knobs[4]->getValue(), 50);

    panel->controllerChanged (row (0, 14), 60);
    EXPECT_EQ (panel->knobs[4]->getValue(), 60);
    panel->controllerChanged (row (0, 90), 127);
    EXPECT_EQ (panel->switches[8]->getValue(), 127);
    panel->controllerChanged (row (0, 24), 100);
    EXPECT_EQ (panel->sliders[4]->getValue(), 100);
    EXPECT_EQ (panel->strips[0]->getValue (4), 100);
}

TEST_F (ControllersPanel, TheHiddenExtraControlsNeverTakeChannelZerosStripRows)
{
    // Items 11-13 are channel 0's program, solo and mute rows; the extras must not show them.
    const int before = panel->sliders[9]->getValue();
    for (const int stripRow : { 11, 12, 13 })
        panel->controllerChanged (stripRow, 1);
    EXPECT_EQ (panel->sliders[9]->getValue(), before);
    const auto sent = sentAfter (
        [&]
        { panel->stsContEvent (panel->sliders[10], ControlEvent::make (StsContEventKind::switched, 12, 0, 0, 1)); });
    EXPECT_EQ (sent, "");
    EXPECT_EQ (engine().controlMap.value (12), 0);
}

TEST_F (ControllersPanel, PressingAHiddenExtraControlChangesNoRow)
{
    // Hears what the control reports, beside the panel.
    struct Words final : public StsContListener
    {
        void stsContEvent (StsCont*, ControlEvent::Word word) override { heard.add (word); }
        juce::Array<ControlEvent::Word> heard;
    };

    // A panel on an engine with no instrument, so that every row change in its queue is the
    // panel's own.
    panel = nullptr;
    makeProcessor (false);
    panel = std::make_unique<kontrols> (&engine());
    engine().rowEventQueue.drain();

    // The press goes through each extra's own handler, so the panel hears the word the control
    // really makes; whichever extra it is, that word stands for no row. (The panel goes after
    // this test's body, and with it the controls that name this listener.)
    Words words;
    for (int extra = kontrols::columns; extra < panel->sliders.size(); ++extra)
    {
        SCOPED_TRACE (extra);
        auto& control = *panel->sliders[extra];
        control.setBounds (0, 0, 48, 20);
        words.heard.clearQuick();
        control.addContListener (&words);
        const int item = control.getItem();
        const int stored = engine().controlMap.value (item);
        MouseDriver::click (control, 20, 10);
        ASSERT_EQ (words.heard.size(), 1) << "the press made its word";
        EXPECT_EQ (ControlEvent::kind (words.heard[0]), StsContEventKind::switched);
        EXPECT_TRUE (engine().rowEventQueue.drain().empty()) << "a row change was made";
        EXPECT_EQ (engine().controlMap.value (item), stored);
    }
}

TEST_F (ControllersPanel, SendsSliderAndSwitchMovesOnTheShownChannel)
{
    panel->selectChannel (3);
    auto& slider = *panel->sliders[4];
    const auto moved = sentAfter (
        [&]
        { panel->stsContEvent (&slider, ControlEvent::make (StsContEventKind::dragged, row (3, 24), 17, 3, 100)); });
    EXPECT_EQ (moved, "B31864");
    EXPECT_EQ (slider.getValue(), 100);
    EXPECT_EQ (panel->strips[3]->getValue (4), 100);

    auto& sw = *panel->switches[4];
    sw.setBounds (0, 0, 40, 30);
    const auto pressed = sentAfter ([&] { MouseDriver::click (sw, 20, 20); });
    EXPECT_EQ (pressed, "B3557F");
    // A wheel step changes nothing and sends nothing.
    EXPECT_EQ (sentAfter ([&] { MouseDriver::wheel (slider, 1.0f); }), "");
}

TEST_F (ControllersPanel, AStripClickOrAButtonSelectsItsChannel)
{
    panel->stsbutClicked (panel->channelButtons[6], 0);
    EXPECT_EQ (panel->shownChannel, 6);
    panel->changeListenerCallback (panel->strips[2]);
    EXPECT_EQ (panel->shownChannel, 2);
}
