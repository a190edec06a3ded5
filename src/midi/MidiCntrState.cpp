#include "MidiCntrState.h"

#include "../model/FileLocations.h"
#include "../model/SettingsFile.h"

namespace
{
    constexpr int savedChannelEntry = 42;
    constexpr int optionMarkerEntry = 10;
    constexpr int optionMarkerValue = 333;
    constexpr int appendedSettingsEntries = 32;

    // The option entries, in the order their values are read at start. Entry 17 is kept in
    // the file but nothing applies it.
    constexpr int optionEntries[] = { 11, 12, 13, 14, 15, 16, 18 };

    // The banks loaded at start, in order. Songs, algorithms and samples stay empty.
    constexpr int startUpBanks[] = { ObjTypeCode::program, ObjTypeCode::setup, ObjTypeCode::fxChain,
                                     ObjTypeCode::keyMap, ObjTypeCode::intonationTable, ObjTypeCode::shiftPattern,
                                     ObjTypeCode::velocityPattern, ObjTypeCode::arpPreset };

    bool writeSettingsFile (const juce::StringArray& entries)
    {
        const auto text = SettingsFile::join (entries).toStdString();
        return replaceFileContent (settingsFile(), text.data(), text.size());
    }
}

MidiCntrState::MidiCntrState()
{
    qor.createModelObjects();
}

MidiCntrState::~MidiCntrState()
{
    stopTimer();
}

void MidiCntrState::initialise()
{
    noteTable.clear();
    for (int note = 0; note < 128; ++note)
        noteTable.add (0);

    resetChannelTables();

    loadOrSaveSettings (0);
    for (int i = 0; i < appendedSettingsEntries; ++i)
        settings.add ("0");
    applySavedChannel();

    for (const int type : startUpBanks)
        qor.loadBank (type);

    qor.setupBank->loadSetup (1, *qor.setupEditBuffer);
    for (int channel = 0; channel < QorClass::channelCount; ++channel)
        selectChannelProgram (channel, 1);

    applyOptions();
}

void MidiCntrState::resetChannelTables()
{
    for (int channel = 0; channel < QorClass::channelCount; ++channel)
    {
        lastSelectedProgram.add (-1);
        for (auto* table : { &bankSelectLsb, &programChangeNumber, &processorTableA, &processorTableB,
                             &furtherTableA, &furtherTableB, &currentProgram })
            table->add (0);
    }
}

// The saved channel is checked and kept in the file, but the program always starts on channel 1.
void MidiCntrState::applySavedChannel()
{
    const int saved = SettingsFile::entry (settings, savedChannelEntry).getIntValue();
    if (saved < 1 || saved > 16)
        SettingsFile::setEntry (settings, savedChannelEntry, "1");
    currentChannel = 1;
}

void MidiCntrState::applyOptions()
{
    if (SettingsFile::entry (settings, optionMarkerEntry).getIntValue() != optionMarkerValue)
    {
        SettingsFile::setEntry (settings, optionMarkerEntry, juce::String (optionMarkerValue));
        for (int i = 11; i <= 16; ++i)
            SettingsFile::setEntry (settings, i, "0");
        SettingsFile::setEntry (settings, 17, "402");
        SettingsFile::setEntry (settings, 18, "0");
    }

    for (const int index : optionEntries)
        optionValues.add (SettingsFile::entry (settings, index).getIntValue());
}

//==============================================================================
void MidiCntrState::setDefaultSettings()
{
    settings = SettingsFile::defaults();
}

void MidiCntrState::loadOrSaveSettings (int mode)
{
    const auto file = settingsFile();

    if (mode == 1)
    {
        // Saving writes what the program runs with, even when the file has gone meanwhile.
        if (settings.isEmpty())
            setDefaultSettings();
        writeSettingsFile (settings);
        return;
    }

    if (! file.existsAsFile())
    {
        setDefaultSettings();
        writeSettingsFile (settings);
        return;
    }

    // A malformed file gives the defaults but stays as it is until the next save.
    if (auto parsed = SettingsFile::parse (file.loadFileAsString()))
        settings = *parsed;
    else
        setDefaultSettings();
}

void MidiCntrState::loadFavorites()
{
    constexpr size_t favouritesSize = 96;
    const auto file = favoritesFile();

    if (! file.existsAsFile())
    {
        favourites.setSize (favouritesSize);
        favourites.fillWith (0);
        return;
    }

    favourites.reset();
    file.loadFileAsData (favourites);
}

void MidiCntrState::saveFilesAtShutdown()
{
    loadOrSaveSettings (1);
    qor.writeUserBanks();
}

//==============================================================================
void MidiCntrState::startInputMute (int milliseconds)
{
    if (inputMuteFlag)
        stopTimer();
    inputMuteFlag = true;
    startTimer (milliseconds);
}

void MidiCntrState::timerCallback()
{
    inputMuteFlag = false;
    stopTimer();
}

void MidiCntrState::selectChannelProgram (int channel, int program)
{
    if (! juce::isPositiveAndBelow (channel, qor.editBuffers.size()))
        return;

    qor.editBuffers[channel]->setProgramData (qor.programBank->store.extractObject (program));
    lastSelectedProgram.set (channel, program);
}

void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&)
{
}
