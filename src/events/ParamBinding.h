#pragma once

#include <array>

#include "../format/ByteSource.h"

// Where one instrument parameter lives, in the order the editor tables write it: the edit
// buffer's place (subIndex within group), the local handling the engine applies before a send
// (selector, 0 for none), and the address its controller messages carry (send mode, kind,
// block, field, on channel and part). A send mode of 0 means the parameter is shown and never
// sent.
struct ParamAddress
{
    int subIndex = 0;
    int group = 0;
    int selector = 0;
    int sendMode = 0;
    int kind = 0;
    int block = 0;
    int field = 0;
    int channel = 0;
    int part = 0;
};

// An address with only its wire part, for the engine's own sends that no control makes.
constexpr ParamAddress paramAddressAt (int channel, int sendMode, int part, int kind, int block, int field) noexcept
{
    ParamAddress a;
    a.channel = channel;
    a.sendMode = sendMode;
    a.part = part;
    a.kind = kind;
    a.block = block;
    a.field = field;
    return a;
}

// How many controller runs one value change makes.
enum class ParamFanOut
{
    single,     // one run at the address
    everyPart,  // one run for each of the sixteen parts
    secondField // the run, then one more for the partner field of a two-field block
};

// Which record of a channel's edit buffer keeps a control's value.
enum class EditRecord
{
    none,    // the edit buffer keeps no copy
    program, // the channel's program
    layer    // the layer of the address's part
};

// Where the edit buffer keeps the value, so that the engine writes each sent edit there once
// and a reload before the instrument's answer shows it.
struct KeptValue
{
    EditRecord record = EditRecord::none;
    ByteSource source;
};

// One parameter control's binding: its address, its range, the value it starts at and the
// format code its value text is made with.
struct ParamBinding
{
    ParamAddress address;
    int min = 0;
    int max = 0;
    int initial = 0;
    int formatCode = 0;
    ParamFanOut fanOut = ParamFanOut::single;
    KeptValue kept{};

    int clamp (int v) const noexcept { return v > max ? max : (v < min ? min : v); }
};

// The addresses one value change of a binding goes to, in sending order.
struct ParamSends
{
    std::array<ParamAddress, 16> addresses{};
    int count = 0;

    const ParamAddress* begin() const noexcept { return addresses.data(); }
    const ParamAddress* end() const noexcept { return addresses.data() + count; }
};

namespace ParamBindingRules
{
    // Two-field blocks of kind 3 take the value again in field 1 when field 0 was sent.
    constexpr bool sendsPartnerField (int kind, int block, int field) noexcept
    {
        if (field != 0 || kind != 3)
            return false;
        for (int b : { 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16 })
            if (block == b)
                return true;
        return false;
    }
} // namespace ParamBindingRules

inline ParamSends paramSends (const ParamBinding& binding) noexcept
{
    ParamSends sends;
    const auto& a = binding.address;
    if (a.sendMode == 0)
        return sends;

    switch (binding.fanOut)
    {
        case ParamFanOut::everyPart:
            for (int p = 0; p < 16; ++p)
            {
                sends.addresses[(size_t) p] = a;
                sends.addresses[(size_t) p].part = p;
            }
            sends.count = 16;
            break;
        case ParamFanOut::secondField:
            sends.addresses[0] = a;
            sends.addresses[1] = a;
            if (ParamBindingRules::sendsPartnerField (a.kind & 0xff, a.block & 0xff, a.field & 0xff))
                sends.addresses[1].field = 1;
            sends.count = 2;
            break;
        case ParamFanOut::single:
            sends.addresses[0] = a;
            sends.count = 1;
            break;
    }
    return sends;
}
