/*
 * Builds a two-octave piano keyboard with wheels, an octave strip, a channel label and a touch
 * button, and links them to the engine and the shared play state. The strip and the label report
 * through change messages, the button through its own listener, and the top band through mouse
 * events that slide the whole component up or down. Octave changes go through setOctave(), which
 * keeps play state, strip and note labels in step. Either constructor pointer may be null as far
 * as the code here goes, so each use of one is checked first.
 */
#include "KeyBrd.h"

#include "../midi/EngineServices.h"
#include "WindowSession.h"
#include "ChoiceMenu.h"
#include "OctaveKeyClass.h"
#include "PianoKey.h"
#include "StsBut.h"
#include "StsLabel.h"
#include "WheelCnt.h"
#include "i_Image.h"

namespace
{
    // Semitones above the first C, used as indexes into keys as well. Together with blackKeys they
    // cover 0 to 23, each once.
    constexpr int whiteKeys[] = { 0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23 };
    constexpr int blackKeys[] = { 1, 3, 6, 8, 10, 13, 15, 18, 20, 22 };
    // Runs parallel to blackKeys: both need the same number of entries.
    constexpr int blackKeyX[] = { 162, 239, 343, 411, 477, 582, 659, 763, 831, 897 };
    constexpr const char* noteLetters[] = { "C", "D", "E", "F", "G", "A", "B" };
    constexpr int whiteKeyPitch = 60, firstWhiteX = 130;

    const char* touchText (bool on) { return on ? "Touch Mode ON" : "Touch Mode OFF"; }
} // namespace

KeyBrd::KeyBrd (EngineServices* d, KeyboardPlayState* k)
    : device (d)
    , keyboard (k)
{
    setOpaque (true);

    topBand = new i_Image (1);
    addAndMakeVisible (topBand);
    // The band covers its part of this component and receives the mouse there, so its events are
    // forwarded to the mouse methods below.
    topBand->addMouseListener (this, false);
    leftPanel = new i_Image (2);
    addAndMakeVisible (leftPanel);

    // Index 23 is the highest one used below, so keyCount must be at least 24.
    for (int i = 0; i < keyCount; ++i)
        keys.add (new PianoKey (device, keyboard));
    for (int w = 0; w < (int) std::size (whiteKeys); ++w)
    {
        auto* key = keys[whiteKeys[w]];
        key->setupKey (whiteKeys[w], 0, firstWhiteX + whiteKeyPitch * w, keyRowTop);
        addAndMakeVisible (key);
    }
    // Added after the white keys so that they lie above them.
    for (int b = 0; b < (int) std::size (blackKeys); ++b)
    {
        auto* key = keys[blackKeys[b]];
        key->setupKey (blackKeys[b], 1, blackKeyX[b], keyRowTop);
        addAndMakeVisible (key);
        key->setAlwaysOnTop (true);
    }

    octaveStrip = new OctaveKeyClass();
    octaveStrip->scale = 1.2f;
    octaveStrip->setBounds (360, 22, 322, 21);
    addAndMakeVisible (octaveStrip);
    octaveStrip->addChangeListener (this);

    pitchWheel = new WheelCnt (WheelCnt::centre, true);
    modulationWheel = new WheelCnt (0, false);
    int wheelX = 12;
    for (auto* wheel : { pitchWheel, modulationWheel })
    {
        wheel->setBounds (wheelX, 160, 44, 200);
        wheel->drawWidth = 44;
        wheel->drawHeight = 200;
        addAndMakeVisible (wheel);
        wheelX += 64;
    }

    // One label for each white key; the last starts at x = 130 + 60 * 13 = 910.
    for (int i = 0; i < 14; ++i)
    {
        auto* label = noteLabels.add (new StsLabel());
        label->mode = StsLabel::filled;
        label->backgroundColour = juce::Colour (0xff000000);
        label->typefaceName = "Arial";
        label->fontHeight = 9.0f;
        label->fontStyle = juce::Font::bold;
        label->textColour = juce::Colour (0xffbbbbbb);
        label->setOpaque (true);
        label->setBounds (firstWhiteX + whiteKeyPitch * i, bandHeight, whiteKeyPitch, 10);
        addAndMakeVisible (label);
        label->setAlwaysOnTop (true);
    }

    channelLabel = new StsLabel();
    channelLabel->mode = StsLabel::filledAndBordered;
    channelLabel->backgroundColour = juce::Colour (0xff000000);
    channelLabel->borderColour = juce::Colour (0xff9f9f9f);
    channelLabel->typefaceName = "Arial";
    channelLabel->fontHeight = 14.0f;
    channelLabel->textColour = juce::Colours::white;
    channelLabel->setBounds (878, 20, 84, 24);
    addAndMakeVisible (channelLabel);
    channelLabel->addChangeListener (this);
    showChannel();

    // The component has no size yet, so its width is 0 and the band gets 1024; resized() sets it
    // again later.
    topBand->setBounds (stripOriginX, stripOriginY, std::max (getWidth(), 1024), bandHeight);
    leftPanel->setBounds (0, bandHeight, 129, 400);

    touchButton = new StsBut (touchText (keyboard != nullptr && keyboard->touchMode), 1, false, 20, 12.0f);
    touchButton->setButtonBounds (8, 70, 106, 22);
    addAndMakeVisible (touchButton);
    touchButton->addButtonListener (this);

    // Comes last because it writes to the strip and the note labels made above.
    setOctave (3);
}

KeyBrd::~KeyBrd()
{
    topBand->removeMouseListener (this);
    // The keys first: a key still held sends its note off as it goes.
    keys.clear();
    noteLabels.clear();
    // addAndMakeVisible() takes no ownership, so children held by plain pointers are deleted by
    // hand. A new one must join this list.
    for (auto* child : std::initializer_list<juce::Component*>{ octaveStrip, pitchWheel, modulationWheel, channelLabel,
                                                                touchButton, topBand, leftPanel })
        delete child;
}

void KeyBrd::setOctave (int newOctave)
{
    if (keyboard != nullptr)
        keyboard->octave = newOctave;
    // Keeps the strip's first note a MIDI number: octave 3 gives 36, while 11 gives 132, held to
    // 127, and so strip octave 10.
    octaveStrip->firstNote = juce::jlimit (0, 127, newOctave * 12);
    octaveStrip->octave = octaveStrip->firstNote / 12;
    octaveStrip->repaint();
    for (int i = 0; i < noteLabels.size(); ++i)
    {
        // In octave 3, label 8 has letter 8 % 7 = 1 and number 3 + 8 / 7 = 4, which makes "D4".
        noteLabels[i]->text = juce::String (noteLetters[i % 7]) + juce::String (newOctave + i / 7);
        noteLabels[i]->repaint();
    }
}

void KeyBrd::showChannel()
{
    const int channel = device != nullptr ? device->currentChannelNumber() : 1;
    channelLabel->text = "Channel  " + juce::String (channel);
    channelLabel->repaint();
}

void KeyBrd::chooseChannel()
{
    juce::PopupMenu menu;
    // The item ids are the channel numbers themselves; they start at 1 because 0 means the menu
    // was dismissed.
    for (int c = 1; c <= 16; ++c)
        menu.addItem (c, "Channel " + juce::String (c));
    showChoiceMenu (*this, menu, juce::PopupMenu::Options().withTargetComponent (channelLabel), channelMenuRunner,
                    [this] (int chosen) { channelChosen (chosen); });
}

void KeyBrd::channelChosen (int r)
{
    if (r < 1 || r > 16 || device == nullptr)
        return;
    device->selectCurrentChannel (r);
    // The label is read back from the device rather than taken from r.
    showChannel();
}

void KeyBrd::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == octaveStrip)
    {
        // The strip already holds its new octave, and setOctave() passes it on to the play state
        // and the labels. The note offs for all 128 notes then keep a note begun in the old octave
        // from sounding on.
        setOctave (octaveStrip->octave);
        if (device != nullptr)
            for (int n = 0; n < 128; ++n)
                device->sendNoteOff (device->currentChannelNumber(), n);
    }
    else if (source == channelLabel)
    {
        chooseChannel();
    }
}

void KeyBrd::stsbutClicked (StsBut* source, int)
{
    if (source != touchButton || keyboard == nullptr)
        return;
    keyboard->touchMode = !keyboard->touchMode;
    touchButton->setText (touchText (keyboard->touchMode));
}

// True for x from 361 to 681 at any height, so that a press in the strip's columns does not start
// a slide.
bool KeyBrd::overOctaveColumns (int x) const { return x > octaveStrip->getX() && x < octaveStrip->getRight(); }

void KeyBrd::mouseMove (const juce::MouseEvent& e)
{
    const auto p = e.getEventRelativeTo (this).getPosition();
    const bool grip = p.y < 46 && !overOctaveColumns (p.x);
    setMouseCursor (grip ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor);
}

void KeyBrd::mouseDown (const juce::MouseEvent& e)
{
    // Events come from the band as well as from this component, so the position is converted to
    // this component's coordinates first.
    const auto p = e.getEventRelativeTo (this).getPosition();
    dragging = false;
    if (p.y <= grabDepth && !overOctaveColumns (p.x))
    {
        pressY = p.y;
        dragging = true;
    }
}

void KeyBrd::mouseDrag (const juce::MouseEvent& e)
{
    if (!dragging)
        return;
    const auto p = e.getEventRelativeTo (this).getPosition();
    // The position is measured from the component, which moves with the drag, so adding the
    // difference keeps the grip under the pointer. At y = 300, pressed at 10 and now at 25, it
    // moves to 315, where the pointer is at 10 again.
    setBounds (getX(), getY() - pressY + p.y, getWidth(), getHeight());
}

void KeyBrd::mouseUp (const juce::MouseEvent&)
{
    if (!dragging)
        return;
    // Set before the message, since listeners run later and read it then. A press on the grip that
    // never moved is reported too.
    code = slideReleased;
    sendChangeMessage();
    dragging = false;
}

void KeyBrd::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff17191c)); }

void KeyBrd::resized() { topBand->setBounds (stripOriginX, stripOriginY, std::max (getWidth(), 1024), bandHeight); }

// Reads the channel again on each move, so the label also picks up a change made elsewhere.
void KeyBrd::moved() { showChannel(); }
