/*
 * Carries each request of a screen to the engine's edit buffers and banks, which it reaches
 * through the QorClass reference at the moment of the call. Nothing is stored here, so a buffer
 * that is absent or a channel out of range is found anew each time and mostly answered with an
 * empty value, false or no action. Where the fields of a buffer are touched directly, its lock is
 * held around the access; other requests go to the buffer's own methods.
 */
#include "ModelFaces.h"

#include "../format/ProgramLayout.h"
#include "../format/ProgramVpt.h"
#include "QorClass.h"

ObjProgramEditClass* ProgramBuffersOf::buffer (int channel) const
{
    // The one check of the channel number for the whole class: anything outside 0 to channelCount
    // - 1 becomes nullptr, which the callers test for.
    return juce::isPositiveAndBelow (channel, channelCount) ? qor.editBuffers[channel] : nullptr;
}

juce::MemoryBlock ProgramBuffersOf::programData (int channel) const
{
    const auto* b = buffer (channel);
    return b != nullptr ? b->getProgramData() : juce::MemoryBlock();
}

juce::MemoryBlock ProgramBuffersOf::layerData (int channel, int layer) const
{
    const auto* b = buffer (channel);
    return b != nullptr ? b->getLayerData (layer) : juce::MemoryBlock();
}

juce::MemoryBlock ProgramBuffersOf::storedRecord (int channel) const
{
    const auto* b = buffer (channel);
    if (b == nullptr)
        return {};
    // The record is copied out while the lock is held, so the caller gets a block of its own that
    // later replies cannot change.
    const juce::ScopedLock sl (b->lock);
    return b->replyData;
}

ProgramBuffers::Announcements ProgramBuffersOf::announcements (int channel) const
{
    const auto* b = buffer (channel);
    return b != nullptr ? b->announcements() : Announcements{};
}

bool ProgramBuffersOf::read (int channel, const std::function<void (const ObjProgramEditClass&)>& reader) const
{
    const auto* b = buffer (channel);
    if (b == nullptr)
        return false;
    // The reader runs under the buffer's lock and sees one consistent state. It should be short,
    // and must not keep the reference for use after it returns, when the lock is gone.
    const juce::ScopedLock sl (b->lock);
    reader (*b);
    return true;
}

void ProgramBuffersOf::editProgram (int channel, const std::function<void (juce::MemoryBlock&)>& edit)
{
    if (auto* b = buffer (channel))
        b->editProgramData (edit);
}

void ProgramBuffersOf::editLayer (int channel, int layer, const std::function<void (juce::MemoryBlock&)>& edit)
{
    if (auto* b = buffer (channel))
        b->editLayerData (layer, edit);
}

void ProgramBuffersOf::replaceLayer (int channel, int layer, const juce::MemoryBlock& bytes)
{
    if (auto* b = buffer (channel))
        b->setLayerData (bytes, layer);
}

bool ProgramBuffersOf::writeTableEntry (int channel, int row, bool controller, int value)
{
    auto* b = buffer (channel);
    if (b == nullptr)
        return false;
    // One lock spans the size check, the edit of the bytes and the update of the list, so no other
    // holder of the lock sees bytes and list disagree. JUCE's CriticalSection may be entered again
    // by the same thread, so calls made from here can take it too.
    const juce::ScopedLock sl (b->lock);
    if (b->vptBlockSize() < 20)
        return false;
    b->editProgramData (
        [&] (juce::MemoryBlock& data)
        {
            namespace T = ProgramLayout::VptTable;
            ProgramVpt::writeTableField (static_cast<uint8_t*> (data.getData()), (int64_t) data.getSize(), row,
                                         controller ? T::controller : T::value, value);
        });
    // The same entry is also held as a number in fxParams, and has to follow the byte just
    // written.
    auto& list = controller ? b->fxParams.tableControllers : b->fxParams.tableValues;
    // The list keeps what a signed byte would hold: 200 is stored as -56, and 300, cut to its low
    // eight bits, as 44. A row beyond the list leaves it unchanged.
    if (juce::isPositiveAndBelow (row, list.size()))
        list.set (row, (int) (int8_t) (uint8_t) value);
    return true;
}

void ProgramBuffersOf::addListener (int channel, juce::ChangeListener* listener)
{
    if (auto* b = buffer (channel))
        b->addChangeListener (listener);
}

void ProgramBuffersOf::removeListener (int channel, juce::ChangeListener* listener)
{
    if (auto* b = buffer (channel))
        b->removeChangeListener (listener);
}

int ProgramBuffersOf::channelOf (const juce::ChangeBroadcaster* source) const
{
    // Compares addresses, not contents. A null source matches no channel, as absent buffers are
    // passed over first.
    for (int c = 0; c < channelCount; ++c)
        if (const auto* b = buffer (c); b != nullptr && source == b)
            return c;
    return -1;
}

//==============================================================================
const ObjMultiClass* SetupBufferOf::setup() const { return qor.setupEditBuffer; }

void SetupBufferOf::edit (const std::function<void (ObjMultiClass&)>& change)
{
    if (auto* s = qor.setupEditBuffer)
    {
        // Held for the whole of the change, so a change of several fields is seen by other holders
        // of the lock as one step.
        const juce::ScopedLock sl (s->lock);
        change (*s);
    }
}

void SetupBufferOf::indexZones()
{
    if (auto* s = qor.setupEditBuffer)
        s->indexZones();
}

juce::Array<int> SetupBufferOf::takeReplies()
{
    auto* s = qor.setupEditBuffer;
    return s != nullptr ? s->takeReplies() : juce::Array<int>();
}

void SetupBufferOf::addListener (juce::ChangeListener* listener)
{
    if (auto* s = qor.setupEditBuffer)
        s->addChangeListener (listener);
}

void SetupBufferOf::removeListener (juce::ChangeListener* listener)
{
    if (auto* s = qor.setupEditBuffer)
        s->removeChangeListener (listener);
}

bool SetupBufferOf::isSource (const juce::ChangeBroadcaster* source) const
{
    // Without the null test, a null source would count as the setup buffer whenever there is none.
    return source != nullptr && source == qor.setupEditBuffer;
}

//==============================================================================
const ObjStore& BankListingsOf::storeOf (int typeCode) const { return qor.bankFor (typeCode)->store; }

const ObjStore& BankListingsOf::programs() const { return storeOf (ObjTypeCode::program); }
const ObjStore& BankListingsOf::setups() const { return storeOf (ObjTypeCode::setup); }
const ObjStore& BankListingsOf::fxChains() const { return storeOf (ObjTypeCode::fxChain); }
const ObjStore& BankListingsOf::arpPresets() const { return storeOf (ObjTypeCode::arpPreset); }

juce::Array<int> BankListingsOf::fxChainFamily (int family)
{
    if (qor.fxChainBank == nullptr || !juce::isPositiveAndBelow (family, FxEffectCodes::familyCount))
        return {};
    // The index is brought up before the list is read, on every call; the caller then gets a copy
    // of the family's list.
    qor.fxChainBank->buildCategoryIndex();
    return qor.fxChainBank->familyLists[family];
}

int BankListingsOf::currentSetup() const { return qor.currentSetup; }

void BankListingsOf::copySetup (int setupNumber, ObjMultiClass& into) const
{
    // With no setup bank, the object passed in is left as it was.
    if (const auto* bank = qor.setupBank)
        bank->loadSetup (setupNumber, into);
}

void BankListingsOf::addListener (int typeCode, juce::ChangeListener* listener)
{
    if (auto* bank = qor.bankFor (typeCode))
        bank->addChangeListener (listener);
}

void BankListingsOf::removeListener (int typeCode, juce::ChangeListener* listener)
{
    if (auto* bank = qor.bankFor (typeCode))
        bank->removeChangeListener (listener);
}
