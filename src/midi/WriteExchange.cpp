/*
 * Sends a store request to the instrument, waits, then asks for the same object back and reports
 * how that went. The path runs from write through the storeWait timer to readBackObject, whose
 * exchange answers in readBackEnded; finish keeps the result and handleAsyncUpdate hands it to the
 * owner. The number given to write is shared by the read-back request and the event word.
 * writeTable is a separate path that sends three messages and reports only a closed output.
 */
#include "WriteExchange.h"

#include "../model/ObjectDataMessage.h"
#include "../format/ProgramVpt.h"

#include "../format/InstrumentSysex.h"
#include "MidiCntrState.h"

WriteExchange::WriteExchange (MidiCntrState& e, int type, int programChannel)
    : engine (e)
    , objectType (type)
    , channel (type == programObject ? programChannel : 0)
{
    storeWait.onElapsed = [this] { readBackObject(); };
}

WriteExchange::~WriteExchange()
{
    // The wait and the pending report both call back into this object, so they are stopped before
    // its parts go.
    storeWait.stop();
    cancelPendingUpdate();
    readBack = nullptr;
    // The end of a read-back does not clear the flag here, so it is cleared on destruction unless
    // cancel has already done it.
    if (setTransferMode)
        engine.transferFlag = false;
}

int WriteExchange::kind() const noexcept
{
    if (objectType == programObject)
        return InstrumentSysex::SysexCommand::programData;
    if (objectType == setupObject)
        return InstrumentSysex::SysexCommand::setupData;
    // Zero marks a type that cannot be stored; write tests for it before sending.
    return 0;
}

bool WriteExchange::write (int destination, const juce::String& name)
{
    if (kind() == 0)
        return false;

    // Without an output the store request and the read-back would go nowhere, and the dialog
    // would wait for ever.
    const auto* ports = engine.getPortHolder();
    if (ports == nullptr || !ports->outputOpen.load())
    {
        // The caller gets false at once and the failure text later through onFinished.
        finish (Result::failed, noOutputText);
        return false;
    }

    number = destination;
    engine.sendNameMessage (kind(), number, channel, name);
    storeWait.start (storeDelayMs);
    return true;
}

bool WriteExchange::writeTable (int destination)
{
    if (objectType != programObject)
        return false;

    const auto* ports = engine.getPortHolder();
    if (ports == nullptr || !ports->outputOpen.load())
    {
        finish (Result::failed, noOutputText);
        return false;
    }

    const auto& store = engine.qor.programBank->store;
    // A record of 20 bytes or fewer counts as absent: nothing is extracted, and the table and
    // header go out empty.
    const bool present = store.objectSize (destination) > 20;
    const auto record = present ? store.extractObject (destination) : juce::MemoryBlock();
    const auto program = ByteView::of (record);

    // Bytes of the record by the zero rule: nothing of an absent program.
    const auto bytesAt = [&] (int64_t start, int64_t length)
    {
        juce::MemoryBlock bytes;
        if (!present || length <= 0)
            return bytes;
        bytes.setSize ((size_t) length, true);
        for (int64_t i = 0; i < length; ++i)
            bytes[(size_t) i] = (char) program.byte (start + i);
        return bytes;
    };

    juce::MemoryBlock namedList;
    engine.qor.getProgramVpt (destination, namedList);

    // The table follows the named list. Its length comes from the two-byte count at its offset 2:
    // a count of 3 gives 4 + 4 * 3 = 16 bytes.
    const auto tableStart = ProgramVpt::blockStart (program) + ProgramVpt::namedListLength (program);
    const auto table = bytesAt (tableStart, 4 + 4 * (int64_t) program.number (tableStart + 2, 2, false));

    // The header payload is 133 bytes from offset 25, followed by the record's first 20, 153 in
    // all; bytes 20 to 24 are left out.
    auto header = bytesAt (25, 133);
    header.append (bytesAt (0, 20).getData(), present ? 20 : 0);

    struct Part
    {
        int subCommand;
        const juce::MemoryBlock& payload;
        int operation;
    };
    // Each Part refers to its payload without copying it, so the three blocks must live until the
    // loop ends.
    for (const auto& part : { Part{ 4, namedList, 0x03 }, Part{ 5, table, 0x03 }, Part{ 0, header, 0x01 } })
    {
        juce::MemoryBlock message;
        buildSysexObjectMessage (0x02, channel, part.subCommand, 0, part.payload, part.operation, message);
        engine.sendSysex (message.getData(), (int) message.getSize());
    }
    return true;
}

void WriteExchange::readBackObject()
{

    // The object is read back under the number it was stored with.
    readBack = std::make_unique<ObjectTransferExchange> (engine);
    // The callback is set before startSingle, so an outcome that comes early is not lost.
    readBack->onSingleEnded = [this] (ObjectTransferExchange::SingleOutcome outcome) { readBackEnded (outcome); };
    engine.transferFlag = true;
    setTransferMode = true;
    if (!readBack->startSingle (kind(), number))
    {
        finish (Result::failed, notStoredText);
        return;
    }
    if (onReadBackStarted)
        onReadBackStarted();
}

void WriteExchange::readBackEnded (ObjectTransferExchange::SingleOutcome outcome)
{
    using Outcome = ObjectTransferExchange::SingleOutcome;
    switch (outcome)
    {
        case Outcome::received: finish (Result::written, {}); break;
        case Outcome::missing: finish (Result::failed, notStoredText); break;
        case Outcome::refused:
        {
            const auto text = readBack->statusText();
            // A status text beginning with "Nack" is passed on to the user; another refusal gets
            // the general text.
            finish (Result::failed, text.startsWith ("Nack") ? text : juce::String (notStoredText));
            break;
        }
        case Outcome::broken: finish (Result::failed, incompleteText); break;
    }
}

void WriteExchange::cancel()
{
    storeWait.stop();
    cancelPendingUpdate();
    // A result already queued by finish is dropped as well, so the owner hears nothing after a
    // cancel.
    resultPending = false;
    if (readBack != nullptr)
        readBack->cancel();
    if (setTransferMode)
    {
        engine.transferFlag = false;
        setTransferMode = false;
    }
}

void WriteExchange::finish (Result r, const juce::String& failure)
{
    result = r;
    failureText = failure;
    resultPending = true;
    // Delivery waits for the message loop because finish can run inside the read-back's own
    // callback, where deleting this object would pull the exchange from under its caller. Two
    // results before delivery become one report, the later.
    triggerAsyncUpdate();
}

void WriteExchange::handleAsyncUpdate()
{
    if (!resultPending)
        return;
    resultPending = false;
    // This stays the last statement: the owner may delete the exchange in the callback, so no
    // member may be touched afterwards.
    if (onFinished)
        onFinished (result, failureText);
}

ControlEvent::Word WriteExchange::writtenEvent() const
{
    return ControlEvent::make (writtenEventKind, 0, objectType, 0, number);
}
