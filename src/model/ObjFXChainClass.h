#pragma once

#include <vector>

#include "BankClasses.h"
#include "FxEffectCodes.h"
#include "RecordFields.h"

// The effects of one FX chain record, as found by its list marker.
struct FxChainEffects
{
    struct Effect
    {
        int start; // position in the record
        int presetId;
        int length; // 8 + 2 x parameters
    };

    bool hasList = false; // the record is long enough and holds the marker
    int count = 0;        // the signed count byte, as the instrument stored it
    int listStart = 0;
    int listEnd = 0;
    std::vector<Effect> effects;
};

// Finds the effect list in a chain record. recordSize is the store's object size; bytes are
// read from the view with the zero rule (the view may reach past the record).
FxChainEffects decodeFxChainRecord (const ByteView& record, int recordSize);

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

    // Sorts every chain of the bank into the family lists, once; later calls do nothing.
    // Called on the message thread, which alone reads the family lists.
    void buildCategoryIndex();

    bool indexBuilt = false;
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
