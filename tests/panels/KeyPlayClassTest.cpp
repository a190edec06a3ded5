// The computer-keyboard player: notes, octave, velocity, all-notes-off and no hanging notes.
#include "app/MainCompFixture.h"
#include "panels/KeyPlayClass.h"

class KeyPlayer : public MainCompFixture
{
protected:
    void SetUp() override
    {
        MainCompFixture::SetUp();
        makeProcessor();
        engine().currentChannel = 1;
        player = std::make_unique<KeyPlayClass> (&engine());
        // The held keys come from the test's own set, so no real keyboard state can affect a
        // result.
        player->isKeyDown = [this] (int code) { return down.count (code) > 0; };
    }
    void TearDown() override
    {
        // Destroying the player releases held notes through the engine, so it goes before the base
        // class tears down.
        player = nullptr;
        MainCompFixture::TearDown();
    }
    void keyDown (char key)
    {
        // The key counts as held before the press is delivered, as on a real keyboard.
        down.insert (key);
        player->keyPressed (juce::KeyPress (key));
    }
    void keyUp (char key)
    {
        // keyStateChanged names no key, so the player has to ask isKeyDown which one went up.
        // Erasing later would leave the note sounding.
        down.erase (key);
        player->keyStateChanged (false);
    }
    std::set<int> down;
    std::unique_ptr<KeyPlayClass> player;
};

TEST_F (KeyPlayer, PlaysAndReleasesANoteOnTheCurrentChannel)
{
    // The status line clears itself after a while: read as the key goes down, not once the
    // note has arrived, which a loaded machine may take longer for.
    juce::String status;
    // Hex 90 is note-on for channel 1, 24 is note 36 and 64 is velocity 100.
    EXPECT_EQ (sentAfter (
                   [&]
                   {
                       keyDown ('Z');
                       status = player->statusText;
                   }),
               "902464");
    EXPECT_EQ (status, "Play Chn: 1 Key: C3 Vel: 100");
    EXPECT_EQ (sentAfter ([&] { player->keyPressed (juce::KeyPress ('Z')); }), ""); // key repeat
    EXPECT_EQ (sentAfter ([&] { keyUp ('Z'); }), "802400");
}

TEST_F (KeyPlayer, AKeyReleasesTheNoteAndChannelItStarted)
{
    sentAfter ([&] { keyDown ('X'); }); // note 38 on channel 1
    player->keyPressed (juce::KeyPress ('P'));
    engine().currentChannel = 5;
    // Working the note out afresh would use channel 5 and the raised octave; the release must
    // match the original note-on, hex 26 being 38.
    EXPECT_EQ (sentAfter ([&] { keyUp ('X'); }), "802600");
}

TEST_F (KeyPlayer, HeldNotesAreReleasedOnFocusLossAndDestruction)
{
    sentAfter ([&] { keyDown ('C'); });
    EXPECT_EQ (sentAfter ([&] { player->focusLost (juce::Component::focusChangedDirectly); }), "802800");
    sentAfter ([&] { keyDown ('V'); });
    EXPECT_EQ (sentAfter ([&] { player = nullptr; }), "802900");
}

TEST_F (KeyPlayer, MovesOctaveAndVelocityWithinTheirRanges)
{
    // Seven steps of 12 lead from 36 to 120, so the remaining presses must be absorbed at the
    // limit.
    for (int i = 0; i < 12; ++i)
        player->keyPressed (juce::KeyPress ('P'));
    EXPECT_EQ (player->baseNote, 120);
    EXPECT_EQ (player->statusText, "Octave 8");
    // At the top octave H, N, J and M would be notes 128-131: they play and mark nothing.
    EXPECT_EQ (sentAfter (
                   [&]
                   {
                       for (const char k : { 'H', 'N', 'J', 'M' })
                           keyDown (k);
                   }),
               "");
    // B lies seven semitones above the base: 120 + 7 = 127, hex 7F, the highest MIDI note.
    EXPECT_EQ (sentAfter ([&] { keyDown ('B'); }), "907F64");
    for (int i = 0; i < 30; ++i)
        player->keyPressed (juce::KeyPress ('I'));
    EXPECT_EQ (player->statusText, "Note Velocity: 125");
    for (int i = 0; i < 30; ++i)
        player->keyPressed (juce::KeyPress ('U'));
    EXPECT_EQ (player->velocity, 0);
    // The result tells JUCE whether the key was used, so unused keys can travel on to other
    // components.
    EXPECT_FALSE (player->keyPressed (juce::KeyPress ('A')));
    EXPECT_FALSE (player->keyPressed (juce::KeyPress ('5')));
    EXPECT_TRUE (player->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
}

TEST_F (KeyPlayer, SpaceSendsANoteOffForEveryNote)
{
    sentAfter ([&] { keyDown ('Z'); });
    const auto sent =
        juce::StringArray::fromTokens (sentAfter ([&] { player->keyPressed (juce::KeyPress (' ')); }), " ", "");
    EXPECT_GE (sent.size(), 128);
    EXPECT_EQ (sent[0], "800000");
    EXPECT_EQ (player->statusText, "All Notes OFF");
    // The sweep also forgets the held key, so letting it go sends no second note-off.
    EXPECT_EQ (sentAfter ([&] { keyUp ('Z'); }), "");
}
