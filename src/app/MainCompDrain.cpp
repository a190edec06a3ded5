#include "MainCompIncludes.h"

#include "../widgets/WheelCnt.h"

namespace
{
    constexpr int controller = 0xB0, pitchBend = 0xE0;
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
        // The editor's own surface first: the key strip's wheels, the footer's connection text.
        const int status = MidiEventWord::status (word);
        const int c = MidiEventWord::channel (word) & 0x0F;
        if ((status == controller && (MidiEventWord::data1 (word) & 0x7F) == 1) || status == pitchBend)
        {
            const bool modulation = status == controller;
            const int v = modulation ? (MidiEventWord::data2 (word) & 0x7F) : (int) ((word >> 7) & 0x7F);
            if (c + 1 == currentChannel)
                (modulation ? keyStrip->modulationWheel : keyStrip->pitchWheel)->setValue (v);
        }
        else if (word == MidiEventWord::identityReplyReceived)
        {
            footer->setStatusText (onlineText());
        }
        else if (word == MidiEventWord::identityRequestSent)
        {
            footer->setStatusText ("OFF-LINE");
        }

        for (auto* screen : host.openScreens())
            screen->engineMidiEvent (word);

        if (word == MidiEventWord::arrangementApplied)
            updateChannelControls();
    }

    const auto& map = engine.controlMap;
    for (const auto event : rowEvents)
    {
        if (ControlEvent::kind (event) != ControlEvent::rowChanged)
            continue;
        const int row = ControlEvent::item (event);
        ScreenRowEvent news;
        news.row = row;
        news.value = ControlEvent::value (event);
        if (map.contains (row))
        {
            news.scope = map.rowScope (row);
            news.type = map.rowType (row);
            news.channel = map.channel (row);
        }

        for (auto* screen : host.openScreens())
            screen->engineRowEvent (news);

        if (news.scope == RowScope::strip && news.type == RowType::channelProgram)
            followProgramKind (news.channel);
        else if (news.scope != RowScope::strip && news.scope != RowScope::controller &&
                 row == DraxonAudioProcessor::playingModeRow)
        {
            // A burst of mode changes is checked once, after the last of them.
            pendingParameter = DraxonAudioProcessor::playingModeRow;
            startTimer (modeCheckDelayMs);
        }
    }
}

juce::String MainComp::onlineText() const { return audioProcessor.getEngine().getDeviceName() + ": ON-LINE"; }

const MidiPortHolder* MainComp::scannedPorts() const
{
    auto& engine = audioProcessor.getEngine();
    return engine.portScanFlag ? engine.getPortHolder() : nullptr;
}

MidiPortHolder* MainComp::currentPorts() { return audioProcessor.getEngine().getPortHolder(); }

void MainComp::timerCallback()
{
    stopTimer();
    if (pendingParameter != DraxonAudioProcessor::playingModeRow)
        return;
    pendingParameter = 0;
    // A mode set by anything but this editor (an arrangement, a host) leaves the user on the
    // mixer, with the tabs telling that mode.
    const int mode = audioProcessor.parameterValue (DraxonAudioProcessor::playingModeRow);
    if (mode != cachedPlayingMode)
    {
        // The mode just set holds: the setup editor gives way without its return to Multi mode,
        // which would otherwise follow a Program-mode arrangement to the instrument and into
        // the current arrangement.
        if (isOpen (ScreenCode::setupEditor))
            closeScreen (ScreenCode::setupEditor, { 0, 0, 0, 1 });
        closeAllScreens();
        openScreen (ScreenCode::mixer);
    }
    showModeOnTabs (mode);
}

void MainComp::showModeOnTabs (int mode)
{
    if (mode == 1 || mode == 2)
    {
        appBar->tab (AppBar::programTab).setLit (mode == 1);
        appBar->tab (AppBar::multiTab).setLit (mode == 2);
    }
}

void MainComp::updateChannelControls()
{
    showModeOnTabs (audioProcessor.parameterValue (DraxonAudioProcessor::playingModeRow));
    if (isOpen (ScreenCode::controllers) && screen<kontrols>() != nullptr)
        screen<kontrols>()->refreshAll();
    refreshMixerPrograms();
}

void MainComp::refreshMixerPrograms()
{
    for (int c = 0; c < ChMixerComp::channels; ++c)
    {
        const int row = ControlMap::stripRow (c, StripPosition::program);
        screen<ChMixerComp>()->showProgramRow (row, audioProcessor.parameterValue (row));
    }
}

void MainComp::midiSetupCommand (int command, int value)
{
    if (!isOpen (ScreenCode::midiSetup) || screen<MIDI_Setup>() == nullptr)
        return;
    auto& engine = audioProcessor.getEngine();
    switch (command)
    {
        case 201: engine.sendIdentityRequest(); break;
        case MIDI_Setup::okPressed:
            closeScreen (ScreenCode::midiSetup);
            engine.sendIdentityRequest();
            break;
        case MIDI_Setup::inputChosen:
        case MIDI_Setup::outputChosen:
        {
            const bool input = command == MIDI_Setup::inputChosen;
            input ? engine.selectInputPort (value) : engine.selectOutputPort (value);
            auto* ports = engine.getPortHolder();
            screen<MIDI_Setup>()->showPortChoice (
                input, value, ports != nullptr && (input ? ports->inputOpen.load() : ports->outputOpen.load()));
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
            closeScreen (ScreenCode::midiSetup);
            engine.loadOrSaveSettings (1);
            openScreen (ScreenCode::receiveWindow, { 0, 0, 0, command });
            break;
        default: break;
    }
}
