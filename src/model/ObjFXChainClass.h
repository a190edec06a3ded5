#pragma once

#include <vector>

#include "../format/FxChainRecord.h"
#include "../format/FxEffectCodes.h"
#include "BankClasses.h"

// The bank of the instrument's FX chains, with the effect list decoder and the index of
// chains by effect family.
class ObjFXChainClass final : public ObjBankClass
{
public:
    static constexpr int indexedIdLimit = 8120;

    ObjFXChainClass()
        : ObjBankClass (ObjTypeCode::fxChain)
    {
    }

    // Decodes chain chainId into the decoded-chain members. Hold decodeLock around the call
    // and the reading of its result: channels on different threads share these members.
    void decodeChain (int chainId);

    // Sorts every chain of the bank into the family lists. Later calls do nothing while the
    // bank stays as it was, and sort again once chains were received or a bank was loaded.
    // Called on the message thread, which alone reads the family lists.
    void buildCategoryIndex();

    bool indexBuilt = false;
    uint32_t indexedRevision = 0;
    juce::Array<int> familyLists[FxEffectCodes::familyCount];
    juce::MemoryBlock effectCodes;

    int effectCount = 0;
    juce::Array<int> effectStarts, presetIds, effectLengths;
    int listEnd = 0;

    juce::CriticalSection decodeLock;

private:
    FxChainEffects decodeStored (int chainId) const;
    void ensurePositionLists();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjFXChainClass)
};
