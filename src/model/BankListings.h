#pragma once

#include <juce_events/juce_events.h>

class ObjMultiClass;
class ObjStore;

// What a screen sees of the banks: the listings its grids and displays read (names,
// categories, the records themselves), a copy of a stored setup, and each bank's change
// message. Screens change no bank: objects arrive through the engine's exchanges.
class BankListings
{
public:
    virtual ~BankListings() = default;

    // The program and setup listings wait for their banks to arrive at start.
    virtual const ObjStore& programs() const = 0;
    virtual const ObjStore& setups() const = 0;
    virtual const ObjStore& fxChains() const = 0;
    virtual const ObjStore& arpPresets() const = 0;
    // The FX chains of one effect family (FxEffectCodes), in the bank's order.
    virtual juce::Array<int> fxChainFamily (int family) = 0;

    // The setup last loaded into the setup edit buffer (from 1).
    virtual int currentSetup() const = 0;
    // Puts a stored setup into a buffer of the caller's own.
    virtual void copySetup (int setupNumber, ObjMultiClass& into) const = 0;

    // The change message of the bank of an object type (ObjTypeCode); nothing for a type
    // without a bank.
    virtual void addListener (int typeCode, juce::ChangeListener* listener) = 0;
    virtual void removeListener (int typeCode, juce::ChangeListener* listener) = 0;
};
