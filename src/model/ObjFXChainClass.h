#pragma once

#include "BankClasses.h"

// The bank of the instrument's FX chains.
class ObjFXChainClass final : public ObjBankClass
{
public:
    ObjFXChainClass() : ObjBankClass (ObjTypeCode::fxChain) {}
};
