/*
 * Draws the port panel, turns presses on its rows into menus and reports each choice as a command
 * word. A press goes through rowAt and showPortMenu to portChosen, which keeps the position and
 * passes it to reportCommand. News comes the other way: openScreen, showPortChoice and
 * engineMidiEvent overwrite the copied names, positions and lamps, and paint draws from those
 * copies. Positions count from the "NONE" entry at 0, so a device index is always one less than
 * its position.
 */
#include "MIDI_Setup.h"

#include "../midi/EventQueues.h"
#include "../midi/MidiPortHolder.h"

namespace
{
    // Top and bottom both belong to the row.
    struct MenuRow
    {
        int command, top, bottom;
    };

    // The press areas of the rows (x 235 to 783); the third row is not drawn.
    constexpr MenuRow menuRows[] = {
        { MIDI_Setup::inputChosen, 221, 259 },
        { MIDI_Setup::outputChosen, 311, 349 },
        { MIDI_Setup::thirdChosen, 401, 439 },
    };

    // Only the painted box; the component itself spans the editor's width and shades what lies
    // around the box.
    const juce::Rectangle<int> dialogBox{ 214, 120, 600, 425 };
} // namespace

MIDI_Setup::MIDI_Setup()
{
    for (auto* button : { &okButton, &receiveButton })
    {
        addAndMakeVisible (button);
        button->addButtonListener (this);
    }
    // Dashes stand here until the first identity request or reply changes the line.
    statusLabel.text = "------";
    statusLabel.typefaceName = "Arial";
    statusLabel.fontHeight = 24.0f;
    statusLabel.textColour = juce::Colour (0xffffffff);
    statusLabel.justification = juce::Justification::centred;
    addAndMakeVisible (statusLabel);

    statusLabel.setBounds (214, 130, 600, 40);
    okButton.setButtonBounds (684, 480, 100, 36);
    receiveButton.setButtonBounds (234, 480, 140, 36);
}

MIDI_Setup::~MIDI_Setup() = default;

// The port is a list position with 0 for "NONE", stored as it comes; a caller holding a device
// index must add 1 first.
void MIDI_Setup::showPortChoice (bool input, int port, bool open)
{
    (input ? selectedInput : selectedOutput) = port;
    (input ? inputLamp : outputLamp) = open;
    repaint (214, 120, 600, 425);
}

void MIDI_Setup::openScreen (const ScreenArgs&, const ScreenStage& stage)
{
    if (auto* ports = portSource != nullptr ? portSource->currentPorts() : nullptr)
    {
        setPortNames (ports->currentDeviceNames (true), ports->currentDeviceNames (false));
        // The shift makes room for "NONE": device index 0 selects entry 1, and index -1 selects
        // entry 0.
        selectedInput = ports->inputIndex + 1;
        selectedOutput = ports->outputIndex + 1;
        inputLamp = ports->inputOpen;
        outputLamp = ports->outputOpen;
    }
    bringToFront (*this);
    setBounds (0, stage.content.getY(), stage.editor.getWidth(), stage.editor.getHeight());
    setVisible (true);
}

void MIDI_Setup::layoutScreen (const ScreenStage& stage)
{
    // Only the size changes here; the position set by openScreen stays.
    setSize (stage.editor.getWidth(), stage.editor.getHeight() - 84);
}

// Both lists are rebuilt from "NONE", so position 0 exists even without devices. A shorter list
// can leave a selected position beyond its end, so callers set the positions afterwards.
void MIDI_Setup::setPortNames (const juce::StringArray& inputs, const juce::StringArray& outputs)
{
    inputNames = { "NONE" };
    inputNames.addArray (inputs);
    outputNames = { "NONE" };
    outputNames.addArray (outputs);
}

// With x inside the rows, y 240 gives inputChosen, while y 280 falls between two rows and gives 0.
int MIDI_Setup::rowAt (int x, int y)
{
    if (x < 235 || x > 783)
        return 0;
    for (const auto& row : menuRows)
        if (y >= row.top && y <= row.bottom)
            return row.command;
    return 0;
}

void MIDI_Setup::mouseDown (const juce::MouseEvent& e)
{
    if (const int which = rowAt (e.x, e.y); which != 0)
        showPortMenu (which);
}

void MIDI_Setup::showPortMenu (int which)
{
    // The third row has no list of its own and offers the input names.
    const auto& names = which == outputChosen ? outputNames : inputNames;
    // Only "NONE": there is no device to offer.
    if (names.size() < 2)
        return;

    juce::PopupMenu menu;
    // Item ids start at 1 because a menu answers 0 when dismissed. "NONE" has id 1 and the first
    // device id 2, which portChosen turns back into position 1.
    for (int i = 0; i < names.size(); ++i)
        menu.addItem (i + 1, names[i], true, false);

    // The count is taken when the menu is built, so the answer is checked against the list the
    // user saw, even if news replaces the names meanwhile.
    showChoiceMenu (*this, menu, juce::PopupMenu::Options().withMousePosition(), menuRunner,
                    [this, which, count = names.size()] (int chosen) { portChosen (which, chosen, count); });
}

void MIDI_Setup::portChosen (int which, int chosen, int count)
{
    // A dismissed menu ends here, with the old choice kept and nothing reported.
    if (chosen <= 0 || chosen > count)
        return;

    const int position = chosen - 1;
    if (which == inputChosen)
        selectedInput = position;
    else if (which == outputChosen)
        selectedOutput = position;
    else
        thirdChoice = position;
    // The position is stored before the report, because the listener may answer within this call
    // through showPortChoice, whose value must be the last one written. The redraw is left to that
    // answer too.
    reportCommand (which, position);
}

void MIDI_Setup::stsbutClicked (StsBut* source, int)
{
    if (source == &okButton)
        reportCommand (okPressed, 0);
    else if (source == &receiveButton)
        reportCommand (receivePressed, 0);
}

void MIDI_Setup::reportCommand (int command, int value)
{
    // Told at once: the choice's port is opened before the menu's call returns.
    reportNow (ControlEvent::make (command, 0, 0, 0, value));
}

void MIDI_Setup::paint (juce::Graphics& g)
{
    // The translucent black dims everything behind the panel before the box is drawn.
    g.fillAll (juce::Colour (0x66000000));

    g.setColour (juce::Colour (0xdd15222a));
    g.fillRoundedRectangle (dialogBox.toFloat(), 10.0f);
    g.setColour (juce::Colour (0xdd457089));
    g.drawRoundedRectangle (dialogBox.toFloat(), 10.0f, 3.0f);

    g.setFont (juce::Font ("Arial", 18.0f, juce::Font::plain));
    g.setColour (juce::Colour (0xfff3f3f3));
    g.drawSingleLineText ("MIDI In Port", 234, 214);
    g.drawSingleLineText ("MIDI Out Port", 234, 304);

    paintRow (g, 220, inputNames[selectedInput], inputLamp);
    paintRow (g, 310, outputNames[selectedOutput], outputLamp);
}

void MIDI_Setup::paintRow (juce::Graphics& g, int y, const juce::String& text, bool lamp)
{
    // StringArray's operator[] gives an empty text for a position outside the list.
    g.setColour (juce::Colour (0xff282626));
    g.fillRect (234, y, 550, 40);
    g.setColour (juce::Colour (0xfffbffff));
    g.drawRect (234, y, 550, 40, 1);
    g.setColour (juce::Colours::white);
    g.drawText (text, 244, y, 550, 40, juce::Justification::centredLeft, false);

    const juce::Rectangle<float> lampBox (744.0f, (float) y + 10.0f, 32.0f, 16.0f);
    g.setColour (juce::Colour (lamp ? 0xffff0000 : 0xff432d24));
    g.fillRect (lampBox);
    g.setColour (juce::Colour (lamp ? 0xff432d24 : 0xff000000));
    g.drawRoundedRectangle (lampBox, 4.0f, 1.0f);
}

// A request shows "OFF-LINE" at once and a later reply replaces it, so an instrument that stays
// silent leaves that text standing.
void MIDI_Setup::engineMidiEvent (uint32_t word)
{
    if (word == MidiEventWord::identityRequestSent)
    {
        statusLabel.text = "OFF-LINE";
        statusLabel.repaint();
        return;
    }
    // Other engine words are ignored, and without a source there is no text or port list to show
    // for a reply.
    if (word != MidiEventWord::identityReplyReceived || portSource == nullptr)
        return;
    // When no scan ran, the rows keep what they show and only the status line changes.
    if (const auto* ports = portSource->scannedPorts())
    {
        setPortNames (ports->inputNames, ports->outputNames);
        selectedInput = ports->inputIndex + 1;
        selectedOutput = ports->outputIndex + 1;
        inputLamp = ports->inputOpen;
        outputLamp = ports->outputOpen;
        repaint();
    }
    statusLabel.text = portSource->onlineText();
    statusLabel.repaint();
}
