#include "BankLoading.h"

#include "FactoryImages.h"
#include "FileLocations.h"
#include "UserBankFiles.h"

#include <algorithm>

#include "../format/BankImageCheck.h"
#include "../format/BytePairScan.h"
#include "../format/ObjTypeCode.h"

namespace
{
    // Why a file cannot be a bank of the format, told by its first bytes alone; empty when it
    // may be one, or when it cannot be opened or read (its whole read then says why).
    juce::String headProblemOf (const juce::File& file, juce::int64 maximumSize, const BankFormat& format)
    {
        auto opening = openFileForReading (file, maximumSize);
        if (opening.status != FileReadStatus::ok || opening.size == 0)
            return {};
        uint8_t head[BankImage::headTagLength] = {};
        const auto wanted = (int) std::min<juce::int64> (opening.size, (juce::int64) sizeof (head));
        if (opening.stream->read (head, wanted) != wanted)
            return {};
        return BankImage::headProblem (format, head, (size_t) wanted);
    }

    // The factory image stands in for a user file that is missing, empty or unusable. It is read
    // where the program holds it (its pieces are joined in a copy only if they do not follow one
    // another), and where its records lie is known from the build, so that the start reads no
    // more of it than it shows.
    PreparedBank withFactoryImage (PreparedBank bank, const BankFormat& format)
    {
        const int typeCode = bank.typeCode;
        auto whole = FactoryImages::inPlace (typeCode);
        std::shared_ptr<juce::MemoryBlock> joined;
        if (whole.data == nullptr)
        {
            joined = std::make_shared<juce::MemoryBlock> (FactoryImages::image (typeCode));
            whole = { joined->getData(), joined->getSize() };
        }
        if (auto known = FactoryImages::index (typeCode, format.maximumId + 1))
        {
            bank.image.data = whole.data;
            bank.image.size = whole.size;
            bank.image.owner = std::move (joined);
            bank.image.offsets = std::move (known->offsets);
            bank.image.recordEnds = std::move (known->recordEnds);
        }
        else
        {
            bank.image =
                ObjStore::indexInPlace (typeCode, whole.data, whole.size, std::move (joined), format.maximumId);
        }
        return bank;
    }
} // namespace

PreparedBank prepareBank (int typeCode)
{
    PreparedBank bank;
    bank.typeCode = typeCode;
    const auto* format = findBankFormat (typeCode);
    const auto* entry = UserBankFiles::entryFor (typeCode);
    // Samples have neither a factory image nor a user file: their bank stays empty.
    if (format == nullptr || entry == nullptr || FactoryImages::parts (typeCode).isEmpty())
        return bank;

    bank.hasImage = true;
    bank.userFile = entry->location();
    if (const auto notABank = headProblemOf (bank.userFile, entry->maximumFileSize, *format); notABank.isNotEmpty())
    {
        bank.userFileUnusable = true;
        bank.error = notABank;
        return withFactoryImage (std::move (bank), *format);
    }
    // The records' begin tags are looked for in each stretch of the file as it is read, while
    // its bytes are still in the cache: looked for afterwards, the whole file is read again.
    BytePairScan::StretchedFind tags ((uint8_t) format->beginPrefix[8], (uint8_t) format->beginPrefix[9]);
    auto read = readWholeFile (bank.userFile, entry->maximumFileSize,
                               [&tags] (const uint8_t* bytes, size_t from, size_t to) { tags.look (bytes, from, to); });
    if (read.status == FileReadStatus::ok && !read.bytes.isEmpty())
    {
        const auto* data = static_cast<const uint8_t*> (read.bytes.getData());
        const auto size = read.bytes.getSize();
        const auto candidates = tags.all (data, size);
        auto image = ObjStore::indexInPlace (typeCode, data, size, nullptr, format->maximumId, candidates);
        BankImage::Index found{ std::move (image.offsets), std::move (image.recordEnds) };
        const auto checked = BankImage::check (*format, data, size, found);
        if (checked.verdict != BankImage::Verdict::unreadable)
        {
            BankImage::forgetLost (checked, found.offsets, found.recordEnds);
            image.offsets = std::move (found.offsets);
            image.recordEnds = std::move (found.recordEnds);
            image.fileAsRead = read.stamp;
            // The bytes were read for this bank alone: its store keeps them as its own (the block
            // moves, its bytes stay where they are), and its first edit copies nothing.
            image.bytesOfItsOwn = std::move (read.bytes);
            bank.image = std::move (image);
            bank.fromUserFile = true;
            if (checked.verdict == BankImage::Verdict::partlyReadable)
                bank.objectsNotRead = juce::String (checked.reason);
            return bank;
        }
        bank.userFileUnusable = true;
        bank.error = juce::String (checked.reason);
        return withFactoryImage (std::move (bank), *format);
    }
    // Missing and empty files are no problem: the factory bank goes into them at the next save.
    bank.userFileUnusable = read.status != FileReadStatus::ok && read.status != FileReadStatus::missing;
    bank.error = read.error;
    return withFactoryImage (std::move (bank), *format);
}

//==============================================================================
StartUpBankReads::StartUpBankReads()
{
    std::vector<int> small;
    for (const int type : typeCodes())
    {
        if (readAlone (type))
            reads.emplace_back (type, std::async (std::launch::async, [type] { return prepareBank (type); }));
        else
            small.push_back (type);
    }
    auto promises = std::make_shared<std::vector<std::promise<PreparedBank>>> (small.size());
    for (size_t i = 0; i < small.size(); ++i)
        reads.emplace_back (small[i], (*promises)[i].get_future());
    auto folderChecked = std::make_shared<std::promise<juce::String>>();
    folderProblem = folderChecked->get_future();
    // Named here: the names of temporary files are drawn from a generator for one thread.
    const auto folder = programFolder();
    const auto probe = temporaryFileFor (folder.getChildFile (settingsFile().getFileName()));
    smallBanks = std::async (std::launch::async,
                             [promises, small, folderChecked, folder, probe]
                             {
                                 for (size_t i = 0; i < small.size(); ++i)
                                 {
                                     try
                                     {
                                         (*promises)[i].set_value (prepareBank (small[i]));
                                     }
                                     catch (...)
                                     {
                                         (*promises)[i].set_exception (std::current_exception());
                                     }
                                 }
                                 try
                                 {
                                     folderChecked->set_value (folderWriteProblemTrying (folder, probe));
                                 }
                                 catch (...)
                                 {
                                     folderChecked->set_exception (std::current_exception());
                                 }
                             });
}

StartUpBankReads::~StartUpBankReads()
{
    for (auto& read : reads)
        if (read.second.valid())
            read.second.wait();
    if (smallBanks.valid())
        smallBanks.wait();
}

// The program and setup banks run to tens of megabytes; the others are a few together.
bool StartUpBankReads::readAlone (int typeCode)
{
    return typeCode == ObjTypeCode::program || typeCode == ObjTypeCode::setup;
}

std::vector<int> StartUpBankReads::typeCodes()
{
    std::vector<int> types;
    for (const auto& entry : UserBankFiles::entries())
        if (entry.readAtStart)
            types.push_back (entry.typeCode);
    return types;
}

juce::String StartUpBankReads::takeFolderProblem()
{
    return folderProblem.valid() ? folderProblem.get() : juce::String();
}

PreparedBank StartUpBankReads::take (int typeCode)
{
    for (auto& read : reads)
        if (read.first == typeCode && read.second.valid())
            return read.second.get();
    return prepareBank (typeCode);
}
