#include "ObjFXChainClass.h"

#include "../format/FxChainLayout.h"

namespace FL = FxChainLayout;

namespace
{
    constexpr int initialListSize = 32;
    // Records with a smaller span are empty slots; their bytes read as zeros.
    constexpr int minimumRawSpan = 50;
} // namespace

//==============================================================================
FxChainEffects ObjFXChainClass::decodeStored (int chainId) const
{
    FxChainEffects effects;
    store.withImage (
        [&] (const ByteView& image)
        {
            const auto view =
                store.rawSpan (chainId) >= minimumRawSpan ? image.from (store.offsetOf (chainId)) : ByteView();
            effects = decodeFxChainRecord (view, store.objectSize (chainId));
        });
    return effects;
}

void ObjFXChainClass::ensurePositionLists()
{
    for (auto* list : { &effectStarts, &presetIds, &effectLengths })
        if (list->isEmpty())
            list->insertMultiple (0, 0, initialListSize);
}

void ObjFXChainClass::decodeChain (int chainId)
{
    const auto decoded = decodeStored (chainId);

    const juce::ScopedLock sl (decodeLock);
    ensurePositionLists();
    effectCount = decoded.hasList ? decoded.count : 0;
    listEnd = decoded.hasList ? decoded.listEnd : 0;

    // Entries beyond the chain's effects keep what an earlier chain left there.
    for (int j = 0; j < (int) decoded.effects.size(); ++j)
    {
        const auto& found = decoded.effects[(size_t) j];
        for (auto [list, value] : { std::pair{ &effectStarts, found.start }, std::pair{ &presetIds, found.presetId },
                                    std::pair{ &effectLengths, found.length } })
        {
            if (j < list->size())
                list->set (j, value);
            else
                list->add (value);
        }
    }
}

void ObjFXChainClass::buildCategoryIndex()
{
    // Runs on the message thread only; the walk holds no lock of the bank so that a program
    // change on the MIDI input thread can decode its chains meanwhile.
    if (indexBuilt && indexedRevision == store.getRevision())
        return;
    indexBuilt = true;
    indexedRevision = store.getRevision();

    const auto& codes = FxEffectCodes::table();
    effectCodes.replaceAll (codes.data(), codes.size());
    for (auto& list : familyLists)
        list.clear();

    FxChainEffects lastWalked;
    for (int id = 0; id < indexedIdLimit; ++id)
    {
        if (store.objectSize (id) < FL::minimumRecord)
            continue;

        auto decoded = decodeStored (id);
        if (!decoded.hasList)
            continue;

        // A chain joins a family once per effect of that family.
        for (const auto& found : decoded.effects)
        {
            const auto families = FxEffectCodes::familiesOf (FxEffectCodes::codeFor (found.presetId));
            for (int f = 0; f < FxEffectCodes::familyCount; ++f)
                if ((families & (1u << f)) != 0)
                    familyLists[f].add (id);
        }
        lastWalked = std::move (decoded);
    }

    // The decoded-chain members describe the last chain walked, as after a decode.
    const juce::ScopedLock sl (decodeLock);
    ensurePositionLists();
    if (lastWalked.hasList)
        effectCount = lastWalked.count;
    for (int j = 0; j < (int) lastWalked.effects.size(); ++j)
    {
        if (j < presetIds.size())
            presetIds.set (j, lastWalked.effects[(size_t) j].presetId);
        else
            presetIds.add (lastWalked.effects[(size_t) j].presetId);
    }
}
