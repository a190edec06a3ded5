#include "Multi_Slider.h"

namespace
{
    constexpr int y = 32;
    constexpr int shown = ShownIn::midiCc;

    // Stored field (subIndex) and address field byte agree only for the destination.
    const BlockFieldRow sliderFields[] = {
        blockField ("Mode", 7, 14, 382, -1, 0, -1, 96, y, 60, ShownIn::always),
        blockField ("Destination", 0, 0, 337, -1, 181, -1, 176, y, 180, shown),
        blockField ("Scale", 2, 1, 782, -300, 300, -300, 376, y, 50, shown),
        blockField ("Offset", 3, 2, 783, -1, 127, -1, 446, y, 50, shown),
        blockField ("Curve", 6, 7, 377, 1, 9, 1, 516, y, 80, shown),
        // The instrument takes entry and exit for every zone at once.
        blockField ("Entry Position", 4, 5, 783, -1, 127, -1, 626, y, 50, shown, LabelPlace::above,
                    ParamFanOut::everyPart),
        blockField ("Exit Value", 5, 6, 783, -1, 127, -1, 706, y, 50, shown, LabelPlace::above, ParamFanOut::everyPart),
    };
} // namespace

Multi_Slider::Multi_Slider (EngineServices* d, const juce::String& t, int index)
    : ModeBlock (d, t, index, { 37, 10, ShownIn::off | ShownIn::midiCc })
{
    buildFields (sliderFields, (int) std::size (sliderFields), { 37, 5, 2, index });
    finishConstruction();
}
