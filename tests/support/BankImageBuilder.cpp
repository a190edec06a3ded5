/*
 * Collects framed objects in body in the order they are added, and puts the bank's head and end
 * tags around them only in build. Building leaves body as it is, so more objects can be added and
 * build called again.
 */
#include "BankImageBuilder.h"

#include "format/ObjTypeCode.h"

BankImageBuilder::BankImageBuilder (int code)
    : typeCode (code)
{
}

BankImageBuilder& BankImageBuilder::object (int id, const juce::MemoryBlock& record)
{
    const auto* format = findBankFormat (typeCode);
    // Ids take four digits, so 7 becomes 0007; they must stay below 10000, as only four characters
    // are written.
    const auto digits = juce::String (id).paddedLeft ('0', 4);
    body.write (format->beginPrefix, 10);
    body.write (digits.toRawUTF8(), 4);
    if (format->innerBegin != nullptr)
        body.write (format->innerBegin, 10);
    body.write (record.getData(), record.getSize());
    if (format->innerEnd != nullptr)
        body.write (format->innerEnd, 10);
    body.write (format->endPrefix, 10);
    body.write (digits.toRawUTF8(), 4);
    return *this;
}

BankImageBuilder& BankImageBuilder::namedObject (int id, const juce::String& name, int size, uint8_t filler)
{
    return object (id, namedRecord (name, size, filler));
}

// Both ends count, so 3 to 5 adds three empty objects; a first id above the last adds none.
BankImageBuilder& BankImageBuilder::emptySlots (int firstId, int lastId)
{
    for (int id = firstId; id <= lastId; ++id)
        object (id, {});
    return *this;
}

BankImageBuilder& BankImageBuilder::raw (const juce::String& text)
{
    body.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
    return *this;
}

juce::MemoryBlock BankImageBuilder::build (bool withEndTag) const
{
    const auto* format = findBankFormat (typeCode);
    juce::MemoryBlock image;
    image.append (format->tagName, 5);
    image.append ("Bank>", 5);
    image.append (body.getData(), body.getDataSize());
    // Leaving the end tag out gives an image that stops after its last object.
    if (withEndTag)
    {
        image.append ("<", 1);
        image.append (format->tagName, 5);
        image.append ("Bank", 4);
    }
    return image;
}

juce::MemoryBlock BankImageBuilder::namedRecord (const juce::String& name, int size, uint8_t filler)
{
    juce::MemoryBlock record ((size_t) size);
    record.fillWith (filler);
    const auto padded = name.paddedRight (' ', 20).substring (0, 20);
    // A record shorter than 20 bytes gets only the start of the name.
    record.copyFrom (padded.toRawUTF8(), 0, (size_t) juce::jmin (size, 20));
    return record;
}

juce::MemoryBlock BankImageBuilder::largeProgramBank()
{
    BankImageBuilder builder (138);
    // 3,000 records of 3,000 bytes make 9,000,000 bytes before any tags, which is past 8 MB.
    for (int id = 1; id <= 3000; ++id)
        builder.namedObject (id, "Program " + juce::String (id), 3000);
    return builder.build();
}
