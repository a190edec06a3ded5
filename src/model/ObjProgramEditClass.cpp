#include "ObjProgramEditClass.h"

void ObjProgramEditClass::setProgramData (const juce::MemoryBlock& data)
{
    const juce::ScopedLock sl (lock);
    programData = data;
}

juce::MemoryBlock ObjProgramEditClass::getProgramData() const
{
    const juce::ScopedLock sl (lock);
    return programData;
}
