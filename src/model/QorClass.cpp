#include "QorClass.h"

#include "FactoryImages.h"
#include "UserBankFiles.h"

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

ObjBankClass* QorClass::bankFor (int typeCode) noexcept
{
    return const_cast<ObjBankClass*> (static_cast<const QorClass&> (*this).bankFor (typeCode));
}

const ObjBankClass* QorClass::bankFor (int typeCode) const noexcept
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

void QorClass::loadBank (int typeCode)
{
    auto* bank = bankFor (typeCode);
    const auto* format = findBankFormat (typeCode);
    const auto* entry = UserBankFiles::entryFor (typeCode);
    // Samples have neither a factory image nor a user file: their bank stays empty.
    if (bank == nullptr || format == nullptr || entry == nullptr || FactoryImages::parts (typeCode).isEmpty())
        return;

    // A user file that is not empty always wins, even one without a single object in it. It is
    // read whole, once, and indexed in place in that copy. It is not mapped: another program that
    // rewrites the file in place (a plain copy over it) would make every later read of a mapped
    // page fault and take the session's unsaved edits with it. One that cannot be read whole is
    // left alone: the factory bank stands in for it this session.
    const auto userFile = entry->location();
    auto opening = openFileForReading (userFile, entry->maximumFileSize);
    if (opening.status == FileReadStatus::ok && opening.size > 0)
    {
        auto bytes = std::make_shared<juce::MemoryBlock> ((size_t) opening.size, false);
        if (opening.stream->read (bytes->getData(), (int) opening.size) == (int) opening.size)
        {
            const auto* data = bytes->getData();
            const auto size = bytes->getSize();
            bank->store.parseImageInPlace (typeCode, data, size, std::move (bytes), format->maximumId);
            return;
        }
        opening.status = FileReadStatus::unreadable;
        opening.error = "it could be read only in part";
    }

    const bool userFileUnusable = opening.status != FileReadStatus::ok && opening.status != FileReadStatus::missing;
    if (userFileUnusable)
        fileProblems.fileNotRead (userFile, opening.error);

    // The factory image is read where the program holds it; its pieces are joined in a copy
    // only if they do not follow one another.
    if (const auto whole = FactoryImages::inPlace (typeCode); whole.data != nullptr)
    {
        bank->store.parseImageInPlace (typeCode, whole.data, whole.size, {}, format->maximumId);
    }
    else
    {
        std::vector<ObjStore::ImagePiece> pieces;
        for (const auto& part : FactoryImages::parts (typeCode))
            pieces.push_back ({ part.data, part.size });
        bank->store.parseImage (typeCode, pieces, format->maximumId);
    }

    // The factory bank goes into a missing or empty user file at the next save.
    if (!userFileUnusable)
        bank->store.markChanged();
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

        if (const auto result = UserBankFiles::write (bank->store, file); !result)
        {
            fileProblems.fileNotWritten (file, result.error);
            problems.add ({ FileProblem::Kind::notWritten, file, result.error });
        }
    }
    return problems;
}
