// The computer keyboard plays the instrument from the moment the program has started, and
// keeps doing so after every mode switch and screen change, with no click on the footer first.
#include "WindowFlow.h"

#include "panels/ChMixerComp.h"
#include "panels/kontrols.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"

class KeyboardPlayerFocus : public WindowFlow
{
protected:
    // The window system's late focus events (the window taken into focus as it maps, the
    // start-up panel's grab) arrive while the loop runs: a test that pressed its keys at once
    // could slip in before them. Then the report that the window is focused, which comes late
    // and at no fixed moment, as a window system with a window manager delivers it: after the
    // player already has the keys, handed on by the window's peer as it hands on a focus-in
    // event. It must leave the keys with the player.
    void letTheFocusSettle()
    {
        app.pumpFor (300);
        if (auto* peer = app.window().getPeer())
            peer->handleFocusGain();
        app.pumpFor (50);
    }

    // Z S X D C V G B H N J M pressed and let go one after another, through the window as the
    // window system delivers them; each must reach the instrument as a note-on.
    void playTheOctave (const juce::String& where)
    {
        SCOPED_TRACE (where.toStdString());
        const int channel = app.engine().currentChannel.load();
        auto& player = app.mainComp().getFooter().keyPlayer;
        const juce::String keys ("zsxdcvgbhnjm");
        for (int i = 0; i < keys.length(); ++i)
        {
            const auto from = mark();
            app.pressKey (juce::KeyPress ((int) keys[i]));
            const Bytes noteOn{ (uint8_t) (0x90 | (channel - 1)), (uint8_t) (player.baseNote + i),
                                (uint8_t) player.velocity };
            if (!app.waitForSent (noteOn, 1000))
            {
                ADD_FAILURE() << "key " << keys.substring (i, i + 1) << " played nothing; the focus is on "
                              << focusedName() << "; sent: " << sentSince (from).joinIntoString (" ");
                return;
            }
            // The key comes up as the window system reports it.
            if (auto* peer = app.window().getPeer())
                peer->handleKeyUpOrDown (false);
            app.pumpFor (20);
        }
        EXPECT_TRUE (player.hasKeyboardFocus (false)) << "the focus is on " << focusedName();
    }

    static juce::String focusedName()
    {
        auto* focused = juce::Component::getCurrentlyFocusedComponent();
        if (focused == nullptr)
            return "nothing";
        return juce::String (typeid (*focused).name()) + " \"" + focused->getName() + "\"";
    }
};

TEST_F (KeyboardPlayerFocus, TheKeysPlayAfterStartUpAndAfterEveryModeAndScreenChange)
{
    startInProgramMode();
    letTheFocusSettle();
    playTheOctave ("after start-up");
    app.screenshot ("keyboard player", "M played from the computer keyboard after start-up");

    clickTab (AppBar::multiTab);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.find<StpSelClass>() != nullptr; }));
    letTheFocusSettle();
    playTheOctave ("after MULTI");

    clickTab (AppBar::programTab);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.find<iPrgSelClass>() != nullptr; }));
    letTheFocusSettle();
    playTheOctave ("after PROGRAM");

    clickTab (AppBar::mixerTab);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<ChMixerComp>()->isShowing(); }));
    letTheFocusSettle();
    playTheOctave ("after MIXER");
    app.screenshot ("keyboard player", "M played from the computer keyboard on the mixer");

    clickTab (AppBar::controlsTab);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.find<kontrols>() != nullptr; }));
    letTheFocusSettle();
    playTheOctave ("after CONTROLS");
}
