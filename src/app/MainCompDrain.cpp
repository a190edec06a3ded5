#include "MainCompIncludes.h"
#include "../library/LibraryFileNotice.h"

#include "../widgets/WheelCnt.h"

namespace
{
    constexpr int noteOn = 0x90, controller = 0xB0, pitchBend = 0xE0;
    constexpr int meterDecayMs = 60;
} // namespace

void MainComp::stateChanged()
{
    // Any thread: only the trigger, which coalesces until the message thread drains.
    triggerAsyncUpdate();
}

void MainComp::handleAsyncUpdate()
{
    auto& engine = audioProcessor.getEngine();
    // Both queues are taken over before anything is applied: a row event queued before a MIDI
    // word is still applied after all MIDI words of the same run.
    const auto midiWords = engine.midiEventQueue.drain();
    const auto rowEvents = engine.rowEventQueue.drain();

    const int currentChannel = engine.currentChannel.load();
    for (const auto word : midiWords)
    {
        const int status = MidiEventWord::status (word);
        const int c = MidiEventWord::channel (word) & 0x0F;
        if (status == noteOn)
        {
            if (!isOpen (ScreenCode::mixer) || getMixer() == nullptr)
                continue;
            auto& meter = getMixer()->meter (c);
            const int velocity = MidiEventWord::data2 (word) & 0x7F;
            if (velocity >= meter.level)
            {
                meter.level = velocity;
                meter.repaint();
                meter.startTimer (meterDecayMs);
            }
        }
        else if ((status == controller && (MidiEventWord::data1 (word) & 0x7F) == 1) || status == pitchBend)
        {
            const bool modulation = status == controller;
            const int v = modulation ? (MidiEventWord::data2 (word) & 0x7F) : (int) ((word >> 7) & 0x7F);
            if (c + 1 == currentChannel)
                (modulation ? keyStrip->modulationWheel : keyStrip->pitchWheel)->setValue (v);
            if (isOpen (ScreenCode::controllers) && getControllersPanel() != nullptr)
            {
                if (getControllersPanel()->shownChannel == c)
                    (modulation ? getControllersPanel()->modulationWheel : getControllersPanel()->pitchWheel)
                        .setValue (v);
                getControllersPanel()->strips[c]->setValue (
                    modulation ? ChannelCntrClass::modulationIndicator : ChannelCntrClass::pitchIndicator, v);
            }
        }
        else if (word == MidiEventWord::identityReplyReceived)
        {
            const auto text = engine.getDeviceName() + ": ON-LINE";
            footer->setStatusText (text);
            if (isOpen (ScreenCode::midiSetup) && getMidiSetup() != nullptr)
            {
                auto* ports = engine.getPortHolder();
                if (engine.portScanFlag && ports != nullptr)
                {
                    getMidiSetup()->setPortNames (ports->inputNames, ports->outputNames);
                    getMidiSetup()->selectedInput = ports->inputIndex + 1;
                    getMidiSetup()->selectedOutput = ports->outputIndex + 1;
                    getMidiSetup()->inputLamp = ports->inputOpen;
                    getMidiSetup()->outputLamp = ports->outputOpen;
                    getMidiSetup()->repaint();
                }
                getMidiSetup()->statusLabel.text = text;
                getMidiSetup()->statusLabel.repaint();
            }
        }
        else if (word == MidiEventWord::identityRequestSent)
        {
            footer->setStatusText ("OFF-LINE");
            if (isOpen (ScreenCode::midiSetup) && getMidiSetup() != nullptr)
            {
                getMidiSetup()->statusLabel.text = "OFF-LINE";
                getMidiSetup()->statusLabel.repaint();
            }
        }
        else if (word == MidiEventWord::arrangementApplied)
        {
            updateChannelControls();
        }
    }

    const auto& map = engine.controlMap;
    for (const auto event : rowEvents)
    {
        if (ControlEvent::kind (event) != ControlEvent::rowChanged)
            continue;
        const int row = ControlEvent::item (event);
        const int v = ControlEvent::value (event);
        const auto scope = map.contains (row) ? map.rowScope (row) : RowScope::none;
        if (scope == RowScope::strip)
        {
            const int position = row % ControlMap::stripRowsPerChannel;
            if (isOpen (ScreenCode::mixer) && getMixer() != nullptr && ChMixerComp::hasControlAt (position))
            {
                if (position == StripPosition::program)
                    getMixer()->showProgramRow (row, v);
                else
                    getMixer()->showRowValue (row, v);
            }
            if (isOpen (ScreenCode::programSelector) && getProgramSelector() != nullptr &&
                map.channel (row) == getProgramSelector()->channel && map.rowType (row) == RowType::channelProgram)
                getProgramSelector()->setChannelProgram (map.channel (row), v);
            if (map.rowType (row) == RowType::channelProgram)
                followProgramKind (map.channel (row));
            if (isOpen (ScreenCode::programWindow) && getProgramWindow() != nullptr)
                getProgramWindow()->parameterChanged (row, v);
        }
        else if (scope == RowScope::controller)
        {
            if (isOpen (ScreenCode::programWindow) && getProgramWindow() != nullptr)
                getProgramWindow()->parameterChanged (row, v);
            if (isOpen (ScreenCode::organProgramEditor) && getOrganEditor() != nullptr)
                getOrganEditor()->drawbars.parameterChanged (row, v);
            if (isOpen (ScreenCode::controllers) && getControllersPanel() != nullptr)
                getControllersPanel()->controllerChanged (row, v);
        }
        else if (row == DraxonAudioProcessor::playingModeRow)
        {
            // A burst of mode changes is checked once, after the last of them.
            pendingParameter = DraxonAudioProcessor::playingModeRow;
            startTimer (modeCheckDelayMs);
        }
    }
}

void MainComp::timerCallback()
{
    stopTimer();
    if (pendingParameter != DraxonAudioProcessor::playingModeRow)
        return;
    pendingParameter = 0;
    // A mode set by anything but this editor (an arrangement, a host) leaves the user on the
    // mixer.
    if (audioProcessor.parameterValue (DraxonAudioProcessor::playingModeRow) != cachedPlayingMode)
    {
        closeAllScreens();
        openMixer (true);
    }
}

void MainComp::updateChannelControls()
{
    const int mode = audioProcessor.parameterValue (DraxonAudioProcessor::playingModeRow);
    if (mode == 1 || mode == 2)
    {
        appBar->tab (AppBar::programTab).setLit (mode == 1);
        appBar->tab (AppBar::multiTab).setLit (mode == 2);
    }
    if (isOpen (ScreenCode::controllers) && getControllersPanel() != nullptr)
        getControllersPanel()->refreshAll();
    refreshMixerPrograms();
}

void MainComp::refreshMixerPrograms()
{
    for (int c = 0; c < ChMixerComp::channels; ++c)
    {
        const int row = ControlMap::stripRow (c, StripPosition::program);
        getMixer()->showProgramRow (row, audioProcessor.parameterValue (row));
    }
}

void MainComp::closeMidiSetupWindow()
{
    host.setOpen (ScreenCode::midiSetup, false);
    if (getMidiSetup() == nullptr)
        return;
    // Another instance's choice of the same port, replaced by this one's, is told.
    if (const auto replaced = audioProcessor.getEngine().loadOrSavePorts (1);
        replaced && replaced->kind == FileProblem::Kind::editsReplaced)
        LibraryFileNotice::show (*replaced);
    getMidiSetup()->removeListener (this);
    // The window may be calling from its own button: it goes when that call has returned.
    retireScreen (ScreenCode::midiSetup);
}

void MainComp::midiSetupCommand (int command, int value)
{
    if (!isOpen (ScreenCode::midiSetup) || getMidiSetup() == nullptr)
        return;
    auto& engine = audioProcessor.getEngine();
    switch (command)
    {
        case 201: engine.sendIdentityRequest(); break;
        case MIDI_Setup::okPressed:
            closeMidiSetupWindow();
            engine.sendIdentityRequest();
            break;
        case MIDI_Setup::inputChosen:
        case MIDI_Setup::outputChosen:
        {
            const bool input = command == MIDI_Setup::inputChosen;
            input ? engine.selectInputPort (value) : engine.selectOutputPort (value);
            auto* ports = engine.getPortHolder();
            (input ? getMidiSetup()->selectedInput : getMidiSetup()->selectedOutput) = value;
            (input ? getMidiSetup()->inputLamp : getMidiSetup()->outputLamp) =
                ports != nullptr && (input ? ports->inputOpen.load() : ports->outputOpen.load());
            getMidiSetup()->repaint (214, 120, 600, 425);
            engine.sendIdentityRequest();
            engine.loadOrSaveSettings (1);
            break;
        }
        case MIDI_Setup::thirdChosen:
            engine.sendIdentityRequest();
            engine.loadOrSaveSettings (1);
            break;
        case MIDI_Setup::receivePressed:
        case 2013:
            closeMidiSetupWindow();
            engine.loadOrSaveSettings (1);
            openReceiveWindow (true, command);
            break;
        default: break;
    }
}
