#pragma once

#include <functional>
#include <memory>

#include <juce_events/juce_events.h>

#include "../events/ControlEvent.h"
#include "ObjectTransferExchange.h"
#include "OneShotTimer.h"

class MidiCntrState;

// Stores the program of a channel (or the current setup) in the instrument under a number and
// name, then reads the stored object back into the local bank, so that the program's copy
// matches what the instrument now holds. The write dialog owns one and shows its bare
// progress panel while the read-back runs.
//
// Only the read-back this exchange asked for counts as the end of the write, and a read-back
// that finds no object, or is refused, reports the write as failed.
class WriteExchange final : private juce::AsyncUpdater
{
public:
    static constexpr int storeDelayMs = 200;

    // The dialog's object types.
    static constexpr int programObject = 11;
    static constexpr int setupObject = 114;

    // The kind of the event word that tells the main editor the object was written.
    static constexpr int writtenEventKind = 26;

    enum class Result
    {
        written,
        failed
    };

    static constexpr const char* noOutputText = "No MIDI output is open";
    static constexpr const char* notStoredText = "The instrument did not store the object";
    static constexpr const char* incompleteText = "The stored object did not come back whole";

    // objectType is programObject (with the program's channel, 0-15) or setupObject.
    WriteExchange (MidiCntrState& engine, int objectType, int channel);
    // Leaves transfer mode when the read-back had set it.
    ~WriteExchange() override;

    // WRITE: the store request with the number and name; 200 ms later the read-back. A second
    // WRITE within that time sends the store request again and restarts the wait. False when
    // nothing could be sent: another object type, or no MIDI output open (reported through
    // onFinished as a failure with noOutputText).
    bool write (int number, const juce::String& name);

    // WRITE in the table mode (21), programs only: the local program's parameter table block
    // and its header, as three object data messages on the dialog's channel. Nothing is
    // read back. False for setups, or when no MIDI output is open (then reported as above).
    bool writeTable (int number);

    // CANCEL (of the dialog, or of its progress panel): stops the wait or the read-back and
    // leaves transfer mode. Nothing is reported.
    void cancel();

    bool isStoring() const noexcept { return storeWait.isRunning(); }
    bool isReadingBack() const noexcept { return readBack != nullptr && readBack->isRunning(); }
    int getNumber() const noexcept { return number; }

    // The read-back's progress for the bare panel; null before the read-back starts.
    ObjectTransferExchange* getReadBack() noexcept { return readBack.get(); }

    // The event word for the main editor: kind 26, the object type, the number.
    ControlEvent::Word writtenEvent() const;

    // The read-back has started: the dialog shows its bare progress panel.
    std::function<void()> onReadBackStarted;
    // The write has ended, with a text that says why when it failed. Called outside every
    // other callback, so the owner may delete the exchange here.
    std::function<void (Result, const juce::String& failure)> onFinished;

private:
    void readBackObject();
    void handleAsyncUpdate() override;
    void finish (Result result, const juce::String& failure);
    void readBackEnded (ObjectTransferExchange::SingleOutcome outcome);
    int kind() const noexcept;

    MidiCntrState& engine;
    const int objectType;
    const int channel;
    int number = 0;
    bool setTransferMode = false;
    std::unique_ptr<ObjectTransferExchange> readBack;
    OneShotTimer storeWait;

    Result result = Result::failed;
    juce::String failureText;
    bool resultPending = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WriteExchange)
};
