#include "SimulatedZerva.h"

Bytes bytesOf (const juce::MidiMessage& message)
{
    const auto* raw = message.getRawData();
    return Bytes (raw, raw + message.getRawDataSize());
}

juce::String hexOf (const Bytes& bytes)
{
    return juce::String::toHexString (bytes.data(), (int) bytes.size(), 0).toUpperCase();
}

namespace
{
    // Devices of the same name still get identifiers of their own, as on a real system.
    juce::String uniqueId (const juce::String& deviceName, const char* direction)
    {
        static std::atomic<int> counter { 0 };
        return "sim:" + juce::String (++counter) + ":" + deviceName + ":" + direction;
    }
}

SimulatedZerva::SimulatedZerva (LoopbackMidiBackend& b, const juce::String& deviceName)
    : inputId (uniqueId (deviceName, "to-program")), outputId (uniqueId (deviceName, "from-program")), backend (b)
{
    backend.addInput (deviceName, inputId);
    backend.addOutput (deviceName, outputId);
    backend.connectOutput (outputId, [this] (const juce::MidiMessage& m) { receive (m); });
}

SimulatedZerva::~SimulatedZerva()
{
    backend.connectOutput (outputId, nullptr);
}

void SimulatedZerva::setSilent (bool s)
{
    const std::lock_guard<std::mutex> lock (mutex);
    silent = s;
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

bool SimulatedZerva::waitForReceived (size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock (mutex);
    return arrived.wait_for (lock, std::chrono::milliseconds (timeoutMs), [&] { return log.size() >= count; });
}

Bytes SimulatedZerva::identityReply() const
{
    // Universal identity reply: manufacturer, family, member, four version bytes.
    return { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, model.familyLsb, model.familyMsb,
             model.memberLsb, model.memberMsb, 0x01, 0x00, 0x00, 0x00, 0xF7 };
}

void SimulatedZerva::receive (const juce::MidiMessage& message)
{
    const auto bytes = bytesOf (message);
    Bytes reply;
    {
        const std::lock_guard<std::mutex> lock (mutex);
        log.push_back (bytes);
        const Bytes identityRequest { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };
        if (! silent && bytes == identityRequest)
            reply = identityReply();
    }
    arrived.notify_all();

    if (! reply.empty())
        send (reply);
}
