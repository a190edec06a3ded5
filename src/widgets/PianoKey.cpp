/*
 * Turns pointer events on one key into note messages for the device and a delayed repaint. The
 * handlers decide whether a note starts or ends, noteOn and noteOff send it and flip down, and the
 * timer then brings the picture in line. Keys share the KeyboardPlayState: a press on one sets
 * keyHeld, which lets the others sound as the pointer passes over them.
 */
#include "PianoKey.h"

#include "../midi/EngineServices.h"
#include "WindowSession.h"

PianoKey::PianoKey (EngineServices* d, KeyboardPlayState* k)
    : device (d)
    , keyboard (k)
{
    setOpaque (true);
}

PianoKey::~PianoKey()
{
    // The note off below goes through device, and the held flag through keyboard, so where given
    // both must outlive the key.
    stopTimer();
    if (down)
    {
        noteOff();
        // The release that would have cleared the held flag will never come.
        if (keyboard != nullptr && !keyboard->touchMode)
            keyboard->keyHeld = false;
    }
}

void PianoKey::setupKey (int index, int type, int x, int y)
{
    keyIndex = index;
    keyType = type;
    if (type == 0)
    {
        setBounds (x, y, whiteWidth, whiteHeight);
    }
    else
    {
        setBounds (x, y, blackWidth, blackHeight);
    }
}

// White: y 241 gives 127, y 300 gives 68, and y 114 or less gives 0, raised to 5. Black: y 127
// gives 127, y 237 gives 17. The floor matters because MIDI reads a note on of velocity 0 as a
// note off.
int PianoKey::velocityAt (int type, int y)
{
    int v;
    if (type == 0)
    {
        // Soft at the top and at the front edge, loudest two thirds of the way down.
        const int c = std::max (y, 114);
        v = c <= 241 ? c - 114 : 368 - c;
    }
    else
    {
        v = y <= 127 ? y : 254 - y;
    }
    return std::max (v, 5);
}

bool PianoKey::playsUnderPointer() const { return keyboard != nullptr && (keyboard->touchMode || keyboard->keyHeld); }

void PianoKey::noteOn (int y)
{
    velocity = velocityAt (keyType, y);
    if (device != nullptr)
    {
        soundingChannel = device->currentChannelNumber();
        // Octave 5 and key 4 give note 64; without a keyboard state the default octave serves.
        soundingNote = (keyboard != nullptr ? keyboard->octave : KeyboardPlayState{}.octave) * 12 + keyIndex;
        device->sendNoteOn (soundingChannel, soundingNote, velocity);
    }
    down = true;
    startTimer (repaintDelayMs);
}

void PianoKey::noteOff()
{
    velocity = 0;
    if (device != nullptr && soundingNote >= 0)
        device->sendNoteOff (soundingChannel, soundingNote);
    // Cleared so that a second call cannot send the same note off again.
    soundingNote = -1;
    down = false;
    startTimer (repaintDelayMs);
}

void PianoKey::mouseDown (const juce::MouseEvent& e)
{
    // In touch mode the pointer has usually started the note already, and down keeps the press
    // from striking it twice.
    if (e.y <= playableDepth && !down)
        noteOn (e.y);
    if (keyboard != nullptr && !keyboard->touchMode)
        keyboard->keyHeld = true;
}

void PianoKey::mouseMove (const juce::MouseEvent& e)
{
    if (playsUnderPointer() && e.y <= playableDepth && !down)
        noteOn (e.y);
}

void PianoKey::mouseExit (const juce::MouseEvent&)
{
    if (playsUnderPointer() && down)
        noteOff();
}

void PianoKey::mouseUp (const juce::MouseEvent&)
{
    if (keyboard != nullptr && !keyboard->touchMode)
        keyboard->keyHeld = false;
    if (down)
        noteOff();
}

void PianoKey::timerCallback()
{
    stopTimer();
    if (down != drawnDown)
        repaint();
}

void PianoKey::paint (juce::Graphics& g)
{
    if (keyType == 0)
        g.drawImage (down ? whiteDown : whiteUp, 0, 0, whiteWidth, whiteHeight, 0, 0, whiteWidth, whiteHeight);
    else
        g.drawImage (down ? blackDown : blackUp, 0, 0, blackWidth, blackHeight, 0, 0, blackWidth, blackHeight);
    drawnDown = down;
}
