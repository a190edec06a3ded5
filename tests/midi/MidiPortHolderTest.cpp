/*
 * Checks how a port holder lists, opens, closes and sends to devices, using loopback devices in
 * place of hardware. Each test builds its own holder on the fixture's backend, changes the set of
 * devices, and then looks at the holder's public lists, indices and open flags or at what the
 * simulated instrument received. Input goes the other way: messages sent by the instrument reach a
 * recording callback that tests wait on. The list must be refreshed before an index means
 * anything, and a refresh can shift the indices.
 */
#include <gtest/gtest.h>

#include "midi/MidiPortHolder.h"
#include "support/LoopbackMidi.h"
#include "support/SimulatedZerva.h"
#include "support/ThreadWithDeadline.h"

namespace
{
    struct RecordingCallback final : public juce::MidiInputCallback
    {
        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& m) override
        {
            // Messages can arrive on another thread while the test waits, so the vector is touched
            // only under the mutex.
            const std::lock_guard<std::mutex> lock (mutex);
            messages.push_back (bytesOf (m));
            arrived.notify_all();
        }

        bool waitFor (size_t count)
        {
            std::unique_lock<std::mutex> lock (mutex);
            // The count is the total since construction, as nothing clears the vector. The
            // predicate is checked before sleeping, so a message that came earlier is not missed;
            // after five seconds the result is false.
            return arrived.wait_for (lock, std::chrono::seconds (5), [&] { return messages.size() >= count; });
        }

        std::mutex mutex;
        std::condition_variable arrived;
        std::vector<Bytes> messages;
    };
} // namespace

class PortHolder : public ::testing::Test
{
protected:
    LoopbackMidiBackend devices;
    RecordingCallback callback;
};

TEST_F (PortHolder, SendsNothingWithoutAnOpenOutput)
{
    SimulatedZerva zerva (devices);
    MidiPortHolder holder (devices);
    const uint8_t note[] = { 0x90, 60, 100 };
    holder.sendRaw (note, 3);
    juce::MidiBuffer block;
    block.addEvent (juce::MidiMessage::noteOn (1, 60, (uint8_t) 100), 0);
    holder.sendBlock (block);

    // Only now is output 0 opened. The count of one below also proves that the two earlier sends
    // were dropped, not queued until a port opened.
    holder.refreshAndOpen (false, 0, nullptr);
    holder.sendRaw (note, 3);
    ASSERT_TRUE (zerva.waitForReceived (1));
    EXPECT_EQ (zerva.received().size(), 1u) << "only the send after opening arrives";
}

TEST_F (PortHolder, ARefreshKeepsPortsOfDevicesStillPresent)
{
    SimulatedZerva first (devices, "First");
    SimulatedZerva second (devices, "Second");
    MidiPortHolder holder (devices);
    holder.refreshAndOpen (true, 1, &callback);
    ASSERT_TRUE (holder.inputOpen.load());
    // The raw pointer serves only to compare identity: an entry rebuilt for the same device would
    // have another address while this one is alive.
    auto* entryBefore = holder.inputDevices[1].get();

    holder.updateDeviceList (true);
    EXPECT_EQ (holder.inputDevices[1].get(), entryBefore) << "same devices: nothing changes";

    // Unplugging the first device: its entry goes, the second keeps its open input.
    devices.removeInput (first.inputId);
    // Removing index 0 moves the second device from index 1 to 0, so its open input has to travel
    // with the entry rather than stay tied to the index.
    holder.updateDeviceList (true);
    ASSERT_EQ (holder.inputDevices.size(), 1);
    EXPECT_EQ (holder.inputDevices[0].get(), entryBefore);
    second.send ({ 0x90, 61, 1 });
    EXPECT_TRUE (callback.waitFor (1));
    holder.closeDevice (true, 0);
}

TEST_F (PortHolder, DevicesAreTheSameOnlyWhenNameAndIdentifierMatch)
{
    devices.addInput ("Twin", "id-1");
    devices.addInput ("Twin", "id-2");
    MidiPortHolder holder (devices);
    holder.updateDeviceList (true);
    ASSERT_EQ (holder.inputDevices.size(), 2);
    auto* kept = holder.inputDevices[1].get();

    // All three devices share a name. Matching by name alone would keep the entry of id-1 for
    // id-2; here the id-2 entry must move to index 0 and id-3 must get a new one.
    devices.removeInput ("id-1");
    devices.addInput ("Twin", "id-3");
    holder.updateDeviceList (true);
    ASSERT_EQ (holder.inputDevices.size(), 2);
    EXPECT_EQ (holder.inputDevices[0].get(), kept);
    EXPECT_EQ (holder.inputDevices[1]->deviceInfo.identifier, "id-3");
}

TEST_F (PortHolder, ClosingNothingIsHarmless)
{
    SimulatedZerva zerva (devices);
    MidiPortHolder holder (devices);
    holder.updateDeviceList (true);
    // The indices stand for no selection, a listed input that was never opened, and a position
    // past the end.
    for (const int index : { -1, 0, 5 })
    {
        holder.closeDevice (true, index);
        holder.closeDevice (false, index);
    }
    EXPECT_FALSE (holder.inputOpen.load());
}

TEST_F (PortHolder, OpeningPastTheListOrWithoutIdentifierFails)
{
    SimulatedZerva zerva (devices);
    devices.addOutput ("Nameless", "");
    MidiPortHolder holder (devices);

    // The two outputs have indices 0 and 1, so 2 is just past the end. The open fails, yet the
    // names are still refreshed.
    holder.refreshAndOpen (false, 2, nullptr);
    EXPECT_EQ (holder.outputIndex, -1);
    EXPECT_EQ (holder.outputNames, juce::StringArray ({ "Zerva USB MIDI", "Nameless" }));

    holder.refreshAndOpen (false, 1, nullptr);
    EXPECT_FALSE (holder.outputOpen.load());
    EXPECT_EQ (holder.outputIndex, -1);
}

TEST_F (PortHolder, ReopeningTheSelectedOutputReplacesItsDevice)
{
    SimulatedZerva zerva (devices);
    MidiPortHolder holder (devices);
    holder.refreshAndOpen (false, 0, nullptr);
    // The first device has to be released on the second open; otherwise the backend would count
    // two open outputs.
    holder.refreshAndOpen (false, 0, nullptr);
    EXPECT_EQ (devices.openOutputCount (zerva.outputId), 1);
    EXPECT_TRUE (holder.outputOpen.load());
}

TEST_F (PortHolder, BlocksLeaveInOrderFromAnyThread)
{
    SimulatedZerva zerva (devices);
    MidiPortHolder holder (devices);
    holder.refreshAndOpen (false, 0, nullptr);

    constexpr int perThread = 200;
    auto sender = [&] (int channel)
    {
        for (int i = 0; i < perThread; ++i)
        {
            juce::MidiBuffer block;
            block.addEvent (juce::MidiMessage::controllerEvent (channel, 7, i % 128), 0);
            holder.sendBlock (block);
        }
    };
    ThreadWithDeadline a ([&] { sender (1); }), b ([&] { sender (2); });
    ASSERT_TRUE (a.endsWithin() && b.endsWithin()) << "a send never returned";

    ASSERT_TRUE (zerva.waitForReceived (2 * perThread));
    int lastValue[2] = { -1, -1 };
    int count[2] = { 0, 0 };
    // The two threads may interleave freely, so order is checked per channel. Channel 1 arrives as
    // nibble 0. Starting from -1 the first expected value is 0, and after 127 it wraps to 0 again.
    for (const auto& m : zerva.received())
    {
        const int ch = m[0] & 0x0F;
        EXPECT_EQ (m[2], (lastValue[ch] + 1) % 128) << "each thread's messages keep their order";
        lastValue[ch] = m[2];
        ++count[ch];
    }
    EXPECT_EQ (count[0], perThread);
    EXPECT_EQ (count[1], perThread);
}
