/*
 * Owns the banks and edit buffers and carries bank data from the start's reads into the stores and
 * back to the user's files. createModelObjects has to run first, because the loading steps reach
 * several banks through pointers that are null until then. Loading records in fileProblems which
 * files may not be written, and writeUserBanks asks it before each write.
 */
#include "QorClass.h"

#include "FileLocations.h"
#include "UserBankFiles.h"

#include <utility>

QorClass::~QorClass()
{
    // The body runs before any member is destroyed, so the edit buffers go while the banks and the
    // mailbox still exist. Going from the last to the first keeps the remaining indices valid.
    for (int i = editBuffers.size(); --i >= 0;)
        editBuffers.remove (i);
}

// The public pointers only refer to the objects; the owned members free them. Run it once: a
// second call would replace the banks and append sixteen more edit buffers.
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
    // Casting const away is sound, since this overload is called on an object that is not const.
    return const_cast<ObjBankClass*> (static_cast<const QorClass&> (*this).bankFor (typeCode));
}

const ObjBankClass* QorClass::bankFor (int typeCode) const
{
    // Program, setup and effect chain banks are null until createModelObjects has run; the other
    // eight are members and exist from the start.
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

void QorClass::loadStartUpBanks (std::unique_ptr<StartUpBankReads> reads)
{
    for (const int type : StartUpBankReads::typeCodes())
        installBank (reads->take (type));
    // Told with the start's other files, before a session's work is spent on files that cannot
    // be saved.
    if (const auto why = reads->takeFolderProblem(); why.isNotEmpty())
        fileProblems.folderNotWritable (programFolder(), why);
    // Comes after the loop, since the setup is copied out of the bank installed there.
    setupBank->loadSetup (1, *setupEditBuffer);
}

void QorClass::installBank (PreparedBank prepared)
{
    auto* bank = bankFor (prepared.typeCode);
    const auto* format = findBankFormat (prepared.typeCode);
    if (bank == nullptr || format == nullptr || !prepared.hasImage)
        return;

    // Only the image is moved out; the remaining fields of prepared are still read below.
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
        // A bank standing in for a file that could not be read is held back here, so the user's
        // file is not overwritten.
        if (!entry.writtenAtShutdown || bank == nullptr || !fileProblems.mayWrite (file))
            continue;

        juce::Array<int> othersReplaced;
        // A failed write does not end the loop; the remaining banks are still tried.
        if (const auto result = UserBankFiles::write (bank->store, file, &othersReplaced); !result)
        {
            fileProblems.fileNotWritten (file, result.error);
            problems.add (FileProblem::notWrittenTo (file, result.error));
        }
        else if (!othersReplaced.isEmpty())
        {
            // Replaced objects 12 and 40 are reported as "objects 12, 40", a single one as "object
            // 12". The save itself succeeded, so this goes only to the caller and not into
            // fileProblems.
            juce::StringArray ids;
            for (const int id : othersReplaced)
                ids.add (juce::String (id));
            problems.add ({ FileProblem::Kind::editsReplaced, file,
                            (ids.size() == 1 ? "object " : "objects ") + ids.joinIntoString (", ") });
        }
    }
    return problems;
}
