#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../widgets/ControlListeners.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsLabel.h"
#include "../widgets/ChoiceMenu.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class MidiPortHolder;

// Where the panel reads the connection and the ports when the engine's news arrives.
class MIDI_SetupSource
{
public:
    virtual ~MIDI_SetupSource() = default;
    // What the status line says once the instrument has answered.
    virtual juce::String onlineText() const = 0;
    // The ports as a port scan left them, or null when no scan ran.
    virtual const MidiPortHolder* scannedPorts() const = 0;
    // The ports as they are now, or null when there are none.
    virtual MidiPortHolder* currentPorts() { return nullptr; }
};

// The panel in which the user chooses the MIDI input and output: one row per direction with
// the chosen device's name and a lamp lit while that port is open. It holds copies only (names,
// positions, lamps); the main editor hears each choice and button at once, as a word of kind
// Command with the chosen position as its value, changes the ports and shows them back through
// showPortChoice.
class MIDI_Setup final : public juce::Component,
                         public stsbutListener,
                         public juce::ChangeListener,
                         public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::midiSetup; }
    // The commands the panel reports.
    enum Command
    {
        inputChosen = 300,
        thirdChosen = 301,
        outputChosen = 302,
        okPressed = 203,
        receivePressed = 2012
    };

    MIDI_Setup();
    ~MIDI_Setup() override;

    // Takes the names, positions and lamps of the source's ports as they are now and shows
    // itself in front, below the caption bar.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    void layoutScreen (const ScreenStage& stage) override;

    // "NONE" followed by the device names of each direction; positions and lamps stay.
    void setPortNames (const juce::StringArray& inputs, const juce::StringArray& outputs);

    // The menu of a row (inputChosen, thirdChosen or outputChosen); reports the choice.
    void showPortMenu (int which);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void stsbutClicked (StsBut* source, int buttonId) override;

    // The instrument's answer shows the connection (and the ports a scan found); a request that
    // went out unanswered so far shows "OFF-LINE".
    void engineMidiEvent (uint32_t word) override;

    // The port the main editor opened for a choice, input or output, and whether it is open:
    // shown in the port rows and their lamps.
    void showPortChoice (bool input, int port, bool open);

    // The row a press at (x, y) opens: a command above, or 0.
    static int rowAt (int x, int y);

    StsLabel statusLabel;
    bool inputLamp = false;
    bool outputLamp = false;
    juce::StringArray inputNames{ "NONE" };
    juce::StringArray outputNames{ "NONE" };
    int selectedInput = 0;
    int thirdChoice = 0;
    int selectedOutput = 0;
    StsBut okButton{ "OK", 1111, false, 20, 18.0f };
    StsBut receiveButton{ "RECEIVE DATA", 999, false, 20, 18.0f };

    MenuRunner menuRunner;
    MIDI_SetupSource* portSource = nullptr;

private:
    void portChosen (int which, int chosen, int count);
    void reportCommand (int command, int value);
    void paintRow (juce::Graphics& g, int y, const juce::String& text, bool lamp);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Setup)
};
