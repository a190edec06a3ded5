#include "QorClass.h"

#include "UserBankFiles.h"

#include <algorithm>
#include <chrono>
#include <utility>

QorClass::~QorClass()
{
    for (int i = editBuffers.size(); --i >= 0;)
        editBuffers.remove (i);
}

void QorClass::createModelObjects()
{
    ownedMailbox = std::make_unique<FIFO_Class>();
    mailbox = ownedMailbox.get();

    ownedProgramBank = std::make_unique<ObjProgramBankClass>();
    programBank = ownedProgramBank.get();

    for (int channel = 0; channel < channelCount; ++channel)
        editBuffers.add (new ObjProgramEditClass());

    ownedSetupBank = std::make_unique<ObjSetupBankClass>();
    setupBank = ownedSetupBank.get();

    ownedSetupEditBuffer = std::make_unique<ObjMultiClass>();
    setupEditBuffer = ownedSetupEditBuffer.get();

    ownedFxChainBank = std::make_unique<ObjFXChainClass>();
    fxChainBank = ownedFxChainBank.get();

    ownedMaster = std::make_unique<ObjMasterClass>();
    master = ownedMaster.get();
}

ObjBankClass* QorClass::bankFor (int typeCode)
{
    return const_cast<ObjBankClass*> (static_cast<const QorClass&> (*this).bankFor (typeCode));
}

const ObjBankClass* QorClass::bankFor (int typeCode) const
{
    switch (typeCode)
    {
        case ObjTypeCode::program: return programBank;
        case ObjTypeCode::setup: return setupBank;
        case ObjTypeCode::fxChain: return fxChainBank;
        case ObjTypeCode::keyMap: return &keyMaps;
        case ObjTypeCode::arpPreset: return &arpPresets;
        case ObjTypeCode::intonationTable: return &intonationTables;
        case ObjTypeCode::shiftPattern: return &shiftPatterns;
        case ObjTypeCode::velocityPattern: return &velocityPatterns;
        case ObjTypeCode::algorithm: return &algorithms;
        case ObjTypeCode::sample: return &samples;
        case ObjTypeCode::song: return &songs;
        default: return nullptr;
    }
}

void QorClass::loadBank (int typeCode) { installBank (prepareBank (typeCode)); }

void QorClass::loadStartUpBanks (std::unique_ptr<StartUpBankReads> reads, std::function<void()> whenProgramsArrive)
{
    // The setup bank always arrives later; the program bank only when its read waits to be
    // asked for (a large file, while the application shows its start-up panel).
    const auto arrivesLater = [&reads] (int type)
    { return type == ObjTypeCode::setup || (type == ObjTypeCode::program && reads->heldBack (type)); };
    for (const int type : StartUpBankReads::typeCodes())
        if (!arrivesLater (type))
            installBank (reads->take (type));
    {
        const std::lock_guard<std::recursive_mutex> hold (settling);
        for (auto& arrival : arrivals)
            if (arrivesLater (arrival.typeCode))
            {
                arrival.readEnded = reads->readEnded (arrival.typeCode);
                arrival.arrived.store (false, std::memory_order_release);
            }
        banksArriving = std::move (reads);
        if (!arrivalOf (ObjTypeCode::program)->arrived.load (std::memory_order_relaxed))
            programBankArrived = std::exchange (whenProgramsArrive, nullptr);
    }
    if (whenProgramsArrive)
        whenProgramsArrive();
}

std::vector<std::shared_future<void>> QorClass::readStartUpBanks()
{
    const std::lock_guard<std::recursive_mutex> hold (settling);
    std::vector<std::shared_future<void>> ends;
    if (banksArriving == nullptr)
        return ends;
    banksArriving->readLargeFiles();
    for (const auto& arrival : arrivals)
        if (!arrival.arrived.load (std::memory_order_acquire))
            ends.push_back (arrival.readEnded);
    return ends;
}

void QorClass::settleStartUpBank (int typeCode)
{
    auto* arrival = arrivalOf (typeCode);
    if (arrival == nullptr || arrival->arrived.load (std::memory_order_acquire))
        return;
    std::function<void()> told;
    {
        const std::lock_guard<std::recursive_mutex> hold (settling);
        // Settled by another thread meanwhile.
        if (arrival->arrived.load (std::memory_order_relaxed))
            return;
        arrive (*arrival);
        if (typeCode == ObjTypeCode::program)
            told = std::exchange (programBankArrived, nullptr);
    }
    // Told outside the lock: what it does takes locks of its own (the channels' programs are
    // chosen under theirs), which a thread holding one while it uses the bank would otherwise
    // make a wait in a circle.
    if (told)
        told();
}

void QorClass::settleStartUpBanks()
{
    for (const auto& arrival : arrivals)
        settleStartUpBank (arrival.typeCode);
}

bool QorClass::startUpBankReady (int typeCode) const
{
    return startUpReadEnded (typeCode).wait_for (std::chrono::seconds (0)) == std::future_status::ready;
}

std::shared_future<void> QorClass::startUpReadEnded (int typeCode) const
{
    const auto* arrival = arrivalOf (typeCode);
    if (arrival == nullptr || arrival->arrived.load (std::memory_order_acquire))
        return StartUpBankReads::noRead();
    return arrival->readEnded;
}

QorClass::Arrival* QorClass::arrivalOf (int typeCode)
{
    return const_cast<Arrival*> (static_cast<const QorClass&> (*this).arrivalOf (typeCode));
}

const QorClass::Arrival* QorClass::arrivalOf (int typeCode) const
{
    for (const auto& arrival : arrivals)
        if (arrival.typeCode == typeCode)
            return &arrival;
    return nullptr;
}

void QorClass::arrive (Arrival& arrival)
{
    installBank (banksArriving->take (arrival.typeCode));
    if (arrival.typeCode == ObjTypeCode::setup)
        ownedSetupBank->loadSetup (1, *ownedSetupEditBuffer);
    arrival.arrived.store (true, std::memory_order_release);
    if (std::all_of (arrivals.begin(), arrivals.end(),
                     [] (const Arrival& a) { return a.arrived.load (std::memory_order_relaxed); }))
        banksArriving = nullptr;
}

void QorClass::installBank (PreparedBank prepared)
{
    // The banks that arrive are reached through the ones owned here: their settled pointers
    // would settle them again.
    auto* bank = prepared.typeCode == ObjTypeCode::program ? ownedProgramBank.get()
                 : prepared.typeCode == ObjTypeCode::setup ? ownedSetupBank.get()
                                                           : bankFor (prepared.typeCode);
    const auto* format = findBankFormat (prepared.typeCode);
    if (bank == nullptr || format == nullptr || !prepared.hasImage)
        return;

    bank->store.adoptIndexed (prepared.typeCode, std::move (prepared.image), format->maximumId);
    if (prepared.fromUserFile)
    {
        // Its readable objects are used; unchanged, the bank is not written, so the file keeps
        // what could not be read.
        if (prepared.objectsNotRead.isNotEmpty())
            fileProblems.filePartlyRead (prepared.userFile, prepared.objectsNotRead);
        return;
    }

    // A user file that cannot be used is left alone: the factory bank stands in for it this
    // session. One that is missing or empty receives the factory bank at the next save.
    if (prepared.userFileUnusable)
        fileProblems.fileNotRead (prepared.userFile, prepared.error);
    else
        bank->store.markStandingInForFile();
}

juce::Array<FileProblem> QorClass::writeUserBanks()
{
    juce::Array<FileProblem> problems;
    for (const auto& entry : UserBankFiles::entries())
    {
        auto* bank = bankFor (entry.typeCode);
        const auto file = entry.location();
        if (!entry.writtenAtShutdown || bank == nullptr || !fileProblems.mayWrite (file))
            continue;

        juce::Array<int> othersReplaced;
        if (const auto result = UserBankFiles::write (bank->store, file, &othersReplaced); !result)
        {
            fileProblems.fileNotWritten (file, result.error);
            problems.add (FileProblem::notWrittenTo (file, result.error));
        }
        else if (!othersReplaced.isEmpty())
        {
            juce::StringArray ids;
            for (const int id : othersReplaced)
                ids.add (juce::String (id));
            problems.add ({ FileProblem::Kind::editsReplaced, file,
                            (ids.size() == 1 ? "object " : "objects ") + ids.joinIntoString (", ") });
        }
    }
    return problems;
}
