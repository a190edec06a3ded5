#pragma once

#include <functional>

#include <juce_events/juce_events.h>

#include "../format/ObjectTransferMessage.h"

class MidiCntrState;
class FIFO_Class;

// The plural name of an object type as the transfer dialogs show it; empty for other types.
juce::String objectTypeName (int type);

// Receives objects from the instrument by number and stores them into the banks: a range of
// one type, every type one after the other ("All Objects"), or the single object that a write
// reads back. It runs on the message thread: it listens to the transfer mailbox, takes the
// instrument's replies from it in arrival order, sends each next request only after handling
// the reply to the previous one, and keeps the request state in the mailbox, where
// MidiCntrState::requestObject arms it too.
//
// The progress dialog owns one and draws what it reports; it never clicks its own buttons:
// the end of a range arrives through onRangeEnded, after the exchange has left its own call
// stack, so the owner may delete the exchange (or the dialog holding it) from there.
class ObjectTransferExchange final : private juce::ChangeListener,
                                     private juce::AsyncUpdater
{
public:
    static constexpr int chunkSize = ObjectTransferMessage::chunkSize;
    static constexpr int allObjects = 999;

    // How a single read (a write's read-back) ended.
    enum class SingleOutcome
    {
        received, // the object arrived whole and replaced the bank's object
        missing,  // the instrument has no object under the number (status 3, or size 0)
        refused,  // the instrument refused the request; statusText() holds its text
        broken    // the object's data did not come whole (short or empty blocks)
    };

    struct Range
    {
        int first, last;
    };

    explicit ObjectTransferExchange (MidiCntrState& engine);
    ~ObjectTransferExchange() override;

    // The limits of a type's number range: first at least 1, last at least first, and for
    // programs, setups and FX chains the highest numbers the instrument knows. No range goes
    // past the highest number a request can carry; one that starts beyond it comes back
    // empty (last below first), and nothing of it is requested.
    static Range limitRange (int type, int first, int last);

    // The type that a range of the given dialog type requests.
    static int requestTypeFor (int type);

    // The type that follows in an "All Objects" walk; 0 after the last.
    static int nextTypeInWalk (int type);

    // START: requests every object of type (or allObjects) from first to last. Returns the
    // limited range, which the dialog writes back into its number fields.
    Range startRange (int type, int first, int last);

    // The write's read-back: arms the mailbox for one program (kind 2) or setup (kind 11) and
    // requests it. False when nothing could be requested (another kind, a number below 1).
    bool startSingle (int kind, int number);

    // CANCEL: the exchange stops acting on replies and sends nothing more. Requests already
    // sent are not withdrawn; the mailbox's current number becomes 0.
    void cancel();

    // A message taken from the mailbox (wire bytes 1 .. end). Public for tests and benchmarks;
    // the exchange takes the mailbox's messages itself when it hears of them.
    void handleTransferMessage (const juce::MemoryBlock& message);

    //==============================================================================
    // What the dialog shows
    int getType() const noexcept { return type; }
    bool isAllObjects() const noexcept { return walkAllTypes; }
    int getFirstNumber() const noexcept;
    int getLastNumber() const noexcept;
    int getCurrentNumber() const noexcept;
    int getBytesReceived() const noexcept;
    int getObjectSize() const noexcept;
    const juce::String& getObjectName() const noexcept { return objectName; }
    bool isRunning() const noexcept { return running; }
    bool hasFinished() const noexcept { return finished; }
    bool isStalled() const noexcept { return stalled; }
    int getObjectsStored() const noexcept { return objectsStored; }

    // How far the range has come, 0 to 1: full once the range has ended, so that a range of
    // one number (first equal to last, as in every read-back) also ends full.
    double progressFraction() const noexcept;

    // "Receive " and the plural type name.
    juce::String titleText() const;

    // "Receiving ID#: 4101 <name>" while an object is under way, "Checking...  ID#: 4101"
    // while its info is awaited, or the text of a refusal.
    juce::String statusText() const;

    //==============================================================================
    // Reports to the owner, all on the message thread.
    std::function<void()> onProgress;     // redraw status line and bar
    std::function<void()> onTitleChanged; // the walk moved to another type
    std::function<void (int type, int number)> onObjectStored;
    std::function<void()> onRangeEnded;                // the range is done: "press CANCEL"
    std::function<void (SingleOutcome)> onSingleEnded; // the read-back is done

private:
    enum class Pending
    {
        nothing,
        rangeEnded,
        singleEnded
    };

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void handleAsyncUpdate() override;

    void armRange();
    void requestNextObject (int requestType, int number);
    void requestObjectChunk (int offset, int size);
    void handleObjectInfo (const ObjectTransferMessage::ObjectInfo& info);
    void handleDataBlock (const ObjectTransferMessage::DataBlock& block);
    void handleStatus (int code);
    void objectDone (bool store);
    void emptyCurrentSlot();
    void endSingle (SingleOutcome outcome);
    void discardWaitingMessages();
    void report();

    MidiCntrState& engine;
    FIFO_Class& mailbox;

    int type = 0;
    bool walkAllTypes = false;
    Range entered{ 0, 0 };
    bool running = false;
    bool finished = false;
    bool stalled = false;
    bool awaitingData = false;
    juce::String objectName;
    juce::MemoryBlock namePrefix;
    juce::String refusalText;
    int objectsStored = 0;

    Pending pending = Pending::nothing;
    SingleOutcome singleOutcome = SingleOutcome::received;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjectTransferExchange)
};
