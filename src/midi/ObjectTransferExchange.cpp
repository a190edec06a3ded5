/*
 * Fetches objects from the instrument in a loop of request and reply and stores them into the
 * banks. startRange or startSingle sets up the state and sends the first request;
 * changeListenerCallback then feeds each mailbox message to handleTransferMessage, which sorts it
 * by kind. An object info leads to chunk requests, data blocks collect in mailbox.receivedData
 * until totalSize is reached, and objectDone stores the result and moves on to the next number.
 * What is being asked for lives in the mailbox, while running and awaitingData decide which
 * replies count. The end is reported later, through pending and the async update.
 */
#include "ObjectTransferExchange.h"

#include "../format/InstrumentSysex.h"
#include "../model/BlockFields.h"
#include "MidiCntrState.h"

namespace
{
    struct TypeRow
    {
        int type;
        const char* pluralName;
        // In the limited rows maxFirst is one below maxLast, so a range typed far too high still
        // covers two numbers: programs 9000 to 9500 become 8190 to 8191.
        int maxFirst, maxLast; // 0: no upper limit
    };

    constexpr TypeRow typeRows[] = {
        { ObjTypeCode::intonationTable, "Intonation Table", 0, 0 },
        { ObjTypeCode::song, "Songs", 0, 0 },
        { ObjTypeCode::keyMap, "Keymaps", 0, 0 },
        { ObjTypeCode::program, "Programs", 8190, 8191 },
        { ObjTypeCode::algorithm, "Algs", 0, 0 },
        { ObjTypeCode::fxPreset, "FX Presets", 0, 0 },
        { ObjTypeCode::setup, "Multi", 8190, 8191 },
        { ObjTypeCode::fxChain, "FX Chains", 8191, 8192 },
        { ObjTypeCode::sample, "Samples", 0, 0 },
        { ObjTypeCode::shiftPattern, "Shift Patterns", 0, 0 },
        { ObjTypeCode::velocityPattern, "Velocity Patterns", 0, 0 },
    };

    // Null means a type without a row: it has no name and no limits of its own, and requestTypeFor
    // turns it into programs.
    const TypeRow* rowFor (int type)
    {
        for (const auto& row : typeRows)
            if (row.type == type)
                return &row;
        return nullptr;
    }

    // The order in which "All Objects" walks the types.
    constexpr int walkOrder[] = { ObjTypeCode::program,         ObjTypeCode::algorithm,
                                  ObjTypeCode::fxChain,         ObjTypeCode::setup,
                                  ObjTypeCode::keyMap,          ObjTypeCode::sample,
                                  ObjTypeCode::intonationTable, ObjTypeCode::shiftPattern,
                                  ObjTypeCode::velocityPattern, ObjTypeCode::song };
} // namespace

juce::String objectTypeName (int type)
{
    const auto* row = rowFor (type);
    return row != nullptr ? row->pluralName : "";
}

//==============================================================================
ObjectTransferExchange::ObjectTransferExchange (MidiCntrState& e)
    : engine (e)
    , mailbox (*e.qor.mailbox)
{
    mailbox.addChangeListener (this);
}

ObjectTransferExchange::~ObjectTransferExchange()
{
    // Cuts off both ways in which a later call could reach the deleted object: the mailbox's
    // change messages and an async update still queued.
    mailbox.removeChangeListener (this);
    cancelPendingUpdate();
}

ObjectTransferExchange::Range ObjectTransferExchange::limitRange (int forType, int first, int last)
{
    if (const auto* row = rowFor (forType); row != nullptr && row->maxFirst > 0)
    {
        first = std::min (first, row->maxFirst);
        last = std::min (last, row->maxLast);
    }
    // The lower bounds come after the caps, and last follows first: 0 to 0 becomes 1 to 1, and 5
    // to 2 becomes 5 to 5.
    first = std::max (first, 1);
    last = std::max (last, first);

    // The request carries the number in 14 bits: a higher one would wrap round and ask for
    // another object. A range that starts beyond the field is left empty and asks for nothing.
    last = std::min (last, InstrumentSysex::maxObjectNumber);
    return { first, last };
}

int ObjectTransferExchange::requestTypeFor (int forType)
{
    // Types without a transfer of their own (arpeggiator presets among them) ask for programs.
    return rowFor (forType) != nullptr ? forType : (int) ObjTypeCode::program;
}

int ObjectTransferExchange::nextTypeInWalk (int forType)
{
    const auto* end = std::end (walkOrder);
    const auto* at = std::find (std::begin (walkOrder), end, forType);
    // The result is 0 after the last type and also for a type that is not in walkOrder, such as
    // fxPreset. The end test comes first because at + 1 may only be formed for a found element.
    return (at == end || at + 1 == end) ? 0 : *(at + 1);
}

//==============================================================================
ObjectTransferExchange::Range ObjectTransferExchange::startRange (int rangeType, int first, int last)
{
    discardWaitingMessages();
    walkAllTypes = rangeType == allObjects;
    // A walk begins with programs, the first entry of walkOrder; nextTypeInWalk supplies the rest.
    type = walkAllTypes ? (int) ObjTypeCode::program : rangeType;
    // In a walk these are the limits for programs, and armRange applies each type's own limits on
    // top. A walk from 1 to 9000 is entered as 1 to 8191, and the later types are read over that
    // range too.
    entered = limitRange (type, first, last);
    running = true;
    finished = stalled = false;
    refusalText = {};
    objectsStored = 0;
    armRange();
    return entered;
}

void ObjectTransferExchange::armRange()
{
    // Each type of a walk reads the same fields again, within its own limits.
    const auto range = limitRange (type, entered.first, entered.last);
    // type stays the one chosen in the dialog and gives the title, while the mailbox holds the
    // type really requested; the two differ for types without a row.
    const int requestType = requestTypeFor (type);

    // All of this has to be in place before requestNextObject, which sends nothing unless
    // requestActive is set and compares the number with lastNumber.
    mailbox.requestActive = true;
    mailbox.currentNumber = range.first;
    mailbox.currentType = requestType;
    mailbox.chunkOffset = 0;
    mailbox.totalSize = 0;
    mailbox.firstNumber = range.first;
    mailbox.lastNumber = range.last;
    mailbox.requestMode = FIFO_Class::rangeRequest;
    requestNextObject (requestType, range.first);
}

bool ObjectTransferExchange::startSingle (int kind, int number)
{
    // Called here only to check kind and number and to learn the type. A refusal returns before
    // any state is touched, so a transfer under way is not disturbed.
    int requestType = 0;
    if (!InstrumentSysex::objectRequest (kind, number, &requestType))
        return false;

    discardWaitingMessages();
    walkAllTypes = false;
    type = requestType;
    entered = { number, number };
    running = true;
    // awaitingData must be false here, as handleObjectInfo ignores an info while it is true.
    finished = stalled = awaitingData = false;
    refusalText = objectName = {};
    objectsStored = 0;
    engine.requestObject (kind, number);
    report();
    return true;
}

void ObjectTransferExchange::cancel()
{
    running = false;
    awaitingData = false;
    // requestActive is left as it is, which lets handleTransferMessage tell a late status 3 after
    // a cancel from one that answers no request.
    mailbox.currentNumber = 0;
    pending = Pending::nothing;
    // Without this, an end already queued would still call the owner after the cancel.
    cancelPendingUpdate();
}

void ObjectTransferExchange::discardWaitingMessages()
{
    // Replies to an earlier, cancelled transfer must not be read as answers to this one.
    mailbox.takeMessages();
}

//==============================================================================
void ObjectTransferExchange::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &mailbox)
        return;
    // Change messages are merged, so one callback may stand for several replies; the whole queue
    // is worked through.
    for (const auto& message : mailbox.takeMessages())
        handleTransferMessage (message);
}

void ObjectTransferExchange::handleTransferMessage (const juce::MemoryBlock& message)
{
    if (message.isEmpty())
        return;

    // The mailbox keeps a message without its F0.
    juce::MemoryBlock wire (message.getSize() + 1);
    wire[0] = (char) InstrumentSysex::sysexStart;
    wire.copyFrom (message.getData(), 1, message.getSize());

    const auto reply = ObjectTransferMessage::parseReply (wire.getData(), wire.getSize());
    if (!reply)
        return;

    if (!running || !mailbox.requestActive)
    {
        // A status 3 that answers no request is reported and changes nothing; every other
        // reply out of turn, and anything after CANCEL, is dropped unread.
        const auto* status = std::get_if<ObjectTransferMessage::Status> (&*reply);
        if (status != nullptr && status->code == 3 && !mailbox.requestActive)
        {
            refusalText = ObjectTransferMessage::badTypeOrIdText;
            report();
        }
        return;
    }

    if (const auto* info = std::get_if<ObjectTransferMessage::ObjectInfo> (&*reply))
        handleObjectInfo (*info);
    else if (const auto* block = std::get_if<ObjectTransferMessage::DataBlock> (&*reply))
        handleDataBlock (*block);
    else if (const auto* status = std::get_if<ObjectTransferMessage::Status> (&*reply))
        handleStatus (status->code);
}

void ObjectTransferExchange::requestNextObject (int requestType, int number)
{
    if (!running || !mailbox.requestActive)
        return;

    // An empty range, with last below first, fails this test on its first number and goes straight
    // to the end of the range.
    if (number <= mailbox.lastNumber && number <= InstrumentSysex::maxObjectNumber)
    {
        mailbox.currentType = requestType;
        mailbox.currentNumber = number;
        mailbox.totalSize = 0;
        mailbox.receivedData.reset();
        awaitingData = false;
        objectName = {};
        const auto request = ObjectTransferMessage::objectRequest (0, requestType, number);
        // sendSysex writes the frame itself over the first four bytes it is given.
        engine.sendSysex (request.data() + 1, (int) request.size() - 1);
        report();
        return;
    }

    // Reached once the number has passed the end of the range, with the last object already
    // stored, skipped or emptied.
    mailbox.announceRequestEnded();

    if (walkAllTypes)
    {
        if (const int next = nextTypeInWalk (type); next != 0)
        {
            // type changes before the callback, so that titleText() already names the new type
            // when the owner redraws.
            type = next;
            if (onTitleChanged)
                onTitleChanged();
            // armRange calls back into this method, so types whose range is empty are passed over
            // one inside the other, no deeper than walkOrder is long.
            armRange();
            return;
        }
    }

    // finished is set before the report, so that the owner reads a progressFraction of 1.0 from
    // it.
    running = false;
    finished = true;
    report();
    pending = Pending::rangeEnded;
    triggerAsyncUpdate();
}

void ObjectTransferExchange::requestObjectChunk (int offset, int size)
{
    // The offset counts unpacked bytes of the object and equals what receivedData holds at this
    // point.
    mailbox.chunkOffset = offset;
    report();
    const auto request = ObjectTransferMessage::chunkRead (0, mailbox.currentType, mailbox.currentNumber, offset, size);
    engine.sendSysex (request.data() + 1, (int) request.size() - 1);
}

void ObjectTransferExchange::handleObjectInfo (const ObjectTransferMessage::ObjectInfo& info)
{
    // Only the info of the object asked for, and only once: a stray or repeated info would
    // otherwise restart or redirect the object under way.
    if (!mailbox.requestActive || awaitingData || info.type != mailbox.currentType ||
        info.number != mailbox.currentNumber)
        return;

    // The name is for the status line; the prefix is kept until objectDone stores it with the
    // object's bytes.
    objectName = info.name;
    namePrefix = blockOf (info.prefix);
    mailbox.blockSize = info.size;
    mailbox.receivedData.reset();

    // An object of no bytes would wait for ever for a data block that adds nothing.
    if (info.size <= 0)
    {
        handleStatus (3);
        return;
    }

    mailbox.totalSize = info.size;
    awaitingData = true;
    requestObjectChunk (0, std::min (info.size, chunkSize));
}

void ObjectTransferExchange::handleDataBlock (const ObjectTransferMessage::DataBlock& block)
{
    // The bytes held so far are also the only offset accepted next, so a repeated block or one out
    // of order is ignored instead of being appended twice or leaving a gap.
    const auto received = (int) mailbox.receivedData.getSize();
    if (!awaitingData || mailbox.totalSize <= 0 || block.type != mailbox.currentType ||
        block.number != mailbox.currentNumber || block.offset != received)
        return;

    mailbox.blockSize = block.blockSize;
    mailbox.chunkOffset = block.offset;
    const auto unpacked = (int) block.data.size();

    // The packing may leave one byte short; more than that and the block is damaged.
    const int take = std::min ({ block.blockSize, unpacked, mailbox.totalSize - received });
    if (block.blockSize > unpacked + 1 || take <= 0)
    {
        // The bank keeps the object it had; a range goes on with the next number, a single read
        // ends as broken.
        objectDone (false);
        return;
    }

    mailbox.receivedData.append (block.data.data(), (size_t) take);
    const int now = received + take;
    if (now < mailbox.totalSize)
    {
        requestObjectChunk (now, std::min (chunkSize, mailbox.totalSize - now));
        return;
    }
    objectDone (true);
}

void ObjectTransferExchange::objectDone (bool store)
{
    awaitingData = false;
    // Copied before the callbacks run: a cancel from onObjectStored sets currentNumber to 0, and
    // requestNextObject then returns because running is false.
    const int number = mailbox.currentNumber;
    const int objectType = mailbox.currentType;

    if (store)
    {
        // For a type without a bank the bytes are not stored or counted, and a range still moves
        // on.
        if (auto* bank = engine.qor.bankFor (objectType))
        {
            // Algorithms carry no name in their records.
            const bool named = objectType != ObjTypeCode::algorithm;
            bank->store.replaceObject (number, mailbox.receivedData, named ? namePrefix.getData() : nullptr,
                                       named ? (int) namePrefix.getSize() : 0);
            ++objectsStored;
            bank->sendChangeMessage();
            if (onObjectStored)
                onObjectStored (objectType, number);
        }
    }
    mailbox.totalSize = 0;

    // The mode tells a read-back, which ends after its one object, from a range, which asks for
    // the next number.
    if (mailbox.requestMode == FIFO_Class::singleRequest)
    {
        endSingle (store ? SingleOutcome::received : SingleOutcome::broken);
        return;
    }
    requestNextObject (objectType, number + 1);
}

void ObjectTransferExchange::handleStatus (int code)
{
    if (code == 3)
    {
        objectName = {};
        awaitingData = false;
        // With a size of 0 and awaitingData false, a data block that still arrives for this object
        // is ignored.
        mailbox.totalSize = 0;

        // A read-back that finds nothing means the write failed; the local copy stays.
        if (mailbox.requestMode == FIFO_Class::singleRequest)
        {
            endSingle (SingleOutcome::missing);
            return;
        }
        // This has to run before requestNextObject, because it finds the slot through
        // mailbox.currentNumber, which that call moves on. If 12 is missing, slot 12 is emptied
        // and 13 is requested.
        emptyCurrentSlot();
        report();
        requestNextObject (mailbox.currentType, mailbox.currentNumber + 1);
        return;
    }

    // A refusal stops the transfer until the user cancels; a read-back ends with it.
    if (const auto text = ObjectTransferMessage::nackText (code); !text.empty())
        refusalText = text;
    stalled = true;
    report();
    if (mailbox.requestMode == FIFO_Class::singleRequest)
        endSingle (SingleOutcome::refused);
}

void ObjectTransferExchange::emptyCurrentSlot()
{
    auto* bank = engine.qor.bankFor (mailbox.currentType);
    const int number = mailbox.currentNumber;
    // A slot already empty is left alone, so the bank's listeners are not told of a change that
    // did not happen.
    if (bank == nullptr || bank->store.objectSize (number) <= 0)
        return;

    // The slot keeps its tags and loses its bytes.
    bank->store.replaceObject (number, {});
    bank->sendChangeMessage();
}

void ObjectTransferExchange::endSingle (SingleOutcome outcome)
{
    running = false;
    finished = true;
    mailbox.announceRequestEnded();
    report();
    // The outcome is kept in a member because onSingleEnded runs only later, from
    // handleAsyncUpdate.
    singleOutcome = outcome;
    pending = Pending::singleEnded;
    triggerAsyncUpdate();
}

void ObjectTransferExchange::handleAsyncUpdate()
{
    const auto what = pending;
    // Cleared before the callback, which may delete this object or start another transfer; no
    // member is touched once the callback has returned.
    pending = Pending::nothing;
    if (what == Pending::rangeEnded && onRangeEnded)
        onRangeEnded();
    else if (what == Pending::singleEnded && onSingleEnded)
        onSingleEnded (singleOutcome);
}

void ObjectTransferExchange::report()
{
    if (onProgress)
        onProgress();
}

//==============================================================================
int ObjectTransferExchange::getFirstNumber() const noexcept { return mailbox.firstNumber; }
int ObjectTransferExchange::getLastNumber() const noexcept { return mailbox.lastNumber; }
int ObjectTransferExchange::getCurrentNumber() const noexcept { return mailbox.currentNumber; }
int ObjectTransferExchange::getBytesReceived() const noexcept { return (int) mailbox.receivedData.getSize(); }
int ObjectTransferExchange::getObjectSize() const noexcept { return mailbox.totalSize; }

double ObjectTransferExchange::progressFraction() const noexcept
{
    if (finished)
        return 1.0;
    const int first = mailbox.firstNumber, last = mailbox.lastNumber;
    // A range of one number would divide by zero below, so it stays at 0 until finished makes it
    // full.
    if (last <= first)
        return 0.0;
    // Halfway from 10 to 20, number 15 gives 0.5. After a cancel the current number is 0, which
    // would give a negative value, and the limit turns it into 0.
    return juce::jlimit (0.0, 1.0, (double) (mailbox.currentNumber - first) / (double) (last - first));
}

juce::String ObjectTransferExchange::titleText() const { return "Receive " + objectTypeName (type); }

juce::String ObjectTransferExchange::statusText() const
{
    // A refusal goes before everything else. After it the name decides: requestNextObject clears
    // it and handleObjectInfo sets it, so an object whose info brings an empty name shows as
    // "Checking..." while its data arrives.
    if (refusalText.isNotEmpty())
        return refusalText;
    const juce::String number (mailbox.currentNumber);
    if (objectName.isNotEmpty())
        return "Receiving ID#: " + number + " " + objectName;
    return "Checking...  ID#: " + number;
}
