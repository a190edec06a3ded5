#include "ObjMultiClass.h"

#include "BankClasses.h"

void ObjMultiClass::setSetupData (const juce::MemoryBlock& data)
{
    const juce::ScopedLock sl (lock);
    setupData = data;
}

juce::MemoryBlock ObjMultiClass::getSetupData() const
{
    const juce::ScopedLock sl (lock);
    return setupData;
}

void ObjSetupBankClass::loadSetup (int setupId, ObjMultiClass& buffer) const
{
    buffer.setSetupData (store.extractObject (setupId));
}
