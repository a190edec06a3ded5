#include "MouseDriver.h"
#include "midi/MidiEngineFixture.h"
#include "widgets/KeyBrd.h"
#include "widgets/OctaveKeyClass.h"
#include "widgets/PianoKey.h"
#include "widgets/StsBut.h"
#include "widgets/StsLabel.h"
#include "widgets/WindowSession.h"
#include "widgets/i_Image.h"

// The keyboard strip on an engine whose output reaches the simulated instrument: what the
// user does on the keys must arrive there as note bytes.
class OnScreenKeyboard : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        engine->selectOutputPort (outputPosition ("Zerva USB MIDI"));
        keyboard = std::make_unique<KeyBrd> (engine.get(), &keys);
        keyboard->setBounds (16, 315, 1024, 460);
    }

    PianoKey& key (int index) { return *keyboard->keys[index]; }

    juce::String pressAndRelease (int index, int y)
    {
        return sentAfter (
            [&]
            {
                MouseDriver::press (key (index), 10, y);
                MouseDriver::release (key (index), 10, y);
            });
    }

    KeyboardPlayState keys;
    std::unique_ptr<KeyBrd> keyboard;
};

TEST_F (OnScreenKeyboard, KeysPlayTheirNoteWithAVelocityFromTheHeightOfTheStrike)
{
    struct Case
    {
        int key, y;
        const char* sent;
    };
    const Case cases[] = {
        { 0, 241, "90247F 802400" },  // the loudest place on a white key
        { 0, 0, "902405 802400" },    // the very top is the softest
        { 0, 363, "902405 802400" },  // and the front edge again
        { 1, 130, "90257C 802500" },  // a black key, just past its loudest point
        { 23, 200, "903B56 803B00" }, // the top key of the second octave
        { 0, 371, "" },               // below the playable part of the key
    };
    for (const auto& c : cases)
        EXPECT_EQ (pressAndRelease (c.key, c.y), c.sent) << "key " << c.key << " at y " << c.y;
    EXPECT_FALSE (keys.keyHeld);
}

TEST_F (OnScreenKeyboard, AHeldKeyIsReleasedWhenTheKeyboardGoesAway)
{
    EXPECT_EQ (sentAfter ([&] { MouseDriver::press (key (4), 10, 241); }), "90287F");
    EXPECT_TRUE (key (4).isDown());
    EXPECT_TRUE (keys.keyHeld);

    EXPECT_EQ (sentAfter ([&] { keyboard = nullptr; }), "802800");
    EXPECT_FALSE (keys.keyHeld);
}

TEST_F (OnScreenKeyboard, AReleaseEndsTheNoteThatWasStartedEvenAfterAChannelChange)
{
    keyboard->channelMenuRunner = [] (const juce::PopupMenu&) { return 5; };
    EXPECT_EQ (sentAfter ([&] { MouseDriver::press (key (0), 10, 241); }), "90247F");
    EXPECT_EQ (sentAfter ([&] { keyboard->chooseChannel(); }), "F0074603004004F7");
    EXPECT_EQ (sentAfter ([&] { MouseDriver::release (key (0), 10, 241); }), "802400");
}

TEST_F (OnScreenKeyboard, TheChannelMenuMovesTheKeysToTheChosenChannel)
{
    EXPECT_EQ (keyboard->channelLabel->text, "Channel  1");
    int offered = 0;
    keyboard->channelMenuRunner = [&] (const juce::PopupMenu& menu)
    {
        offered = menu.getNumItems();
        return 5;
    };
    // A press on the label opens the menu.
    EXPECT_EQ (sentAfter (
                   [&]
                   {
                       MouseDriver::press (*keyboard->channelLabel, 10, 10);
                       keyboard->channelLabel->dispatchPendingMessages();
                   }),
               "F0074603004004F7");
    EXPECT_EQ (offered, 16);
    EXPECT_EQ (keyboard->channelLabel->text, "Channel  5");
    EXPECT_EQ (pressAndRelease (0, 241), "94247F 842400");

    // A dismissed menu changes nothing.
    keyboard->channelMenuRunner = [] (const juce::PopupMenu&) { return 0; };
    EXPECT_EQ (sentAfter ([&] { keyboard->chooseChannel(); }), "");
    EXPECT_EQ (engine->currentChannel.load(), 5);
}

TEST_F (OnScreenKeyboard, TheOctaveStripPicksTheOctaveAtTheReleaseAndSilencesTheChannel)
{
    auto& strip = *keyboard->octaveStrip;
    EXPECT_EQ (keys.octave, 3);
    EXPECT_EQ (strip.firstNote, 36);
    EXPECT_EQ (keyboard->noteLabels[0]->text, "C3");
    EXPECT_EQ (keyboard->noteLabels[13]->text, "B4");

    // During a drag the window follows the pointer note by note; the keys keep their octave.
    MouseDriver::press (strip, 157, 10);
    EXPECT_EQ (strip.firstNote, 48);
    MouseDriver::dragTo (strip, 165, 10);
    EXPECT_EQ (strip.firstNote, 52);
    EXPECT_EQ (keys.octave, 3);

    // Near the left edge: note 0; the release applies octave 0 and sends 128 note offs.
    MouseDriver::dragTo (strip, 5, 10);
    EXPECT_EQ (strip.firstNote, 0);
    const auto sent = sentAfter (
        [&]
        {
            MouseDriver::release (strip, 5, 10);
            strip.dispatchPendingMessages();
        });
    const auto offs = juce::StringArray::fromTokens (sent, " ", "");
    ASSERT_EQ (offs.size(), 128);
    EXPECT_EQ (offs[0], "800000");
    EXPECT_EQ (offs[127], "807F00");
    EXPECT_EQ (keys.octave, 0);
    EXPECT_EQ (keyboard->noteLabels[0]->text, "C0");
    EXPECT_EQ (keyboard->noteLabels[7]->text, "C1");
    EXPECT_EQ (pressAndRelease (0, 241), "90007F 800000");
}

TEST_F (OnScreenKeyboard, NotesAboveTheKeyboardRangeAreNotSent)
{
    keyboard->setOctave (10);
    EXPECT_EQ (pressAndRelease (7, 241), "907F7F 807F00"); // 127, the last playable note
    EXPECT_EQ (pressAndRelease (8, 241), "");
    EXPECT_TRUE (key (8).getVelocity() == 0 && !key (8).isDown());
}

TEST_F (OnScreenKeyboard, InTouchModeKeysPlayUnderThePointer)
{
    EXPECT_EQ (keyboard->touchButton->getText(), "Touch Mode OFF");
    MouseDriver::press (*keyboard->touchButton, 5, 5);
    EXPECT_TRUE (keys.touchMode);
    EXPECT_EQ (keyboard->touchButton->getText(), "Touch Mode ON");

    const auto moveAcross = [&]
    {
        for (int k : { 0, 2 })
        {
            key (k).mouseMove (MouseDriver::at (key (k), 10, 241, {}));
            key (k).mouseExit (MouseDriver::at (key (k), 70, 241, {}));
        }
    };
    EXPECT_EQ (sentAfter (moveAcross), "90247F 802400 90267F 802600");

    // Touch mode off: moving without a press plays nothing.
    MouseDriver::press (*keyboard->touchButton, 5, 5);
    EXPECT_EQ (keyboard->touchButton->getText(), "Touch Mode OFF");
    EXPECT_EQ (sentAfter (moveAcross), "");
}

TEST_F (OnScreenKeyboard, TheTopBandSlidesTheStripAndReportsTheRelease)
{
    int reports = 0;
    struct Counter : juce::ChangeListener
    {
        int& n;
        explicit Counter (int& c)
            : n (c)
        {
        }
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++n; }
    } counter (reports);
    keyboard->addChangeListener (&counter);

    // Over the octave strip's columns a press does not take hold of the strip.
    MouseDriver::press (*keyboard, 400, 10);
    EXPECT_FALSE (keyboard->dragging);
    MouseDriver::release (*keyboard, 400, 10);

    MouseDriver::press (*keyboard, 100, 10);
    EXPECT_TRUE (keyboard->dragging);
    MouseDriver::dragTo (*keyboard, 100, 110);
    EXPECT_EQ (keyboard->getBounds(), juce::Rectangle<int> (16, 415, 1024, 460));
    MouseDriver::release (*keyboard, 100, 10);
    keyboard->dispatchPendingMessages();
    EXPECT_EQ (keyboard->code, KeyBrd::slideReleased);
    EXPECT_EQ (reports, 1);
    EXPECT_FALSE (keyboard->dragging);
    keyboard->removeChangeListener (&counter);
}

TEST (KeyboardImageStrip, TheBandIsCoveredAcrossTheWholeWidth)
{
    // Enough tiles of both layers for the width: no gap at the right end of a wide window.
    for (int width : { 1024, 1900 })
    {
        i_Image band (1);
        band.setSize (width, 51);
        juce::Image picture (juce::Image::ARGB, width, 51, true);
        {
            juce::Graphics g (picture);
            band.paintEntireComponent (g, false);
        }
        for (int x : { 0, 599, 601, width - 1 })
            for (int y : { 10, 45 })
                EXPECT_GT (picture.getPixelAt (x, y).getAlpha(), 240) << width << ": " << x << ", " << y;
    }
}
