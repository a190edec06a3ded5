#include "Multi_Ribbon.h"

namespace
{
    // The three response fields are common-part bytes 26 + 4 s onwards; the assignment fields
    // read entry 11 + s of the first zone's controller list (number 110 + 10 s + stored field).
    struct RibbonRow
    {
        BlockFieldRow row; // subIndex relative to the section's first
        bool response;
    };

    constexpr RibbonRow ribbonFields[] = {
        { blockField ("Configuration", 26, 0, 339, 0, 1, 0, 95, 32, 130), true },
        { blockField ("Spring", 27, 1, 379, 0, 1, 0, 240, 32, 60), true },
        { blockField ("Center", 28, 2, 783, 0, 127, 0, 315, 32, 60), true },
        { blockField ("Destination", 110, 0, 337, 0, 181, 0, 95, 92, 130), false },
        { blockField ("Scale", 112, 1, 782, -300, 300, -300, 250, 92, 50), false },
        { blockField ("Add", 113, 2, 783, -1, 127, -1, 325, 92, 50), false },
        { blockField ("Curve", 116, 7, 377, 1, 9, 1, 400, 92, 80), false },
        { blockField ("Entry", 114, 5, 783, -1, 127, -1, 515, 92, 50), false },
        { blockField ("Exit", 115, 6, 783, -1, 127, -1, 600, 92, 50), false },
    };
    static_assert (std::size (ribbonFields) == Multi_Ribbon::fieldCount);
    constexpr int responseCount = 3;
} // namespace

Multi_Ribbon::Multi_Ribbon (EngineServices* d, const juce::String& t, int s)
    : AssignBlock (d, t, s)
{
    for (int i = 0; i < fieldCount; ++i)
    {
        rows[(size_t) i] = ribbonFields[i].row;
        rows[(size_t) i].control.binding.address.subIndex += ribbonFields[i].response ? 4 * s : 10 * s;
    }

    // The response rows come first in the table.
    const BlockAddress response{ 3, 4, 1, s };
    const BlockAddress assignment{ 37, 5, 2, 11 + s };
    buildFields (rows.data(), responseCount, response);
    buildFields (rows.data() + responseCount, fieldCount - responseCount, assignment);
}
