#include "midi/MidiEngineFixture.h"

#include "midi_dialogs/MIDI_scan.h"
#include "widgets/MouseDriver.h"

// The scan as the about panel holds it: a hidden child that speaks by change messages.
class ScanNotice : public MidiEngineFixture,
                   public juce::ChangeListener
{
protected:
    void SetUp() override
    {
        start();
        other.answerAs ({ 0x10, 0x00, 0x01, 0x00 }); // listed first, another model
        about.setBounds (0, 0, 1024, 704);
        scan = std::make_unique<MIDI_scan> (*engine);
        about.addChildComponent (*scan);
        scan->addChangeListener (this);
    }

    void TearDown() override
    {
        scan = nullptr;
        MidiEngineFixture::TearDown();
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        ++reports;
        scan = nullptr; // the about panel deletes the scan from here
    }

    juce::Component about;
    std::unique_ptr<MIDI_scan> scan;
    int reports = 0;
};

TEST_F (ScanNotice, ShowsNotConnectedWhenNothingAnswersAndAClickClosesIt)
{
    zerva.setSilent (true);
    other.setSilent (true);
    scan->start();
    EXPECT_FALSE (scan->isVisible()) << "invisible while it runs";
    ASSERT_TRUE (pumpUntil ([&] { return scan->isNoticeShown(); }, 20000));

    EXPECT_TRUE (scan->isVisible());
    EXPECT_EQ (scan->getBounds(), juce::Rectangle<int> (214, 79, 600, 100));
    EXPECT_EQ (reports, 0);
    const auto picture = scan->createComponentSnapshot (scan->getLocalBounds());
    EXPECT_EQ (picture.getPixelAt (300, 90).getAlpha(), 0xee) << "the notice's box is drawn";

    MouseDriver::press (*scan, 50, 50);
    ASSERT_TRUE (pumpUntil ([&] { return reports > 0; }));
    EXPECT_EQ (scan, nullptr);
}

TEST_F (ScanNotice, FindingTheInstrumentReportsWithoutANotice)
{
    // Both devices known to the holder: the instrument answers on the second input.
    engine->selectInputPort (1);
    engine->selectOutputPort (1);
    scan->start();
    ASSERT_TRUE (pumpUntil ([&] { return reports > 0; }, 20000));
    EXPECT_EQ (scan, nullptr);
    EXPECT_TRUE (engine->instrumentIdentified.load());
    EXPECT_EQ (engine->portNames[0], "Zerva USB MIDI");
}
