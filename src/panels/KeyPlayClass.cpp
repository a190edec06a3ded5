/*
 * Turns key presses into note-ons and key releases into note-offs, and shows each action as a
 * short-lived status text. keyPressed finds the semitone and playKey records in heldKeys what was
 * started; keyStateChanged polls the held keys and lets releaseKey undo exactly that record.
 * keyStates marks sounding notes by number, so it and heldKeys have to change together. Without a
 * device the bookkeeping and the status still work, on channel 1.
 */
#include "KeyPlayClass.h"

#include "../midi/EngineServices.h"

namespace
{
    const char* const noteNames[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    bool keyCurrentlyDown (int keyCode)
    {
        // noteKeys holds capitals, so both cases are asked. Where a key is known by its small
        // letter, asking for the capital alone would find a held key up and cut its note.
        return juce::KeyPress::isKeyCurrentlyDown (keyCode) ||
               juce::KeyPress::isKeyCurrentlyDown (
                   (int) juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) keyCode));
    }
} // namespace

KeyPlayClass::KeyPlayClass (EngineServices* d)
    : device (d)
    , isKeyDown (keyCurrentlyDown)
{
    setWantsKeyboardFocus (true);
    // A starting size only: paint lays its text over 400 x 20, clipped to whatever bounds the
    // owner gives.
    setSize (10, 10);
}

KeyPlayClass::~KeyPlayClass()
{
    // The held notes go off through device, so the device has to outlive the player.
    stopTimer();
    releaseHeldNotes();
}

void KeyPlayClass::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (textColour);
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.drawText (statusText, 0, 0, 400, 20, juce::Justification::centredLeft, true);
}

void KeyPlayClass::timerCallback()
{
    // JUCE timers repeat until stopped; stopping here makes each status a single countdown.
    stopTimer();
    statusText.clear();
    repaint();
}

void KeyPlayClass::showStatus (const juce::String& text)
{
    statusText = text;
    repaint();
    // Restarts a countdown already running, so the newest text gets its full 750 ms.
    startTimer (statusMilliseconds);
}

bool KeyPlayClass::keyPressed (const juce::KeyPress& key)
{
    // Letters count the same whatever case the window system gives them in.
    const int code = (int) juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) key.getKeyCode());
    // Claimed with no action, so that JUCE does not offer these keys to the parent components.
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey ||
        code == juce::KeyPress::rightKey || code == juce::KeyPress::F5Key || code == juce::KeyPress::F6Key)
        return true;
    if (code < 32 || code > 90)
        return false;

    const int upper = code;
    // The place in noteKeys is the semitone: V is at 5, so with base 36 it plays 41, shown as F3.
    if (const char* at = std::strchr (noteKeys, upper); at != nullptr && upper != 0)
    {
        playKey ((int) (at - noteKeys));
        return true;
    }
    const int channel = device != nullptr ? device->currentChannelNumber() : 1;
    switch (upper)
    {
        case ' ':
            // One note-off per note number covers notes of this channel that no key here started.
            for (int note = 0; note < 128; ++note)
            {
                keyStates[note] = false;
                if (device != nullptr)
                    device->sendNoteOff (channel, note);
            }
            // Keys held on another channel are silenced too: nothing is left for them to release.
            releaseHeldNotes();
            showStatus ("All Notes OFF");
            return true;
        case 'O':
        case 'P':
            // From the start value of 36 the base moves in octaves between 0 and 120. At 120 only
            // the first eight keys play, up to note 127; playKey turns down the rest.
            if (upper == 'O' && baseNote > 0)
                baseNote -= 12;
            if (upper == 'P' && baseNote <= 114)
                baseNote += 12;
            showStatus ("Octave " + juce::String (baseNote / 12 - 2));
            return true;
        case 'U':
        case 'I':
            // From 100, steps of 5 stay between 0 and 125: the last step up is from 120.
            if (upper == 'U' && velocity >= 5)
                velocity -= 5;
            if (upper == 'I' && velocity < 122)
                velocity += 5;
            showStatus ("Note Velocity: " + juce::String (velocity));
            return true;
        default: return false;
    }
}

void KeyPlayClass::playKey (int semitone)
{
    // Auto-repeat calls keyPressed again while a key is held; without the held test each repeat
    // would start the note anew.
    if (!juce::isPositiveAndBelow (semitone, 12) || heldKeys[semitone].note >= 0)
        return;
    const int note = baseNote + semitone;
    // Above 127 there is no note to play and no entry to mark.
    if (!juce::isPositiveAndBelow (note, 128) || keyStates[note])
        return;
    const int channel = device != nullptr ? device->currentChannelNumber() : 1;
    keyStates[note] = true;
    // Kept because base note and channel may change before the release: Z pressed at base 36 and
    // let go after P must still stop 36, not 48.
    heldKeys[semitone] = { note, channel };
    if (device != nullptr)
        device->sendNoteOn (channel, note, velocity);
    showStatus ("Play Chn: " + juce::String (channel) + " Key: " + noteNames[note % 12] + juce::String (note / 12) +
                " Vel: " + juce::String (velocity));
}

void KeyPlayClass::releaseKey (int semitone)
{
    auto& held = heldKeys[semitone];
    if (held.note < 0)
        return;
    keyStates[held.note] = false;
    if (device != nullptr)
        device->sendNoteOff (held.channel, held.note);
    // Back to note -1, so a second release of the same key sends nothing.
    held = {};
}

bool KeyPlayClass::keyStateChanged (bool)
{
    // Every key found up is released in the same call: two keys let go together must not
    // leave one of them sounding.
    bool released = false;
    for (int i = 0; i < 12; ++i)
        if (heldKeys[i].note >= 0 && !isKeyDown (noteKeys[i]))
        {
            releaseKey (i);
            released = true;
        }
    return released;
}

void KeyPlayClass::releaseHeldNotes()
{
    for (int i = 0; i < 12; ++i)
        releaseKey (i);
}

// Without the focus the key-up would not arrive here, and the note would go on sounding.
void KeyPlayClass::focusLost (FocusChangeType) { releaseHeldNotes(); }
