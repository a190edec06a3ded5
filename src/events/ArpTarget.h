#pragma once

#include <cstdint>

// What an arpeggiator editor edits, handed to it when it opens and fixed for its life: an owner
// builds a new editor for another target.
struct ArpTarget
{
    enum class Kind : uint8_t
    {
        none,
        channelProgram, // index: the channel, 0-15
        setupZone       // index: the zone of the edited setup, 0-15
    };

    Kind kind = Kind::none;
    int index = 0;

    static constexpr ArpTarget forChannel (int channel) noexcept { return { Kind::channelProgram, channel }; }
    static constexpr ArpTarget forZone (int zone) noexcept { return { Kind::setupZone, zone }; }

    constexpr bool isChannelProgram() const noexcept { return kind == Kind::channelProgram; }
    constexpr bool isSetupZone() const noexcept { return kind == Kind::setupZone; }
};
