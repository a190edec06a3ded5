#include "BankLoading.h"

#include "FactoryImages.h"
#include "LargeBuffer.h"
#include "UserBankFiles.h"

namespace
{
    // The user's file read whole, or why it cannot be used; missing and empty files give no
    // bytes and no error.
    struct UserFileRead
    {
        std::shared_ptr<uint8_t> bytes;
        size_t size = 0;
        bool unusable = false;
        juce::String error;
    };

    UserFileRead readUserFile (const juce::File& file, juce::int64 maximumSize)
    {
        UserFileRead read;
        auto opening = openFileForReading (file, maximumSize);
        if (opening.status == FileReadStatus::ok && opening.size > 0)
        {
            auto bytes = allocateLargeBuffer ((size_t) opening.size);
            if (readWhole (opening, bytes.get()))
            {
                read.bytes = std::move (bytes);
                read.size = (size_t) opening.size;
                return read;
            }
            opening.status = FileReadStatus::unreadable;
            opening.error = "it could be read only in part";
        }
        read.unusable = opening.status != FileReadStatus::ok && opening.status != FileReadStatus::missing;
        read.error = opening.error;
        return read;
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
    auto read = readUserFile (bank.userFile, entry->maximumFileSize);
    if (read.bytes != nullptr)
    {
        const auto* data = read.bytes.get();
        bank.fromUserFile = true;
        bank.image = ObjStore::indexInPlace (typeCode, data, read.size, std::move (read.bytes), format->maximumId);
        return bank;
    }
    bank.userFileUnusable = read.unusable;
    bank.error = read.error;

    // The factory image is read where the program holds it; its pieces are joined in a copy
    // only if they do not follow one another.
    if (const auto whole = FactoryImages::inPlace (typeCode); whole.data != nullptr)
    {
        bank.image = ObjStore::indexInPlace (typeCode, whole.data, whole.size, {}, format->maximumId);
    }
    else
    {
        auto joined = std::make_shared<juce::MemoryBlock> (FactoryImages::image (typeCode));
        const auto* data = joined->getData();
        const auto size = joined->getSize();
        bank.image = ObjStore::indexInPlace (typeCode, data, size, std::move (joined), format->maximumId);
    }
    return bank;
}

//==============================================================================
StartUpBankReads::StartUpBankReads()
{
    for (const int type : typeCodes())
        reads.emplace_back (type, std::async (std::launch::async, prepareBank, type));
}

StartUpBankReads::~StartUpBankReads()
{
    for (auto& read : reads)
        if (read.second.valid())
            read.second.wait();
}

std::vector<int> StartUpBankReads::typeCodes()
{
    std::vector<int> types;
    for (const auto& entry : UserBankFiles::entries())
        if (entry.readAtStart)
            types.push_back (entry.typeCode);
    return types;
}

PreparedBank StartUpBankReads::take (int typeCode)
{
    for (auto& read : reads)
        if (read.first == typeCode && read.second.valid())
            return read.second.get();
    return prepareBank (typeCode);
}
