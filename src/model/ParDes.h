#pragma once

// Turns parameter values into the texts the instrument shows.
class ParDes final
{
public:
    ParDes() = default;
};
