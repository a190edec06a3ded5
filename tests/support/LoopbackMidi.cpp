/*
 * Stands in for the system's MIDI service: each port has a thread that hands over messages as they
 * fall due, from an input to the program's callback and from an output to the sink connected to
 * its identifier. The caller owns the ports it opens, while the backend lists plain pointers to
 * them, which a port's destructor removes after stopping its thread. The backend's mutex guards
 * the devices, port lists, sinks and send hook, and is released before a sink or hook runs, so
 * these may call the backend themselves.
 */
#include "LoopbackMidi.h"

SerialDeliverer::SerialDeliverer (Sink s)
    : sink (std::move (s))
{
}

SerialDeliverer::~SerialDeliverer() { stop(); }

void SerialDeliverer::start()
{
    const std::lock_guard<std::mutex> lock (mutex);
    if (running)
        return;
    // Set before the thread exists, because run leaves its loop as soon as it finds this false.
    running = true;
    worker = std::thread ([this] { run(); });
}

// Lets a message already with the sink finish and leaves the queued ones undelivered. The sink
// must not call this, since the thread would then join itself.
void SerialDeliverer::stop()
{
    {
        const std::lock_guard<std::mutex> lock (mutex);
        if (!running)
            return;
        running = false;
    }
    wake.notify_all();
    // Frees threads in waitUntilDelivered, which also ends once running is false.
    delivered.notify_all();
    if (worker.joinable())
        worker.join();
}

void SerialDeliverer::post (const juce::MidiMessage& message, double dueMs)
{
    {
        const std::lock_guard<std::mutex> lock (mutex);
        // Messages posted before start or after stop are dropped.
        if (!running)
            return;
        // Keep time order; equal times stay in the order posted.
        auto it = pending.end();
        // With 10, 20 and 20 queued, a 15 goes in after the 10 and another 20 goes last.
        while (it != pending.begin() && std::prev (it)->first > dueMs)
            --it;
        pending.insert (it, { dueMs, message });
    }
    // Wakes the worker even from a timed wait, as the new message may be due before the one it
    // waits for.
    wake.notify_all();
}

void SerialDeliverer::run()
{
    std::unique_lock<std::mutex> lock (mutex);
    while (running)
    {
        if (pending.empty())
        {
            wake.wait (lock);
            continue;
        }

        const double now = juce::Time::getMillisecondCounterHiRes();
        if (pending.front().first > now)
        {
            // Milliseconds become whole microseconds plus one, so 2.5 ms waits 2501; without the
            // extra one, the cut-off fraction could wake the thread just too early.
            wake.wait_for (lock, std::chrono::microseconds ((int64_t) ((pending.front().first - now) * 1000.0) + 1));
            continue;
        }

        auto message = pending.front().second;
        pending.pop_front();
        // Covers the time when the message has left the queue but the sink has not returned;
        // waitUntilDelivered would otherwise end too soon.
        delivering = true;
        // The sink runs unlocked, so it may post to this same deliverer and other threads need not
        // wait for it.
        lock.unlock();
        sink (message);
        lock.lock();
        delivering = false;
        delivered.notify_all();
    }
}

bool SerialDeliverer::waitUntilDelivered (int timeoutMs)
{
    std::unique_lock<std::mutex> lock (mutex);
    return delivered.wait_for (lock, std::chrono::milliseconds (timeoutMs),
                               [this] { return !running || (pending.empty() && !delivering); });
}

//==============================================================================
namespace
{
    // Marks a posted message as the unfinished part of a System Exclusive message.
    constexpr double partialSysexMark = -1.0;
} // namespace

class LoopbackMidiBackend::InputPort final : public MidiInputPort
{
public:
    InputPort (LoopbackMidiBackend& b, juce::String id, juce::MidiInputCallback* cb)
        : backend (b)
        , identifier (std::move (id))
        , callback (cb)
        , deliverer ([this] (const juce::MidiMessage& m) { deliver (m); })
    {
    }

    void deliver (const juce::MidiMessage& m)
    {
        // The mark travels unchanged as the message's time stamp, so an exact comparison works;
        // the callback is given 0.0 in its place.
        if (m.getTimeStamp() == partialSysexMark)
            callback->handlePartialSysexMessage (nullptr, m.getRawData(), m.getRawDataSize(), 0.0);
        else
            callback->handleIncomingMidiMessage (nullptr, m);
    }

    ~InputPort() override
    {
        // The thread ends before the port leaves the list; a message sent in between is dropped by
        // post.
        deliverer.stop();
        backend.forgetInput (this);
    }

    void start() override { deliverer.start(); }
    void stop() override { deliverer.stop(); }

    LoopbackMidiBackend& backend;
    const juce::String identifier;
    // Not owned: it has to outlive the port's delivery thread.
    juce::MidiInputCallback* callback;
    SerialDeliverer deliverer;
};

class LoopbackMidiBackend::OutputPort final : public MidiOutputPort
{
public:
    OutputPort (LoopbackMidiBackend& b, juce::String id)
        : backend (b)
        , identifier (std::move (id))
        , deliverer ([this] (const juce::MidiMessage& m) { backend.deliverFromOutput (identifier, m); })
    {
    }

    ~OutputPort() override
    {
        deliverer.stop();
        backend.forgetOutput (this);
    }

    void startBackgroundThread() override { deliverer.start(); }

    void sendBlockOfMessages (const juce::MidiBuffer& block, double startMs, double rate) override
    {
        // Copied under the lock and called without it, so the hook can use the backend, for
        // example to answer on an input. It runs once per block, before any message of the block
        // is posted.
        std::function<void()> call;
        {
            const std::lock_guard<std::mutex> lock (backend.mutex);
            call = backend.whenProgramSends;
        }
        if (call)
            call();
        // Sample positions become milliseconds after startMs: 441 at a rate of 44100 is 10 ms.
        // startMs has to be on the high-resolution millisecond counter that run compares with.
        for (const auto metadata : block)
            deliverer.post (metadata.getMessage(), startMs + metadata.samplePosition * 1000.0 / rate);
    }

    LoopbackMidiBackend& backend;
    const juce::String identifier;
    SerialDeliverer deliverer;
};

//==============================================================================
LoopbackMidiBackend::~LoopbackMidiBackend()
{
    // Every port must be closed before its backend goes.
    jassert (openInputs.isEmpty() && openOutputs.isEmpty());
}

void LoopbackMidiBackend::addInput (const juce::String& name, const juce::String& identifier)
{
    const std::lock_guard<std::mutex> lock (mutex);
    inputs.add ({ name, identifier });
}

void LoopbackMidiBackend::addOutput (const juce::String& name, const juce::String& identifier)
{
    const std::lock_guard<std::mutex> lock (mutex);
    outputs.add ({ name, identifier });
}

// Takes the device off the list only; ports already open on it go on receiving.
void LoopbackMidiBackend::removeInput (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> lock (mutex);
    inputs.removeIf ([&] (const juce::MidiDeviceInfo& d) { return d.identifier == identifier; });
}

void LoopbackMidiBackend::removeOutput (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> lock (mutex);
    outputs.removeIf ([&] (const juce::MidiDeviceInfo& d) { return d.identifier == identifier; });
}

// Replaces any sink connected to the identifier before.
void LoopbackMidiBackend::connectOutput (const juce::String& identifier, SerialDeliverer::Sink sink)
{
    const std::lock_guard<std::mutex> lock (mutex);
    outputSinks[identifier] = std::move (sink);
}

void LoopbackMidiBackend::sendToInput (const juce::String& identifier, const juce::MidiMessage& message, double delayMs)
{
    // Without a delay the due time is 0.0, which puts the message ahead of delayed ones still
    // waiting but behind others sent without delay.
    const double due = delayMs > 0.0 ? juce::Time::getMillisecondCounterHiRes() + delayMs : 0.0;
    const std::lock_guard<std::mutex> lock (mutex);
    for (auto* port : openInputs)
        if (port->identifier == identifier)
            port->deliverer.post (message, due);
}

// Returns true at once when no port is open on the identifier. With several, the timeout applies
// to each in turn, so the whole wait can take longer.
bool LoopbackMidiBackend::waitUntilInputDelivered (const juce::String& identifier, int timeoutMs)
{
    // Gathered first so that the wait holds no lock: a callback that uses the backend could not
    // finish otherwise.
    std::vector<InputPort*> ports;
    {
        const std::lock_guard<std::mutex> lock (mutex);
        for (auto* port : openInputs)
            if (port->identifier == identifier)
                ports.push_back (port);
    }
    // The ports close only on the message thread, which is the caller's.
    for (auto* port : ports)
        if (!port->deliverer.waitUntilDelivered (timeoutMs))
            return false;
    return true;
}

void LoopbackMidiBackend::sendPartialToInput (const juce::String& identifier, const std::vector<uint8_t>& bytes)
{
    if (bytes.empty())
        return;
    const juce::MidiMessage partial (bytes.data(), (int) bytes.size(), partialSysexMark);
    const std::lock_guard<std::mutex> lock (mutex);
    for (auto* port : openInputs)
        if (port->identifier == identifier)
            port->deliverer.post (partial, 0.0);
}

void LoopbackMidiBackend::deliverFromOutput (const juce::String& identifier, const juce::MidiMessage& message)
{
    // An output with no sink connected discards its messages.
    SerialDeliverer::Sink sink;
    {
        const std::lock_guard<std::mutex> lock (mutex);
        if (auto it = outputSinks.find (identifier); it != outputSinks.end())
            sink = it->second;
    }
    if (sink)
        sink (message);
}

void LoopbackMidiBackend::setWhenProgramSends (std::function<void()> call)
{
    const std::lock_guard<std::mutex> lock (mutex);
    whenProgramSends = std::move (call);
}

int LoopbackMidiBackend::openInputCount (const juce::String& identifier) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    int n = 0;
    for (auto* port : openInputs)
        n += port->identifier == identifier ? 1 : 0;
    return n;
}

int LoopbackMidiBackend::openOutputCount (const juce::String& identifier) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    int n = 0;
    for (auto* port : openOutputs)
        n += port->identifier == identifier ? 1 : 0;
    return n;
}

juce::Array<juce::MidiDeviceInfo> LoopbackMidiBackend::availableInputs()
{
    const std::lock_guard<std::mutex> lock (mutex);
    return inputs;
}

juce::Array<juce::MidiDeviceInfo> LoopbackMidiBackend::availableOutputs()
{
    const std::lock_guard<std::mutex> lock (mutex);
    return outputs;
}

// The port is listed at once but not started, so messages sent to it before its start are dropped.
// An identifier can be opened more than once, each port then getting its own copy of a message; an
// unknown one gives null.
std::unique_ptr<MidiInputPort> LoopbackMidiBackend::openInput (const juce::String& identifier,
                                                               juce::MidiInputCallback* callback)
{
    const std::lock_guard<std::mutex> lock (mutex);
    for (const auto& d : inputs)
        if (d.identifier == identifier)
        {
            auto port = std::make_unique<InputPort> (*this, identifier, callback);
            openInputs.add (port.get());
            return port;
        }
    return nullptr;
}

// Messages sent on the port before startBackgroundThread are dropped, as its deliverer is not
// running yet.
std::unique_ptr<MidiOutputPort> LoopbackMidiBackend::openOutput (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> lock (mutex);
    for (const auto& d : outputs)
        if (d.identifier == identifier)
        {
            auto port = std::make_unique<OutputPort> (*this, identifier);
            openOutputs.add (port.get());
            return port;
        }
    return nullptr;
}

void LoopbackMidiBackend::forgetInput (InputPort* port)
{
    const std::lock_guard<std::mutex> lock (mutex);
    openInputs.removeFirstMatchingValue (port);
}

void LoopbackMidiBackend::forgetOutput (OutputPort* port)
{
    const std::lock_guard<std::mutex> lock (mutex);
    openOutputs.removeFirstMatchingValue (port);
}
