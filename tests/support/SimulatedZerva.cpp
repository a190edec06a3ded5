/*
 * Plays the part of the instrument: messages the program sends reach receive(), which logs them,
 * updates the simulated state and then sends back the answers to them. State changes land as
 * edited copies over the factory programs and setups, so the reply builders read the edited copy
 * first and the bank second. One non-recursive mutex guards the log, the edits and the behaviour
 * switches; helpers that lock it themselves must be called before it is taken or after it is
 * released. The play functions go the other way and send the program what a player's moves would
 * produce.
 */
#include "SimulatedZerva.h"

#include <algorithm>

#include "FactoryModel.h"

Bytes bytesOf (const juce::MidiMessage& message)
{
    const auto* raw = message.getRawData();
    return Bytes (raw, raw + message.getRawDataSize());
}

juce::String hexOf (const Bytes& bytes)
{
    // Group size 0 leaves out the blanks between bytes, and upper case gives the form tests
    // compare with, such as 8F7F00.
    return juce::String::toHexString (bytes.data(), (int) bytes.size(), 0).toUpperCase();
}

namespace
{
    // Devices of the same name still get identifiers of their own, as on a real system.
    juce::String uniqueId (const juce::String& deviceName, const char* direction)
    {
        // Shared by all instances in the process and atomic, so the number alone keeps two
        // identifiers apart, as in sim:1:Zerva USB MIDI:to-program.
        static std::atomic<int> counter{ 0 };
        return "sim:" + juce::String (++counter) + ":" + deviceName + ":" + direction;
    }
} // namespace

SimulatedZerva::SimulatedZerva (LoopbackMidiBackend& b, const juce::String& deviceName)
    : SimulatedZerva (b, DeviceNames{ deviceName, deviceName })
{
}

// The devices are added before the callback is connected, because connectOutput finds the output
// by the identifier it was added under.
SimulatedZerva::SimulatedZerva (LoopbackMidiBackend& b, const DeviceNames& names)
    : inputId (uniqueId (names.input, "to-program"))
    , outputId (uniqueId (names.output, "from-program"))
    , backend (b)
{
    backend.addInput (names.input, inputId);
    backend.addOutput (names.output, outputId);
    backend.connectOutput (outputId, [this] (const juce::MidiMessage& m) { receive (m); });
    std::fill (std::begin (channelPrograms), std::end (channelPrograms), 1);

    // Load the instrument's memory here, on the test's thread, rather than on the delivery
    // thread at the first request: loading points HOME elsewhere for a moment.
    FactoryModel::get();
}

// The connected callback holds this, so it has to be replaced before the members it uses are gone.
SimulatedZerva::~SimulatedZerva() { backend.connectOutput (outputId, nullptr); }

void SimulatedZerva::setSilent (bool s)
{
    const std::lock_guard<std::mutex> lock (mutex);
    silent = s;
    // Clears a spent countdown as well: with answersLeft still at 0, the next message would make
    // the instrument silent again.
    if (!s)
        answersLeft = -1;
}

void SimulatedZerva::fallSilentAfterAnswering (int requests)
{
    const std::lock_guard<std::mutex> lock (mutex);
    // Clamped at 0 because a negative count stands for no limit. With 0 the very next message
    // already goes unanswered.
    answersLeft = juce::jmax (0, requests);
    silent = false;
}

void SimulatedZerva::answerAs (Model m)
{
    const std::lock_guard<std::mutex> lock (mutex);
    model = m;
}

void SimulatedZerva::send (const Bytes& bytes)
{
    backend.sendToInput (inputId, juce::MidiMessage (bytes.data(), (int) bytes.size()));
}

// Hands out a copy, so a test can walk through it while further messages are being logged.
std::vector<Bytes> SimulatedZerva::received() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return log;
}

void SimulatedZerva::clearReceived()
{
    const std::lock_guard<std::mutex> lock (mutex);
    log.clear();
}

// Blocks the calling thread without running the message loop. The count is that of the log since
// it was last cleared, so messages logged before the call count too.
bool SimulatedZerva::waitForReceived (size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock (mutex);
    return arrived.wait_for (lock, std::chrono::milliseconds (timeoutMs), [&] { return log.size() >= count; });
}

Bytes SimulatedZerva::identityReply() const
{
    // Universal identity reply: manufacturer, family, member, four version bytes.
    return { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, model.familyLsb, model.familyMsb, model.memberLsb, model.memberMsb,
             0x01, 0x00, 0x00, 0x00, 0xF7 };
}

// Works in two stages: the log and the controller runs are updated under the mutex, then edits and
// answers follow with it released, since members such as setupBytes() and channelProgram() lock it
// themselves. A silent instrument still logs messages and follows controllers, but it skips
// answersTo() and with it the selections and object data handled there.
void SimulatedZerva::receive (const juce::MidiMessage& message)
{
    const auto bytes = bytesOf (message);
    bool quiet = false;
    std::optional<std::pair<int, int>> command;
    std::optional<ParameterRun> run;
    {
        const std::lock_guard<std::mutex> lock (mutex);
        log.push_back (bytes);
        // Silence sets in on the message after the last allowed answer. After
        // fallSilentAfterAnswering (2), two answered requests bring the count to 0, and the third
        // message turns silent on and gets no reply.
        silent = silent || answersLeft == 0;
        quiet = silent;
        // Forgets the run an earlier message completed; otherwise each later message would apply
        // that same zone or common parameter again.
        completedRun.reset();
        followParameterChange (bytes);
        followController (bytes);
        run = completedRun;
        command = followRemoteCommand (bytes);
    }
    if (command)
        applyZoneCommand (command->first, command->second);
    if (run)
    {
        applyZoneParameter (*run);
        applyCommonParameter (*run);
    }
    arrived.notify_all();

    if (quiet)
        return;
    const auto replies = answersTo (bytes);
    // Messages that call for no reply, such as notes or selections, do not use up the countdown.
    if (!replies.empty())
    {
        const std::lock_guard<std::mutex> lock (mutex);
        if (answersLeft > 0)
            --answersLeft;
    }
    for (const auto& reply : replies)
        sendReply (reply);
    // Raised after the replies have been handed over, and also for messages that needed none; a
    // silent instrument does not get this far.
    ++answered;
}

//==============================================================================
// The instrument's dialogue: data requests answered from the factory banks, selections taken,
// and a player's messages.

#include "format/Packed7Bit.h"
#include "format/ZoneWalk.h"
#include "format/RecordFields.h"

namespace
{
    constexpr int layerSize = 318;
    // Layers lie back to back from this offset in a program's data, each layerSize long: layer 2
    // starts at 249 + 2 * 318 = 885.
    constexpr int firstLayer = 249;
    constexpr int layerCountByte = 60;
    constexpr int setupCommonSize = 462;
    constexpr int globalBlockSize = 200;

    const Bytes identityRequest{ 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };

    // The result is exactly count bytes long whatever the block holds: bytes beyond its end stay
    // 0, so replies built from a short or empty object keep their size.
    Bytes slice (const juce::MemoryBlock& block, size_t first, size_t count)
    {
        Bytes out (count, 0);
        for (size_t i = 0; i < count && first + i < block.getSize(); ++i)
            out[i] = (uint8_t) block[(int) (first + i)];
        return out;
    }

    // Byte 4 is left unchecked, so it may hold any value. The exact size tells a selection from
    // the longer data messages.
    bool isSelection (const Bytes& m, uint8_t command, size_t size)
    {
        return m.size() == size && m[0] == 0xF0 && m[1] == 0x07 && m[2] == 0x46 && m[3] == 0x03 && m[5] == command &&
               m.back() == 0xF7;
    }

    bool isInstrument (const Bytes& m)
    {
        // Thirteen is the shortest frame: twelve header bytes up to the request or data byte at
        // 11, then F7. Longer ones carry packed data between the two.
        return m.size() >= 13 && m[0] == 0xF0 && m[1] == 0x07 && m[2] == 0x46 && m[3] == 0x03 && m.back() == 0xF7;
    }
} // namespace

void SimulatedZerva::misbehave (Misbehaviour how)
{
    const std::lock_guard<std::mutex> lock (mutex);
    misbehaviour = how;
}

void SimulatedZerva::sendPartialSysex (const Bytes& bytes) { backend.sendPartialToInput (inputId, bytes); }

// Sends bank select and then the program change, with the number split into 7-bit halves: program
// 300 goes out as bank 2 and program 44, since 2 * 128 + 44 = 300. The channel must be 0-15, as it
// is merged into the status byte.
void SimulatedZerva::playProgramChange (int channel, int program)
{
    send ({ (uint8_t) (0xB0 | channel), 0x00, 0x00 });
    send ({ (uint8_t) (0xB0 | channel), 0x20, (uint8_t) ((program >> 7) & 0x7F) });
    send ({ (uint8_t) (0xC0 | channel), (uint8_t) (program & 0x7F) });
    setChannelProgram (channel, program);
}

bool SimulatedZerva::waitUntilHeard (int timeoutMs) { return backend.waitUntilInputDelivered (inputId, timeoutMs); }

void SimulatedZerva::playController (int channel, int controller, int value)
{
    // The instrument's own value changes before the message leaves, so it is already in place when
    // the program reacts to the message.
    turnOwnController (channel, controller, value);
    send ({ (uint8_t) (0xB0 | channel), (uint8_t) controller, (uint8_t) value });
}

void SimulatedZerva::playNote (int channel, int note, int velocity)
{
    send ({ (uint8_t) (0x90 | channel), (uint8_t) note, (uint8_t) velocity });
}

void SimulatedZerva::playPitchBend (int channel, int value)
{
    // The 14-bit value goes out low half first: the centre, 8192, becomes 00 40.
    send ({ (uint8_t) (0xE0 | channel), (uint8_t) (value & 0x7F), (uint8_t) ((value >> 7) & 0x7F) });
}

void SimulatedZerva::flood (int count)
{
    // Spreads the messages over all 16 channels and controllers 20-27, clear of the controllers
    // 110-119 that carry parameter runs and commands. Message 130 is channel 2, controller 22,
    // value 2.
    for (int i = 0; i < count; ++i)
        playController (i % 16, 20 + i % 8, i % 128);
}

int SimulatedZerva::channelProgram (int channel) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    // A channel outside 0-15 reads as program 0, and setChannelProgram() ignores it. The channel
    // may come straight from a received byte, which can be as high as 127.
    return juce::isPositiveAndBelow (channel, 16) ? channelPrograms[channel] : 0;
}

void SimulatedZerva::setChannelProgram (int channel, int program)
{
    const std::lock_guard<std::mutex> lock (mutex);
    if (juce::isPositiveAndBelow (channel, 16))
        channelPrograms[channel] = program;
}

int SimulatedZerva::playingMode() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return mode;
}

// A parameter change arrives as seven controllers in a row on one channel: five address bytes
// on 110-114, then the value's two halves on 118 and 119. The playing mode is the one the
// instrument keeps here; it takes 1 and 2 only.
void SimulatedZerva::followParameterChange (const Bytes& m)
{
    static constexpr int controllers[] = { 110, 111, 112, 113, 114, 118, 119 };
    static constexpr int playingModeAddress[] = { 12, 0, 0, 0, 11 };
    static constexpr int tableKind = 9;
    if (m.size() != 3 || (m[0] & 0xF0) != 0xB0)
        return;

    // Each channel collects its own run, so runs on different channels may interleave.
    auto& run = parameterRuns[m[0] & 0x0F];
    const int slot =
        (int) (std::find (std::begin (controllers), std::end (controllers), m[1]) - std::begin (controllers));
    // Controllers outside the list neither advance nor break a run in progress.
    if (slot == (int) std::size (controllers))
        return;
    // A controller out of turn drops the run. Only 110 can start the next one, so 110, 111, 110
    // goes on as a new run from the second 110.
    if (slot != run.count)
    {
        run.count = 0;
        if (slot != 0)
            return;
    }
    run.bytes[(size_t) slot] = m[2];
    if (++run.count < (int) std::size (controllers))
        return;

    run.count = 0;
    // Kept for receive(), which applies zone and common parameters once the mutex is released.
    completedRun = run;
    // The two 7-bit halves carry the value offset by 8192, which allows -8192 to 8191: halves 64
    // and 1 give 64 * 128 + 1 - 8192 = 1.
    const int value = run.bytes[5] * 128 + run.bytes[6] - 8192;
    parametersSent[{ m[0] & 0x0F, { run.bytes[0], run.bytes[1], run.bytes[2], run.bytes[3], run.bytes[4] } }] = value;
    if (std::equal (std::begin (playingModeAddress), std::end (playingModeAddress), run.bytes.begin()) &&
        (value == 1 || value == 2))
        mode = value;
    // A parameter table edit of the channel's program: entry value (field 1) or controller (2).
    if (run.bytes[0] == 1 && run.bytes[1] == 0 && run.bytes[2] == tableKind && (run.bytes[4] == 1 || run.bytes[4] == 2))
        tableEdits[{ m[0] & 0x0F, run.bytes[3] * 4 + run.bytes[4] }] = value;
    // These three run with the mutex held and so must not call anything that locks it.
    followStripParameter (m[0] & 0x0F, run.bytes, value);
    followArpParameter (m[0] & 0x0F, run.bytes, value);
    applyProgramParameter (m[0] & 0x0F, run.bytes, value);
}

std::optional<int> SimulatedZerva::tableEdit (int channel, int entry, int field) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    const auto found = tableEdits.find ({ channel, entry * 4 + field });
    return found != tableEdits.end() ? std::optional<int> (found->second) : std::nullopt;
}

std::optional<int> SimulatedZerva::parameterSent (int channel, const ParameterAddress& address) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    const auto found = parametersSent.find ({ channel, address });
    return found != parametersSent.end() ? std::optional<int> (found->second) : std::nullopt;
}

int SimulatedZerva::currentSetup() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return setup;
}

// Gives the factory program without edits, or an empty block when the bank has no object under
// that number.
juce::MemoryBlock SimulatedZerva::programBytes (int program) const
{
    const auto& store = FactoryModel::get().programBank->store;
    return store.objectSize (program) > 0 ? store.extractObject (program) : juce::MemoryBlock();
}

juce::MemoryBlock SimulatedZerva::setupBytes() const
{
    const auto& store = FactoryModel::get().setupBank->store;
    // Read before the lock below, because currentSetup() takes the same mutex.
    const int number = currentSetup();
    {
        const std::lock_guard<std::mutex> lock (mutex);
        if (auto edit = setupEdits.find (number); edit != setupEdits.end())
            return edit->second;
    }
    return store.objectSize (number) > 0 ? store.extractObject (number) : juce::MemoryBlock();
}

// Edits are kept per channel and program: a channel that moves to another program and back finds
// its edit again, and another channel on the same program does not see it.
juce::MemoryBlock SimulatedZerva::editedProgram (int channel) const
{
    const int program = channelProgram (channel);
    {
        const std::lock_guard<std::mutex> lock (mutex);
        if (auto edit = programEdits.find ({ channel, program }); edit != programEdits.end())
            return edit->second;
    }
    return programBytes (program);
}

Bytes SimulatedZerva::channelProgramBytes (int channel) const
{
    const auto data = editedProgram (channel);
    return slice (data, 0, data.getSize());
}

Bytes SimulatedZerva::currentSetupBytes() const
{
    const auto data = setupBytes();
    return slice (data, 0, data.getSize());
}

// A layer (program data, part 1) or a zone (setup data, part 2) sent with the data operation
// replaces that layer of the channel's program or that zone of the current setup.
void SimulatedZerva::takeObjectData (const Bytes& m)
{
    constexpr uint8_t programData = 0x02, setupData = 0x0B, dataOperation = 0x01;
    if (m.size() < 13 || m[11] != dataOperation)
        return;
    const int command = m[5], channel = m[8], part = m[9], index = m[10];
    // Twelve header bytes come before the packed data and F7 follows it, hence the 13 taken off
    // the size.
    const auto unpacked = Packed7Bit::unpack (m.data() + 12, m.size() - 13);
    if (command == programData && part == 1 && channel < 16 && index < 32)
    {
        auto program = editedProgram (channel);
        const size_t start = (size_t) (firstLayer + layerSize * index);
        // A layer longer than layerSize is cut so that it cannot run into the next one; a shorter
        // one replaces just the first bytes and leaves the rest as they were.
        const size_t end = start + juce::jmin (unpacked.size(), (size_t) layerSize);
        // A program too short for this layer grows, with zeros in the gap.
        if (program.getSize() < end)
            program.setSize (end, true);
        program.copyFrom (unpacked.data(), (int) start, end - start);
        const std::lock_guard<std::mutex> lock (mutex);
        programEdits[{ channel, channelPrograms[channel] }] = program;
    }
    else if (command == setupData && part == 2 && index < 16)
    {
        const auto data = setupBytes();
        // Zones vary in length, so the start of one is found by walking over those before it. Each
        // step moves on by at least one byte, even if walkZone reports an end of 0.
        int64_t start = setupCommonSize;
        for (int z = 0; z < index && start < (int64_t) data.getSize(); ++z)
            start += juce::jmax<int64_t> (1, walkZone (ByteView::of (data).from (start)).end);
        // The setup has no zone with this index, so the message changes nothing.
        if (start >= (int64_t) data.getSize())
            return;
        const auto length = juce::jmax<int64_t> (0, walkZone (ByteView::of (data).from (start)).end);
        // Rebuilt from three parts, the bytes before the zone, the new zone and the bytes after
        // it, because the new zone may differ in length from the one it replaces.
        juce::MemoryBlock edited (data.getData(), (size_t) start);
        edited.append (unpacked.data(), unpacked.size());
        const auto rest = (size_t) juce::jmin<int64_t> ((int64_t) data.getSize(), start + length);
        edited.append (static_cast<const char*> (data.getData()) + rest, data.getSize() - rest);
        const std::lock_guard<std::mutex> lock (mutex);
        setupEdits[setup] = edited;
    }
}

// A layer reply carries a flag byte before the packed layer, whose first 317 bytes fit the
// reply's 377 bytes.
Bytes SimulatedZerva::programLayerReply (int channel, int layer) const
{
    const auto program = editedProgram (channel);
    // The sizes add up as follows: 317 bytes pack into 363 (one extra byte for each seven begun),
    // and with 12 header bytes, the flag and F7 that makes 377.
    auto message = instrumentDataMessage (0x02, channel, 1, layer,
                                          slice (program, (size_t) (firstLayer + layerSize * layer), layerSize - 1));
    message.insert (message.begin() + 12, 0x00);
    return message;
}

Bytes SimulatedZerva::channelProgramsReply() const
{
    Bytes table (globalBlockSize, 0);
    for (int c = 0; c < 16; ++c)
    {
        const int program = channelProgram (c);
        // Eight bytes per channel, with the program in bytes 2 and 3 as a plain 16-bit number,
        // high byte first, not in 7-bit halves. Program 300 on channel 1 puts 1 at offset 10 and
        // 44 at offset 11.
        table[(size_t) (8 * c + 2)] = (uint8_t) (program >> 8);
        table[(size_t) (8 * c + 3)] = (uint8_t) (program & 0xFF);
    }
    return instrumentDataMessage (0x04, 0, 3, 0, table);
}

// Built by hand because its payload is mixed: the first 20 bytes go out unpacked, masked to 7
// bits, and the 45 bytes from offset 23 follow packed. They end at offset 67, just before the part
// setupCommonReply() sends.
Bytes SimulatedZerva::setupHeaderReply() const
{
    const auto data = setupBytes();
    Bytes message{ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01 };
    for (auto b : slice (data, 0, 20))
        message.push_back (b & 0x7F);
    const auto fields = slice (data, 23, 45);
    const auto packed = Packed7Bit::pack (fields.data(), fields.size());
    message.insert (message.end(), packed.begin(), packed.end());
    message.push_back (0xF7);
    return message;
}

Bytes SimulatedZerva::setupCommonReply() const
{
    // Covers the rest of the common part: 68 + 394 = 462, where the first zone begins.
    return instrumentDataMessage (0x0B, 0, 1, 0, slice (setupBytes(), 68, 394));
}

// Adds up the lengths of the zones before this one, starting behind the common part. A negative
// length from walkZone yields no bytes.
Bytes SimulatedZerva::setupZoneBytes (int zone) const
{
    const auto data = setupBytes();
    int64_t start = setupCommonSize;
    for (int z = 0; z < zone; ++z)
        start += walkZone (ByteView::of (data).from (start)).end;
    const auto length = walkZone (ByteView::of (data).from (start)).end;
    return slice (data, (size_t) start, (size_t) juce::jmax<int64_t> (0, length));
}

Bytes SimulatedZerva::setupZoneReply (int zone) const
{
    return instrumentDataMessage (0x0B, 0, 2, zone, setupZoneBytes (zone));
}

// Takes in what the message changes as well as building its replies, in a fixed order: identity
// request, selections, object transfers, then object data and data requests. An empty result means
// that no reply is due.
std::vector<Bytes> SimulatedZerva::answersTo (const Bytes& m)
{
    if (m == identityRequest)
        return { identityReply() };
    // Selections are shorter than the data requests: the command, then its own bytes.
    if (isSelection (m, 0x20, 10))
        setChannelProgram (m[6], m[7] * 128 + m[8]);
    if (isSelection (m, 0x11, 9))
    {
        const std::lock_guard<std::mutex> lock (mutex);
        setup = m[6] * 128 + m[7];
    }
    if (!isInstrument (m))
        return {};
    // A transfer message ends here, even with an empty list of answers; without a value the
    // message goes on to the requests below.
    if (auto answers = transferAnswers (m))
        return *answers;

    const int command = m[5];
    takeObjectData (m);
    // A data request is exactly 13 bytes with 0 at byte 11. Object data has 1 there, was taken in
    // just above and gets no reply.
    if (m.size() != 13 || m[11] != 0x00)
        return {};

    const int channel = m[8], sub = m[9], index = m[10];
    if (command == 0x02 && sub == 0 && channel < 16)
    {
        const auto program = editedProgram (channel);
        // The count byte may claim up to 255 layers, but at most 32 are sent. A program too short
        // to hold the byte counts as having none, so just the first reply goes out.
        const int layers =
            juce::jlimit (0, 32, program.getSize() > layerCountByte ? (int) (uint8_t) program[layerCountByte] : 0);
        std::vector<Bytes> replies{ instrumentDataMessage (0x02, channel, 0, 0, Bytes (151, 0)) };
        for (int layer = 0; layer < layers; ++layer)
            replies.push_back (programLayerReply (channel, layer));
        return replies;
    }
    if (command == 0x02 && sub == 6 && channel < 16)
        return answerArpRequest (channel);
    if (command == 0x04 && sub == 3)
        return { channelProgramsReply() };
    // Each of these three blocks is filled with its own sub number, so a test can tell which one
    // arrived.
    if (command == 0x04 && sub <= 2)
        return { instrumentDataMessage (0x04, 0, sub, 0, Bytes (globalBlockSize, (uint8_t) sub)) };
    if (command == 0x0B && sub == 0)
        return { setupHeaderReply() };
    if (command == 0x0B && sub == 1)
        return { setupCommonReply() };
    if (command == 0x0B && sub == 2)
        return { setupZoneReply (index) };
    return {};
}

// Reads the switches anew for each reply, so a change made between two replies affects the second.
// Held replies are stored whole, before any damage is done to them.
void SimulatedZerva::sendReply (const Bytes& reply)
{
    Misbehaviour how;
    int delay = 0;
    {
        const std::lock_guard<std::mutex> lock (mutex);
        if (repliesHeld)
        {
            heldReplies.push_back (reply);
            return;
        }
        how = misbehaviour;
        delay = replyDelayMs;
    }
    // A late answer waits on the input's own delivery thread, so nothing else is held up.
    const auto send = [this, delay] (const Bytes& bytes)
    { backend.sendToInput (inputId, juce::MidiMessage (bytes.data(), (int) bytes.size()), delay); };
    // Replies of eight bytes or fewer, and those that are not System Exclusive, go out intact
    // whatever misbehaviour is set.
    const bool sysex = reply.size() > 8 && reply.front() == 0xF0;
    if (!sysex || how == Misbehaviour::none)
    {
        send (reply);
        return;
    }

    // Rounded down: a 15-byte identity reply splits into 7 and 8 bytes.
    const auto half = reply.size() / 2;
    const auto withByte = [&reply] (size_t position, uint8_t value)
    {
        auto changed = reply;
        changed[position] = value;
        return changed;
    };
    switch (how)
    {
        case Misbehaviour::truncateReplies: send (Bytes (reply.begin(), reply.begin() + (ptrdiff_t) half)); break;
        case Misbehaviour::dropSysexEnd: send (Bytes (reply.begin(), reply.end() - 1)); break;
        case Misbehaviour::realTimeInsideSysex:
            send (Bytes (reply.begin(), reply.begin() + (ptrdiff_t) half));
            send ({ 0xF8 });
            send (Bytes (reply.begin() + (ptrdiff_t) half, reply.end()));
            break;
        // Positions 1 to 3 are the 07 46 03 of the instrument's own frames. An identity reply has
        // other bytes there, and they are overwritten just the same.
        case Misbehaviour::otherManufacturer: send (withByte (1, 0x08)); break;
        case Misbehaviour::otherFamily: send (withByte (2, 0x45)); break;
        case Misbehaviour::otherModel: send (withByte (3, 0x02)); break;
        case Misbehaviour::none: break;
    }
}
