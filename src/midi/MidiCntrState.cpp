#include "MidiCntrState.h"

#include "../model/DamagedFiles.h"
#include "../model/FavoritesFile.h"
#include "../model/FileLocations.h"
#include "../model/SaveFailureNote.h"
#include "../model/SettingsFile.h"
#include "../format/RecordFields.h"
#include "../model/SetupParamAccess.h"
#include "ControllerMessages.h"
#include "ObjectTransferExchange.h"
#include "PortScan.h"
#include "PortsFile.h"
#include "TransferMode.h"
#include "WriteExchange.h"

namespace
{
    constexpr int savedChannelEntry = 42;
    constexpr int optionMarkerEntry = 10;
    constexpr int optionMarkerValue = 333;
    constexpr int appendedSettingsEntries = 32;

    // The option entries, in the order their values are read at start. Entry 17 is kept in
    // the file but nothing applies it.
    constexpr int optionEntries[] = { 11, 12, 13, 14, 15, 16, 18 };

    constexpr size_t favouritesSize = FavoritesFile::size;

    // Writes a file unless it was left unread at start; a failure is recorded for the user.
    std::optional<FileProblem> writeOwnFile (FileProblems& problems, const juce::File& file, const void* data,
                                             size_t size)
    {
        if (!problems.mayWrite (file))
            return std::nullopt;
        if (const auto result = replaceFileContent (file, data, size); !result)
        {
            problems.fileNotWritten (file, result.error);
            return FileProblem::notWrittenTo (file, result.error);
        }
        return std::nullopt;
    }

    // Reads one of the small files; one that exists but cannot be used is recorded and left
    // as it is for the session.
    FileContent readOwnFile (FileProblems& problems, const juce::File& file)
    {
        auto content = readWholeFile (file, smallFileLimit);
        if (content.status != FileReadStatus::ok && content.status != FileReadStatus::missing)
            problems.fileNotRead (file, content.error);
        return content;
    }

    // Reads one of the small files and checks it against its format. One that fails is moved
    // aside and told, and the session goes on as if there were none (missing); one that cannot
    // be moved aside is told and left as it is, unread, for the session.
    FileContent readCheckedFile (FileProblems& problems, const juce::File& file,
                                 juce::String (*problemWith) (const juce::MemoryBlock&))
    {
        auto content = readOwnFile (problems, file);
        if (content.status != FileReadStatus::ok)
            return content;
        const auto why = problemWith (content.bytes);
        if (why.isEmpty())
            return content;
        FileContent instead;
        if (!setAsideAndRecord (problems, file, why))
        {
            instead.status = FileReadStatus::unreadable;
            instead.error = why;
        }
        return instead;
    }
} // namespace

MidiCntrState::MidiCntrState()
{
    qor.createModelObjects();
    inputMuteTimer.onElapsed = [this] { inputMuteFlag = false; };
}

MidiCntrState::~MidiCntrState()
{
    closePorts();
    inputMuteTimer.stop();
}

void MidiCntrState::initialise (std::unique_ptr<StartUpBankReads> reads, bool banksLater)
{
    // The banks are read and indexed on other threads while the settings load, unless the
    // application began reading them sooner.
    banksBeingRead = reads != nullptr ? std::move (reads) : std::make_unique<StartUpBankReads>();

    noteTable.clear();
    for (int note = 0; note < 128; ++note)
        noteTable.add (0);

    resetChannelTables();

    // What an interrupted save of an earlier run left behind, and what an earlier ending could
    // not save and had no window to tell.
    removeLeftoverTemporaryFiles (programFolder(), programFileNames(), &qor.fileProblems);
    if (const auto untold = SaveFailureNote::take(); untold.isNotEmpty())
        qor.fileProblems.notSavedAtLastEnd (untold);
    // Whether the folder takes a new file is checked beside the bank reads and told as the banks
    // are installed.

    loadOrSaveSettings (0);
    // The favourites are loaded when a favourites panel is made, but a damaged file is told
    // now, with the start's other files.
    readCheckedFile (qor.fileProblems, favoritesFile(), FavoritesFile::problemWith);
    for (int i = 0; i < appendedSettingsEntries; ++i)
        settings.add ("0");
    applySavedChannel();

    controlMap.build();
    applyOptions();

    portHolder = std::make_unique<MidiPortHolder> (MidiDeviceBackend::current());
    if (!banksLater)
        installStartUpBanks();
}

bool MidiCntrState::installStartUpBanks()
{
    if (banksBeingRead == nullptr)
        return false;
    // Every bank is in before a port opens: the input thread, which selects programs and writes
    // setup replies into the edit buffer, never meets one still being read.
    qor.loadStartUpBanks (std::move (banksBeingRead));
    for (int channel = 0; channel < QorClass::channelCount; ++channel)
        selectChannelProgram (1, channel);
    loadOrSavePorts (0);
    openSavedPort (true);
    openSavedPort (false);
    return true;
}

void MidiCntrState::resetChannelTables()
{
    for (int channel = 0; channel < QorClass::channelCount; ++channel)
    {
        lastSelectedProgram.add (-1);
        for (auto* table : { &bankSelectLsb, &programChangeNumber, &processorTableA, &processorTableB, &furtherTableA,
                             &furtherTableB, &currentProgram })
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
void MidiCntrState::setDefaultSettings() { settings = SettingsFile::defaults(); }

std::optional<FileProblem> MidiCntrState::writeSettingsFile()
{
    // Whatever the file holds now (another instance's save, or a file made since this session
    // found none) keeps every entry this session has not changed since it last agreed with it.
    auto entries = settings;
    const auto onDisk = readWholeFile (settingsFile(), smallFileLimit);
    const bool readable = onDisk.status == FileReadStatus::ok;
    if (readable && SettingsFile::problemWith (onDisk.bytes).isEmpty())
    {
        if (const auto theirs = SettingsFile::parse (onDisk.bytes))
        {
            entries = *theirs;
            for (int i = 0; i < settings.size(); ++i)
                if (i >= entries.size() || i >= settingsAsFound.size() || settings[i] != settingsAsFound[i])
                    SettingsFile::setEntry (entries, i, settings[i]);
        }
    }
    const auto text = SettingsFile::join (entries).toStdString();
    // A file that already holds these very bytes is left as it is: the usual session changes no
    // setting, and writing the same bytes again only cost its exit a sync.
    if (readable && onDisk.bytes.matches (text.data(), text.size()))
    {
        settingsAsFound = settings;
        return std::nullopt;
    }
    auto problem = writeOwnFile (qor.fileProblems, settingsFile(), text.data(), text.size());
    if (!problem)
        settingsAsFound = settings;
    return problem;
}

void MidiCntrState::loadOrSaveSettings (int mode)
{
    if (mode == 1)
    {
        // Saving writes what the program runs with, even when the file has gone meanwhile.
        if (settings.isEmpty())
            setDefaultSettings();
        writeSettingsFile();
        return;
    }

    // A damaged file is set aside and the session starts from the defaults, as on a first
    // run; one that cannot be read, or moved aside, stays as it is for the whole session.
    const auto content = readCheckedFile (qor.fileProblems, settingsFile(), SettingsFile::problemWith);
    const auto parsed = content.status == FileReadStatus::ok ? SettingsFile::parse (content.bytes) : std::nullopt;
    if (parsed)
        settings = *parsed;
    else
        setDefaultSettings();

    // What the session found is what it later tells its changes by, even when it found no
    // file: another instance may write one before this session's first write below.
    settingsAsFound = settings;
    if (content.status == FileReadStatus::missing)
        writeSettingsFile();
}

void MidiCntrState::loadFavorites()
{
    auto content = readCheckedFile (qor.fileProblems, favoritesFile(), FavoritesFile::problemWith);

    // A file that cannot be read gives an empty block: its users never write that back. A
    // damaged one was set aside and gives the empty favourites of a first run.
    favourites.reset();
    if (content.status == FileReadStatus::ok)
        favourites = std::move (content.bytes);
    else if (content.status == FileReadStatus::missing || content.status == FileReadStatus::folder)
        favourites.setSize (favouritesSize, true);
    // Assigned only with bytes in it: JUCE copies an empty block from a null pointer.
    favouritesAsFound.reset();
    if (!favourites.isEmpty())
        favouritesAsFound = favourites;
}

bool MidiCntrState::saveFavorites()
{
    if (favourites.getSize() != favouritesSize)
        return false;
    // Slots of 3 bytes: the file keeps the slots another instance saved meanwhile, unless this
    // session changed the same slot.
    auto merged = favourites;
    const auto onDisk = readWholeFile (favoritesFile(), smallFileLimit);
    if (onDisk.status == FileReadStatus::ok && onDisk.bytes.getSize() == favouritesSize &&
        favouritesAsFound.getSize() == favouritesSize)
    {
        merged = onDisk.bytes;
        for (size_t slot = 0; slot < favouritesSize; slot += FavoritesFile::slotSize)
            if (std::memcmp (favourites.begin() + slot, favouritesAsFound.begin() + slot, FavoritesFile::slotSize) != 0)
                merged.copyFrom (favourites.begin() + slot, (int) slot, FavoritesFile::slotSize);
    }
    const auto written =
        !writeOwnFile (qor.fileProblems, favoritesFile(), merged.getData(), merged.getSize()).has_value() &&
        qor.fileProblems.mayWrite (favoritesFile());
    if (written)
        favouritesAsFound = favourites;
    return written;
}

juce::Array<FileProblem> MidiCntrState::saveFilesAtShutdown()
{
    juce::Array<FileProblem> problems;
    if (settings.isEmpty())
        setDefaultSettings();
    if (const auto problem = writeSettingsFile())
        problems.add (*problem);
    // Banks never installed were never shown, so nothing in them changed.
    if (startUpBanksInstalled())
        problems.addArray (qor.writeUserBanks());
    return problems;
}

//==============================================================================
void MidiCntrState::startInputMute (int milliseconds)
{
    if (inputMuteFlag)
        inputMuteTimer.stop();
    inputMuteFlag = true;
    inputMuteTimer.start (milliseconds);
}

//==============================================================================
void MidiCntrState::openPort (bool input, int index)
{
    if (portHolder != nullptr)
        portHolder->openPort (input, index, this);
}

// A saved port opens when the system lists a device of exactly its name; names shorter than
// three characters are never looked up.
void MidiCntrState::openSavedPort (bool input)
{
    const auto saved = portNames[input ? 0 : 1];
    const int position = saved.length() >= 3 ? portHolder->currentDeviceNames (input).indexOf (saved) : -1;

    if (input && portHolder->inputIndex >= 0)
        portHolder->closeDevice (true, portHolder->inputIndex);
    if (position >= 0)
        portHolder->refreshAndOpen (input, position, this);
}

void MidiCntrState::selectInputPort (int index)
{
    if (portHolder == nullptr)
        return;

    const auto names = portHolder->currentDeviceNames (true);
    if (index == 0)
        portNames.set (0, "NONE");
    else if (juce::isPositiveAndNotGreaterThan (index, names.size()))
        portNames.set (0, names[index - 1]);

    if (portHolder->inputIndex >= 0)
        portHolder->closeDevice (true, portHolder->inputIndex);
    if (index >= 1)
        portHolder->refreshAndOpen (true, index - 1, this);
}

// Another output, or "NONE", also closes the output used so far: it must not keep sending.
void MidiCntrState::selectOutputPort (int index)
{
    if (portHolder == nullptr)
        return;

    const auto names = portHolder->currentDeviceNames (false);
    if (index == 0)
        portNames.set (1, "NONE");
    else if (juce::isPositiveAndNotGreaterThan (index, names.size()))
        portNames.set (1, names[index - 1]);

    if (portHolder->outputIndex >= 0)
        portHolder->closeDevice (false, portHolder->outputIndex);
    if (index >= 1)
        portHolder->refreshAndOpen (false, index - 1, this);
}

std::optional<FileProblem> MidiCntrState::loadOrSavePorts (int mode)
{
    if (portNames.size() < 3)
        for (int i = 0; i < 3; ++i)
            portNames.add ("NONE");

    if (mode == 1)
    {
        if (!portsFile().isDirectory())
            return writePortsFile();
        return std::nullopt;
    }

    // A damaged file is set aside and, like a missing one, written afresh from the names.
    const auto content = readCheckedFile (qor.fileProblems, portsFile(), PortsFile::problemWith);
    if (content.status == FileReadStatus::missing)
    {
        // Told apart from another instance's choices by these, should it write the file first.
        portNamesAsFound = portNames;
        portsFileAsFound = portNames;
        return writePortsFile();
    }

    if (content.status != FileReadStatus::ok)
        return std::nullopt;

    if (const auto names = PortsFile::decode (content.bytes))
    {
        portNames.set (0, names->input);
        portNames.set (1, names->output);
    }
    portNamesAsFound = portNames;
    portsFileAsFound = portNames;
    return std::nullopt;
}

std::optional<FileProblem> MidiCntrState::writePortsFile()
{
    // Two entries, the input's and the output's name: the file keeps what stands in it for the
    // one this session did not change since the two last agreed, and tells where both chose.
    auto names = portNames;
    juce::StringArray replaced;
    const auto onDisk = portNamesAsFound.size() >= 2 ? readWholeFile (portsFile(), smallFileLimit) : FileContent{};
    const auto sound = onDisk.status == FileReadStatus::ok && PortsFile::problemWith (onDisk.bytes).isEmpty();
    if (const auto theirs = sound ? PortsFile::decode (onDisk.bytes) : std::nullopt)
    {
        const juce::String theirNames[] = { theirs->input, theirs->output };
        const char* settingNames[] = { "the input port setting", "the output port setting" };
        for (int i = 0; i < 2; ++i)
        {
            const auto theyChanged = theirNames[i] != portsFileAsFound[i];
            if (portNames[i] == portNamesAsFound[i])
                names.set (i, theirNames[i]);
            else if (theyChanged && theirNames[i] != portNames[i])
                replaced.add (settingNames[i]);
        }
    }

    const auto bytes = PortsFile::encode (names);
    if (auto problem = writeOwnFile (qor.fileProblems, portsFile(), bytes.getData(), bytes.getSize()))
        return problem;
    portNamesAsFound = portNames;
    portsFileAsFound = names;
    if (replaced.isEmpty())
        return std::nullopt;
    return FileProblem{ FileProblem::Kind::editsReplaced, portsFile(), replaced.joinIntoString (" and ") };
}

void MidiCntrState::closePorts()
{
    setupRepliesBehindEdits.forgetRequests();
    if (portHolder == nullptr)
        return;
    portHolder->closeDevice (true, portHolder->inputIndex);
    portHolder->closeDevice (false, portHolder->outputIndex);
    portHolder = nullptr;
}

//==============================================================================
void MidiCntrState::postMidiEvent (uint32_t word)
{
    midiEventQueue.append (word);
    notifyListeners();
}

void MidiCntrState::postRowEvent (int row, int value)
{
    rowEventQueue.append (ControlEvent::make (ControlEvent::rowChanged, row, 0, 0, value));
    notifyListeners();
}

void MidiCntrState::notifyListeners()
{
    const juce::ScopedLock sl (listenerLock);
    for (int i = stateListeners.size(); --i >= 0;)
        stateListeners.getUnchecked (i)->stateChanged();
}

void MidiCntrState::addStateListener (stateListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    stateListeners.addIfNotAlreadyThere (listener);
}

void MidiCntrState::removeStateListener (stateListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    stateListeners.removeFirstMatchingValue (listener);
}

//==============================================================================
void MidiCntrState::sendShortMessage (int status, int channel, int data1, int data2)
{
    if (channel < 0 || channel > 16 || portHolder == nullptr)
        return;

    const int nibble = channel == 0 ? 0 : channel - 1;
    juce::MidiBuffer block;
    block.addEvent (juce::MidiMessage (status | nibble, data1 & 0x7F, data2 & 0x7F), 0);
    portHolder->sendBlock (block);
}

void MidiCntrState::sendNoteOn (int channel, int note, int velocity)
{
    if (juce::isPositiveAndBelow (note, 128))
        sendShortMessage (0x90, channel, note, std::min (velocity & 0xFF, 127));
}

void MidiCntrState::sendNoteOff (int channel, int note)
{
    if (juce::isPositiveAndBelow (note, 128))
        sendShortMessage (0x80, channel, note, 0);
}

void MidiCntrState::sendModWheel (int channel, int value) { sendShortMessage (0xB0, channel, 1, value & 0x7F); }

void MidiCntrState::sendPitchBend (int channel, int value)
{
    sendShortMessage (0xE0, channel, value & 0x7F, (value >> 7) & 0x7F);
}

void MidiCntrState::sendIdentityRequest()
{
    static const uint8_t request[] = { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };
    instrumentIdentified = false;
    postMidiEvent (MidiEventWord::identityRequestSent);
    if (portHolder != nullptr)
        portHolder->sendRaw (request, (int) sizeof (request));
}

void MidiCntrState::sendParameter (const ParamAddress& address, int value) { sendParameter (address, value, true); }

void MidiCntrState::sendParameter (const ParamAddress& address, int value, bool storePackedBytes)
{
    if (address.selector != 0 && juce::isPositiveAndBelow (address.channel, qor.editBuffers.size()))
    {
        int masterTempo = 0;
        {
            const juce::ScopedLock sl (qor.master->lock);
            const auto tempoBlock = ByteView::of (qor.master->masterBlocks[2]);
            masterTempo = tempoBlock.number (23, 2, false);
        }
        auto& buffer = *qor.editBuffers[address.channel];
        if (storePackedBytes)
            value = buffer.editProgramData (
                [&] (juce::MemoryBlock& data)
                { return ControllerMessages::applyLocalHandling (address, value, data, masterTempo); });
        else
        {
            auto data = buffer.getProgramData();
            value = ControllerMessages::applyLocalHandling (address, value, data, masterTempo);
        }
    }

    if (portHolder != nullptr)
        portHolder->sendBlock (ControllerMessages::paramCcBlock (address, value));
}

void MidiCntrState::sendParamValue (const ParamBinding& binding, int value)
{
    if (const auto offset = SetupParamAccess::commonByteOf (binding.address); offset && outputOpen())
        setupRepliesBehindEdits.edited (*offset, value);
    // A binding that names its field has the edit written there below, once; the packed bytes
    // its sends read stay as they are until then.
    const bool kept = binding.kept.record != EditRecord::none;
    for (const auto& a : paramSends (binding))
        sendParameter (a, value, !kept);
    if (kept && binding.address.sendMode != 0)
        keepEdit (binding, value);
}

void MidiCntrState::keepEdit (const ParamBinding& binding, int value)
{
    const auto& a = binding.address;
    auto* buffer = qor.editBuffers[a.channel];
    if (buffer == nullptr)
        return;
    const auto& source = binding.kept.source;
    if (binding.kept.record == EditRecord::program)
        buffer->editProgramData ([&] (juce::MemoryBlock& data) { return source.write (data, value); });
    else
        buffer->editLayerData (a.part, [&] (juce::MemoryBlock& layer) { source.write (layer, value); });
}

std::optional<int> MidiCntrState::readSetupParam (const ParamAddress& address, int zone)
{
    if (qor.setupEditBuffer == nullptr)
        return std::nullopt;
    return SetupParamAccess::read (*qor.setupEditBuffer, address, zone);
}

void MidiCntrState::writeSetupParam (const ParamAddress& address, int zone, int value)
{
    if (qor.setupEditBuffer != nullptr)
        SetupParamAccess::write (*qor.setupEditBuffer, address, zone, value);
}

juce::String MidiCntrState::paramValueText (int formatCode, int value) const
{
    return qor.formatValue (formatCode, value);
}

void MidiCntrState::sendRemoteCommand (int command, int value)
{
    if (portHolder != nullptr)
        portHolder->sendBlock (ControllerMessages::commandCcBlock (command, value));
}

std::unique_ptr<ObjectTransferExchange> MidiCntrState::makeObjectTransfer()
{
    return std::make_unique<ObjectTransferExchange> (*this);
}

std::unique_ptr<WriteExchange> MidiCntrState::makeWriteExchange (int objectType, int channel)
{
    return std::make_unique<WriteExchange> (*this, objectType, channel);
}

std::unique_ptr<TransferMode> MidiCntrState::makeTransferMode() { return std::make_unique<TransferMode> (*this); }

std::unique_ptr<PortScan> MidiCntrState::makePortScan() { return std::make_unique<PortScan> (*this); }
