/*
 * Declares three thin classes through which screens reach the engine, each implementing an
 * abstract interface so that a screen need not know QorClass. Each holds only a reference to the
 * engine, and asks it afresh at every call. The engine must therefore outlive them.
 */
#pragma once

#include "BankListings.h"
#include "ProgramBuffers.h"
#include "SetupBuffer.h"

// Enough for the references held below; only the source file, which reaches into the engine, needs
// its full definition.
class QorClass;

// The faces of the bank engine that screens are given: its program edit buffers, its setup edit
// buffer and its banks' listings, each over the engine it was made for. They are the one place
// where a screen's edit reaches a buffer.
class ProgramBuffersOf final : public ProgramBuffers
{
public:
    explicit ProgramBuffersOf (QorClass& model) noexcept
        : qor (model)
    {
    }

    juce::MemoryBlock programData (int channel) const override;
    juce::MemoryBlock layerData (int channel, int layer) const override;
    juce::MemoryBlock storedRecord (int channel) const override;
    Announcements announcements (int channel) const override;
    // Gives access to the buffer without a copy, for as long as the reader runs; false means there
    // was no buffer and the reader was not called.
    bool read (int channel, const std::function<void (const ObjProgramEditClass&)>& read) const override;
    void editProgram (int channel, const std::function<void (juce::MemoryBlock&)>& edit) override;
    void editLayer (int channel, int layer, const std::function<void (juce::MemoryBlock&)>& edit) override;
    void replaceLayer (int channel, int layer, const juce::MemoryBlock& bytes) override;
    // The controller flag picks which of a row's two fields is written, the controller or the
    // value.
    bool writeTableEntry (int channel, int row, bool controller, int value) override;
    void addListener (int channel, juce::ChangeListener* listener) override;
    void removeListener (int channel, juce::ChangeListener* listener) override;
    int channelOf (const juce::ChangeBroadcaster* source) const override;

private:
    // nullptr for a channel out of range. Const covers only this object: the buffer returned may
    // be changed.
    ObjProgramEditClass* buffer (int channel) const;

    QorClass& qor;
};

// There is a single setup buffer, so no call takes a channel; without a buffer, edits do nothing
// and setup() returns nullptr.
class SetupBufferOf final : public SetupBuffer
{
public:
    explicit SetupBufferOf (QorClass& model) noexcept
        : qor (model)
    {
    }

    const ObjMultiClass* setup() const override;
    void edit (const std::function<void (ObjMultiClass&)>& change) override;
    void indexZones() override;
    juce::Array<int> takeReplies() override;
    void addListener (juce::ChangeListener* listener) override;
    void removeListener (juce::ChangeListener* listener) override;
    bool isSource (const juce::ChangeBroadcaster* source) const override;

private:
    QorClass& qor;
};

// Listings are handed out as references to the banks' own stores, while fxChainFamily returns a
// copy and copySetup fills an object of the caller's.
class BankListingsOf final : public BankListings
{
public:
    explicit BankListingsOf (QorClass& model) noexcept
        : qor (model)
    {
    }

    const ObjStore& programs() const override;
    const ObjStore& setups() const override;
    const ObjStore& fxChains() const override;
    const ObjStore& arpPresets() const override;
    juce::Array<int> fxChainFamily (int family) override;
    int currentSetup() const override;
    void copySetup (int setupNumber, ObjMultiClass& into) const override;
    void addListener (int typeCode, juce::ChangeListener* listener) override;
    void removeListener (int typeCode, juce::ChangeListener* listener) override;

private:
    // Finds the bank by its type code; the four listings above differ only in the code they pass.
    const ObjStore& storeOf (int typeCode) const;

    QorClass& qor;
};
