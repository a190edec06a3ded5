#pragma once

#include <memory>

#include "model/QorClass.h"

// A bank engine with the factory banks of programs, setups and FX chains loaded, as a fresh
// installation starts. Loading happens under a home of its own, so no user file can win.
// Suites share one engine (the images are large); they must not change its banks.
class FactoryModel final
{
public:
    static QorClass& get();
    static void release();
};
